// Indstil: the settings dialog, where the net size is chosen, with access to the printer setup.
#pragma once
#include "platform/modalform.h"

#include <functional>
#include <optional>

class PictureButton;
class QLabel;
class QStyle;
class QTabWidget;
class SpinEdit;

class TfmIndstil : public ModalForm
{
    Q_OBJECT

public:
    explicit TfmIndstil(QWidget *parent = nullptr);

    PictureButton *OKBtn = nullptr;
    PictureButton *CancelBtn = nullptr;
    QTabWidget *TabbedNotebook1 = nullptr;
    QLabel *Label1 = nullptr;
    SpinEdit *sesize = nullptr;
    PictureButton *bbPrinterSetup = nullptr;

    // Opens the printer setup; a choice there takes effect at once and Fortryd keeps it.
    void bbPrinterSetupClick();

    // Asks the dialog over window with the size in force in the box; answered gets the size
    // chosen, 3..9, once OK closes it, and nothing for any other ending.
    void AskNetSize(QWidget *window, int current, std::function<void(std::optional<int>)> answered);

    // The size the dialog holds: 3..9 at every moment. While the dialog is open it is the size
    // noted at opening, so a typed value that still stands in the box is never read.
    int NetSizeValue() const;
    // Writes a size, brought into 3..9, into the box.
    void SetNetSizeValue(int value);
    bool IsOpen() const { return m_open; }

    // OK keeps the box's value, brought into range; any other ending restores the noted one.
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    // On a phone: tabs, the size's step buttons, OK and Fortryd as high as a fingertip, the
    // buttons below the notebook; elsewhere the dialog's own layout.
    void Arrange(bool compact) override;

private:
    QStyle *m_fingerTabs = nullptr;
    bool m_open = false;
    int m_notedValue = 3;
};

extern TfmIndstil *fmIndstil;
