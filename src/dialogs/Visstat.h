// Visstat: the statistics window with the report of puzzles given, solved and seen, and its printout.
#pragma once
#include "platform/modalform.h"

#include <QStringList>
#include <cstdint>

class PictureButton;
class QFrame;
class QPainter;
class QPlainTextEdit;
class QPrinter;

// Font styles of a printed text, combined with |.
enum FontStyle : std::uint8_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using FontStyles = std::uint8_t;

class TfmStatistik : public ModalForm
{
    Q_OBJECT

public:
    explicit TfmStatistik(QWidget *parent = nullptr);

    QFrame *Panel1 = nullptr;
    PictureButton *BitBtn1 = nullptr;
    PictureButton *bbClose = nullptr;
    QPlainTextEdit *meStat = nullptr;

    // The product name in the print title; set by the main window.
    QString GameTitle;

    // The report lines shown in meStat and printed: meStat shows them, and the printout and the
    // window's size are taken from them, never from the memo's text.
    void SetReport(const QStringList &lines);
    const QStringList &Lines() const { return m_report; }

    void FormResize();
    void bbCloseClick();
    // Prints the report on the current printer after the name prompt; a printer failure is
    // reported in a message and leaves everything as it was.
    void BitBtn1Click();

    // The page of the report on printer, titled with GameTitle and PlayerName; false when the job
    // could not start or failed. Asks nothing.
    bool PrintPage(QPrinter &printer);
    // Paints the page of lines on canvas, a device of dpiY vertical pixels per inch whose physical
    // page is pageWidth pixels wide.
    void PaintPage(QPainter &canvas, const QStringList &lines, int pageWidth, int dpiY);

    // The line printer: text at (PrintX, PrintY) in size points, then a line advance.
    void PrintText(const QString &text, int size, FontStyles style);
    void NewLine(int advance);
    // The print position, in printer pixels; the window keeps it between its printouts.
    std::int32_t PrintX = 0;        // left edge of every printed line
    std::int32_t PrintY = 0;        // top edge of the line being printed
    std::int32_t LineHeight = 0;    // tallest character height on the current line; 20 after an advance

protected:
    void resizeEvent(QResizeEvent *event) override;
    // The window is sized by the report and, on a phone, by the screen's width: the buttons a
    // fingertip high and the report's font as large as lets its longest line fit the screen's
    // width unwrapped, the window no wider than the screen.
    void Arrange(bool compact) override;

private:
    // The print title on the lines it takes on canvas, shortened only past what the page holds
    // above a report of reportLines lines.
    QStringList PrintTitleLines(QPainter &canvas, int reportLines, int dpiY) const;
    int m_panelHeight = 37;
    QStringList m_report;
    QPainter *m_canvas = nullptr;   // the page being printed
    int m_canvasDpiY = 0;
};

extern TfmStatistik *fmStatistik;
