// Visstat: the statistics window with the report of puzzles given, solved and seen, and its printout.
#pragma once
#include "platform/modalform.h"

class TfmStatistik : public ModalForm
{
    Q_OBJECT

public:
    explicit TfmStatistik(QWidget *parent = nullptr);

    // The product name in the print title; set by the main window.
    QString GameTitle;
};

extern TfmStatistik *fmStatistik;
