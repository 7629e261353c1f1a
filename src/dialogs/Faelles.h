// Faelles: the Danish message dialog with its yes/no question, the player's name with its
// prompt, and the painter that stretches a bitmap into a rectangle of a page.
#pragma once
#include <QString>
#include <cstdint>

class ModalForm;
class QImage;
class QPainter;
class QRect;

enum DialogType : std::uint8_t { dtWarning = 0, dtError = 1, dtInformation = 2, dtQuestion = 3, dtPlain = 4 };

// One bit per button, in the order in which the buttons are laid out.
enum MsgButton : std::uint16_t {
    YES = 1 << 0, NO = 1 << 1, OK = 1 << 2, CANCEL = 1 << 3, ABORT = 1 << 4, RETRY = 1 << 5,
    IGNORE = 1 << 6, ALL = 1 << 7, NOTOALL = 1 << 8, YESTOALL = 1 << 9, HELP = 1 << 10
};
using MsgButtons = std::uint16_t;

constexpr int MsgButtonWidth = 77;
constexpr int MsgButtonHeight = 27;
constexpr bool MsgShowGlyphs = true;

// The larger of a and b (a when equal).
int Larger(int a, int b);

// Builds the dialog, laid out and centred but not shown; the caller owns and destroys it.
ModalForm *CreateMsgForm(const QString &Msg, DialogType DlgType, MsgButtons Buttons);
// Shows the dialog modally and returns the modal result of the button that closed it.
std::uint16_t ShowMsgDialog(const QString &Msg, DialogType DlgType, MsgButtons Buttons, std::int32_t HelpCtx);
// True exactly when the player answers "Ja".
bool AskYesNo(const QString &Msg);

// The player's name for printouts; empty at start, changed only by AskPlayerName.
extern QString PlayerName;
// Asks for the name, pre-filled with the last one; false when the player cancels.
bool AskPlayerName();

// Paints the whole bitmap stretched into rect of the canvas.
void StretchBitmap(QPainter &canvas, const QRect &rect, const QImage &bitmap);
