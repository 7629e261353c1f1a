// Indstil: the settings dialog, holder of the net size, with access to the printer setup.
#pragma once
#include "platform/modalform.h"

class TfmIndstil : public ModalForm
{
    Q_OBJECT

public:
    explicit TfmIndstil(QWidget *parent = nullptr);

    // The net size in force: 3..9 at every moment, also while a typed value stands in the box.
    int NetSizeValue() const;
    void SetNetSizeValue(int value);

private:
    int m_value = 3;
};

extern TfmIndstil *fmIndstil;

// The current net size N, read afresh wherever it is needed; 3 before the dialog exists.
int NetSize();
