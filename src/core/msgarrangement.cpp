// The layout rule of the message dialog.
#include "core/msgarrangement.h"

#include <bit>

// Counts the buttons of a set and lays out a dialog for them around an already measured text. The
// client is sized first from block and row; the rectangles then come from the same margins, so a
// changed constant moves both.
int MsgButtonCount(std::uint16_t buttons)
{
    // Bits 11 and up are masked off before counting: 0x0803 gives 2.
    return std::popcount(static_cast<std::uint16_t>(buttons & ((1u << MsgButtonKinds) - 1)));
}

MsgArrangement ArrangeMsgDialog(QSize textSize, std::optional<QSize> iconSize, int buttonCount)
{
    // Two buttons under a 100 x 16 text without icon give a row of 2 * 77 + 8 + 30 = 192 and a
    // client of 192 x 71.
    constexpr int Margin = 10;
    constexpr int ButtonGap = 8;
    constexpr int RowSide = 15;
    constexpr int RowHeight = MsgButtonHeight + Margin + ButtonGap;
    constexpr int MinWidth = 150;
    constexpr int MinHeight = 55;

    const int tw = textSize.width();
    const int th = textSize.height();
    MsgArrangement layout;

    layout.blockWidth = tw + Margin + Margin;
    layout.blockHeight = th + Margin;
    if (iconSize) {
        layout.blockWidth += iconSize->width() + Margin;
        layout.blockHeight = Larger(iconSize->height() + Margin, th + Margin);
    }
    // With no buttons the row is only its two side margins less one gap: 22.
    layout.rowWidth = buttonCount * MsgButtonWidth + (buttonCount - 1) * ButtonGap + 2 * RowSide;

    layout.client = QSize(Larger(Larger(MinWidth, layout.blockWidth), layout.rowWidth),
                          Larger(MinHeight, layout.blockHeight + RowHeight));

    // The smaller of icon and text is centred against the larger.
    int textTop = Margin;
    // Must end as the lower edge of the taller item, since the buttons hang from it.
    int contentBottom = textTop + th;
    if (iconSize) {
        const int iw = iconSize->width();
        const int ih = iconSize->height();
        int iconTop;
        if (ih > th) {
            iconTop = Margin;
            textTop = (ih / 2 + Margin) - th / 2;
            contentBottom = iconTop + ih;
        } else {
            iconTop = th / 2 - ih / 2 + Margin;
        }
        layout.icon = QRect(Margin, iconTop, iw, ih);
        layout.text = QRect(Margin + iw + Margin, textTop, tw, th);
    } else {
        layout.text = QRect(Margin, textTop, tw, th);
    }

    // In that example the buttons start at x 15 and 100, y 36.
    int x = layout.client.width() / 2 - layout.rowWidth / 2 + RowSide;
    for (int i = 0; i < buttonCount; ++i) {
        layout.buttons << QRect(x, contentBottom + Margin, MsgButtonWidth, MsgButtonHeight);
        x += MsgButtonWidth + ButtonGap;
    }
    return layout;
}
