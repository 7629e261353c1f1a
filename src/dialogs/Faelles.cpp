// Faelles: the message dialog, the player's name and its prompt.
#include "dialogs/Faelles.h"

#include "platform/modalform.h"

QString PlayerName;

int Larger(int a, int b)
{
    return a >= b ? a : b;
}

ModalForm *CreateMsgForm(const QString &Msg, DialogType, MsgButtons)
{
    auto *form = new ModalForm;
    form->setWindowTitle(Msg);
    return form;
}

std::uint16_t ShowMsgDialog(const QString &Msg, DialogType DlgType, MsgButtons Buttons, std::int32_t)
{
    ModalForm *form = CreateMsgForm(Msg, DlgType, Buttons);
    const int result = form->ShowModal();
    delete form;
    return static_cast<std::uint16_t>(result);
}

bool AskYesNo(const QString &Msg)
{
    return ShowMsgDialog(Msg, dtQuestion, YES | NO, 0) == ModalForm::mrYes;
}

bool AskPlayerName()
{
    return false;
}
