// Navn: the prompt that asks for the player's name before printing.
#pragma once
#include "platform/modalform.h"

class PictureButton;
class QLabel;
class QLineEdit;

class TfmBrugerNavn : public ModalForm
{
    Q_OBJECT

public:
    explicit TfmBrugerNavn(QWidget *parent = nullptr);

    PictureButton *OKBtn = nullptr;
    PictureButton *CancelBtn = nullptr;
    QLabel *Label1 = nullptr;
    QLineEdit *edNavn = nullptr;

    // A name to accept goes straight to OK; an empty box gets the focus for typing.
    void FormActivate();

protected:
    void showEvent(QShowEvent *event) override;

    // On a phone: the box and the buttons a fingertip high, the label above the box.
    void Arrange(bool compact) override;
};

// The prompt while AskPlayerName runs; null otherwise.
extern TfmBrugerNavn *fmBrugerNavn;
