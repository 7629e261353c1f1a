// Braet: the main window, with the tool bar commands, the painters of the board and the solution,
// and the puzzle printout; the rules it calls live in core/rules.h. One class, split over files by
// concern: Braet.cpp (creation, layout, keys, closing), Braet_puzzle.cpp (puzzle operations),
// Braet_commands.cpp (tool bar commands), Braet_keyboard.cpp (keyboard play and how assistive
// technology reads the grids), Braet_paint.cpp (painters), Braet_print.cpp (printout) and
// Braet_statistics.cpp (the statistics command).
#pragma once
#include "core/cellgrid.h"
#include "core/random.h"
#include "core/spildef.h"

#include <QImage>
#include <QWidget>

class PictureButton;
class QAction;
class QFrame;
class QMenu;
class QPainter;
class QPrinter;
class StringGrid;

// The ball pictures, loaded once at the main window's first activation.
extern QImage BallBitmap;       // "REDBALL": red balls on the board
extern QImage SolutionBitmap;   // "GREENBALL": green balls on grey in the solution grid
extern QImage WinnerBitmap;     // "WINNERBALL": green balls of a solved board

class TfmBraet : public QWidget
{
    Q_OBJECT

public:
    explicit TfmBraet(QWidget *parent = nullptr);
    ~TfmBraet() override;

    // The controls.
    QFrame *paTool = nullptr;
    PictureButton *bbBegynd = nullptr;
    PictureButton *bbBegyndIgen = nullptr;
    PictureButton *bbLavOpgave = nullptr;
    PictureButton *bbCheck = nullptr;
    PictureButton *bbVis = nullptr;
    PictureButton *bbPrint = nullptr;
    PictureButton *bbIndstil = nullptr;
    PictureButton *bbStatistik = nullptr;
    PictureButton *bbHelp = nullptr;
    PictureButton *bbAfslut = nullptr;
    StringGrid *sgNet = nullptr;
    StringGrid *sgLoesning = nullptr;
    PictureButton *bbOK = nullptr;
    QMenu *Popup = nullptr;
    QAction *Vejledning1 = nullptr;
    QAction *N1 = nullptr;
    QAction *OmRundfang1 = nullptr;
    QImage Image2;              // the splash picture, never shown here

    // The random source of every generated puzzle; starts at 0 and is never reseeded.
    RandomSource Random;

    // The board and the solution themselves: sgNet and sgLoesning show these cells.
    CellGrid Board;
    CellGrid Solution;

    // Creation, activation and layout.
    void FormCreate();
    void FormActivate();
    void FormResize();
    void FormCloseQuery(bool &CanClose);
    bool SetUpDone() const { return m_setUpDone; }

    // Puzzle operations.
    void ClearBoard(bool zeroTargets);
    void BeginPuzzle(bool generate);
    void AbandonPuzzle();
    void CheckSolution();
    void BeginDesign();
    // The restart command after its question: the puzzle or design on the board begins again.
    void RestartPuzzle();

    // Board mouse handlers; the point is in the grid's client pixels.
    void sgNetMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, const QPoint &point);
    void sgNetMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, const QPoint &point);
    void bbOKClick();
    // Ctrl+Z takes the last toggle on the board back, Ctrl+Y and Ctrl+Shift+Z do it again; for the
    // marks and a shown solution each acts as a click on the board, and with nothing to take back
    // or do again nothing happens.
    void UndoToggle();
    void RedoToggle();

    // Keyboard play on the board: the arrows move a cursor over the inner cells, Space acts
    // there as a click would. Assistive technology reads the cells through the describers.
    void BindKeyboardAndAccessibility();
    void sgNetKeyDown(int key, Qt::KeyboardModifiers shift, bool &handled);
    QString sgNetDescribeCell(int ACol, int ARow) const;
    QString sgLoesningDescribeCell(int ACol, int ARow) const;

    // Tool bar commands.
    void bbStartClick();
    void bbBegyndIgenClick();
    void bbLavOpgaveClick();
    void bbCheckClick();
    void bbVisClick();
    void bbIndstilClick();
    void bbStatistikClick();
    void bbPrintClick();
    void bbHelpClick();
    void Vejledning1Click();
    void OmRundfang1Click();
    void bbAfslutClick();
    void EditSettings();
    void ShowStatistics();

    // Painting.
    void SizeGrids();
    static void LoadBallBitmaps();
    void sgNetDrawCell(QPainter &canvas, int ACol, int ARow, const QRect &Rect);
    void sgLoesningDrawCell(QPainter &canvas, int ACol, int ARow, const QRect &Rect);
    // The board grid's font: bold Arial, character height 19 pixels.
    QFont BoardFont() const;

    // Printing on the current printer, after the name prompt.
    void PrintPuzzle();
    // The page itself, on any printer; the caller has asked for the name.
    bool PrintPuzzlePage(QPrinter &printer);
    // Paints the page on canvas, a device of resolution horizontal pixels per inch.
    void PaintPuzzlePage(QPainter &canvas, int resolution);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void CreateControls();
    // What a press on the board does while a puzzle is solved: a shown solution is hidden and the
    // marks are blanked.
    void BoardTouched();
    // After a cell of the board has changed: the design button and the margins follow it.
    void CellToggled();
    // The design button under the board, disabled until the design holds a ball.
    void ShowDesignButton();
    bool m_setUpDone = false;
    // The restored size is an outer size, known only once the window has a frame.
    void FitRestoredSize();
    bool m_restoredSizeFitted = false;
    bool m_fitOnRestore = false;
};

extern TfmBraet *fmBraet;
