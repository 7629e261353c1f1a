// About: the About box with the product name, the version and the publisher line.
#pragma once
#include "platform/modalform.h"

class TfmAbout : public ModalForm
{
    Q_OBJECT

public:
    explicit TfmAbout(QWidget *parent = nullptr);
};

extern TfmAbout *fmAbout;
