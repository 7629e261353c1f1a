// The layout rule of the message dialog: where icon, text and buttons go for a measured text.
#pragma once
#include <QList>
#include <QRect>
#include <QSize>

#include <cstdint>
#include <optional>

constexpr int MsgButtonWidth = 77;
constexpr int MsgButtonHeight = 27;
// Buttons 0..10 of a button set; higher bits are no buttons.
constexpr int MsgButtonKinds = 11;

// The larger of a and b: a itself when they are equal.
template <typename T>
constexpr const T &Larger(const T &a, const T &b)
{
    return a >= b ? a : b;
}

// Number of buttons that a button set creates.
int MsgButtonCount(std::uint16_t buttons);

struct MsgArrangement
{
    QSize client;           // the client area
    QRect icon;             // empty when the dialog has no icon
    QRect text;             // exactly the measured text size
    QList<QRect> buttons;   // in creation order, MsgButtonWidth x MsgButtonHeight each
    int rowWidth = 0;       // the button row with its margins
    int blockWidth = 0;     // icon and text with their margins
    int blockHeight = 0;
};

// Lays out a dialog whose text measures textSize (word-wrapped), with an icon of iconSize or
// none, and buttonCount buttons. All numbers are pixels of a 96 ppi screen.
MsgArrangement ArrangeMsgDialog(QSize textSize, std::optional<QSize> iconSize, int buttonCount);
