// Indstil: the settings dialog.
#include "dialogs/Indstil.h"

#include "core/spildef.h"

#include <algorithm>

TfmIndstil *fmIndstil = nullptr;

TfmIndstil::TfmIndstil(QWidget *parent)
    : ModalForm(parent)
{
    setWindowTitle(QStringLiteral("Indstillinger"));
}

int TfmIndstil::NetSizeValue() const
{
    return m_value;
}

void TfmIndstil::SetNetSizeValue(int value)
{
    m_value = std::clamp(value, MinNetSize, MaxNetSize);
}

int NetSize()
{
    return fmIndstil ? fmIndstil->NetSizeValue() : MinNetSize;
}
