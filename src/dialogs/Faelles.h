// Faelles: the Danish message dialog with its yes/no question, the help file shown or its absence
// reported, and the player's name with its prompt.
#pragma once
#include "core/msgarrangement.h"

#include <QFont>
#include <QSize>
#include <QString>
#include <cstdint>
#include <functional>

class ModalForm;
class QPrinter;
class QWidget;

enum DialogType : std::uint8_t { dtWarning = 0, dtError = 1, dtInformation = 2, dtQuestion = 3, dtPlain = 4 };

// One bit per button, in the order in which the buttons are laid out.
enum MsgButton : std::uint16_t {
    YES = 1 << 0, NO = 1 << 1, OK = 1 << 2, CANCEL = 1 << 3, ABORT = 1 << 4, RETRY = 1 << 5,
    IGNORE = 1 << 6, ALL = 1 << 7, NOTOALL = 1 << 8, YESTOALL = 1 << 9, HELP = 1 << 10
};
using MsgButtons = std::uint16_t;

constexpr bool MsgShowGlyphs = true;
// The stock icons are shown at this size.
constexpr int MsgIconSize = 32;

// The font in which a message is measured and shown: "MS Sans Serif", 8 points, regular.
QFont MsgMeasureFont();
// The size a message needs on `surface`, wrapped at word boundaries within maxWidth (wider only
// where a single word is wider than that).
QSize MeasureMessage(const QString &Msg, const QWidget *surface, int maxWidth);

// Builds the dialog, laid out and centred but not shown, as a child of parent; the caller owns it.
// A type outside dtWarning..dtPlain is shown as dtPlain.
ModalForm *CreateMsgForm(const QString &Msg, DialogType DlgType, MsgButtons Buttons, QWidget *parent = nullptr);
// Asks the dialog over window (Ask) and hands answered the modal result of the button that closed
// it. The HELP button opens the help file at topic HelpCtx (nothing for 0) and leaves the dialog
// open.
void ShowMsgDialog(QWidget *window, const QString &Msg, DialogType DlgType, MsgButtons Buttons, std::int32_t HelpCtx,
                   std::function<void(std::uint16_t)> answered = {});
// Asks a Ja/Nej question over window; answered(true) exactly when the player answers "Ja".
void AskYesNo(QWidget *window, const QString &Msg, std::function<void(bool)> answered);

// Scales every child's edges, the client size and pixel-sized fonts of a form laid out at
// fromPpi to toPpi, each rounded; the form's top-left corner stays. Nothing changes when equal.
void ScaleForm(QWidget *form, int fromPpi, int toPpi);

// Shows the program's help file (HelpFileName) at its contents, or at topic when that is not 0,
// and runs closed once it is closed; a missing help text is reported in a Danish message first.
void ShowHelp(QWidget *parent, int topic, std::function<void()> closed = {});

// The player's name for printouts; empty at start, changed only by AskPlayerName.
extern QString PlayerName;
// Asks for the name in a prompt owned by parent, pre-filled with the last one; answered(false)
// when the player cancels.
void AskPlayerName(QWidget *parent, std::function<void(bool)> answered);
