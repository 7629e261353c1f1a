// About: the About box with the product name, the version and the publisher line.
#pragma once
#include "platform/modalform.h"

#include <QIcon>

class PictureButton;
class QFrame;
class QLabel;

class TfmAbout : public ModalForm
{
    Q_OBJECT

public:
    explicit TfmAbout(QWidget *parent = nullptr);

    QFrame *Panel1 = nullptr;
    PictureButton *OKButton = nullptr;
    QLabel *ProgramIcon = nullptr;
    QLabel *ProductName = nullptr;
    QLabel *Version = nullptr;
    QLabel *Publisher = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    // On a phone OK is a fingertip high under the panel.
    void Arrange(bool compact) override;
};

extern TfmAbout *fmAbout;

// The program's icon: the 32 x 32 green ball, transparent outside the ball; as a window icon, the
// application's once start-up has set it.
QPixmap ProgramIconPixmap();
QIcon ProgramWindowIcon();
