// Braet: the main window, with the tool bar commands, the painters of the board and the solution,
// and the puzzle printout; the rules it calls live in core/rules.h. One class, split over files by
// concern: Braet.cpp (start-up and layout), Braet_commands.cpp (the commands, their keys and
// questions, closing), Braet_puzzle.cpp (puzzle operations), Braet_keyboard.cpp (keyboard play and
// how assistive technology reads the grids) and Braet_paint.cpp (painters). How a printout is made:
// dialogs/Udskrift.h. The screen and the page paint each cell through game/cellpainter.h.
#pragma once
#include "core/arrangement.h"
#include "core/game.h"
#include "game/boardrender.h"
#include "platform/asking.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <optional>

class PictureButton;
class QAction;
class QFrame;
class QKeyEvent;
class QMenu;
class QPainter;
class StringGrid;

class TfmBraet : public QWidget
{
    Q_OBJECT

public:
    explicit TfmBraet(QWidget *parent = nullptr);
    ~TfmBraet() override;

    // The game the window shows; it changes only through the rules (core/rules.h).
    const Game &CurrentGame() const { return m_game; }
    // Puts a game on the board in place of the one there, as it stands: the way a game made
    // elsewhere (a test's, a saved one) comes into the window.
    void LoadGame(const Game &game);

    // Everything else is reached as the player reaches it, by object name. The commands are
    // actions of the window (actions(): acBegynd, acOK, ...), each with its keys, which act
    // wherever the focus is in the window: a tool button shows its command (bbBegynd shows
    // acBegynd) and a click on it triggers it. Esc restarts (acBegyndIgen), Enter hands a design
    // over while bbOK shows and is enabled (acOK), and undo and redo take the platform's keys and
    // Ctrl+Z, and Ctrl+Y and Ctrl+Shift+Z (acFortryd, acGentag). While a dialog is open they do
    // nothing. The board is sgNet, the solution grid sgLoesning, the help menu Popup with its
    // Vejledning1 and OmRundfang1.

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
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

    // Creation, activation and layout.
    void FormCreate();
    void FormActivate();
    void FormResize();
    // The window fills a browser page (it is shown full-screen there): it has no frame and no
    // floor to its size, and a page smaller than the desktop's gets the compact layout.
    bool FillsPage() const;
    // Where the layout rule puts the controls at the window's size and the net size.
    Arrangement::Layout CurrentLayout() const;
    // Places the tool bar, its buttons, both grids with their cell size and a shown design button
    // by the layout rule.
    void ArrangeControls();

    // Puzzle operations.
    void BeginPuzzle(bool generate);
    void AbandonPuzzle();
    void CheckSolution();
    void BeginDesign();
    // The restart command after its question: the puzzle or design on the board begins again.
    void RestartPuzzle();

    // Board mouse handlers; the point is in the grid's client pixels.
    void sgNetMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, const QPoint &point);
    void sgNetMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, const QPoint &point);
    // A click that lands on board cell [col, row], by the mouse's release over it or by Space on
    // the keyboard cursor: an inner cell toggles while a puzzle or a design is in progress, and the
    // design button and the margins follow. Anything else is left alone.
    void PressCell(int col, int row);
    void bbOKClick();
    // Undo takes the last toggle on the board back, redo does it again; for the marks and a shown
    // solution each acts as a click on the board, and with nothing to take back or do again nothing
    // happens.
    void UndoToggle();
    void RedoToggle();

    // Keyboard play on the board: the arrows move a cursor over the inner cells, Space acts
    // there as a click would. Assistive technology reads the cells through the describers.
    void BindKeyboardAndAccessibility();
    void sgNetKeyDown(int key, Qt::KeyboardModifiers shift, bool &handled);
    QString sgNetDescribeCell(int ACol, int ARow) const;
    QString sgLoesningDescribeCell(int ACol, int ARow) const;

    // Tool bar commands. Those that ask end when they are answered; a command triggered while one
    // of the window's commands waits for its answer does nothing.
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
    // Before a command discards the puzzle or design in progress: asks question, and on Ja
    // abandons it; then goOn runs, at once when nothing was in progress.
    void ConfirmAbandon(const QString &question, const std::function<void()> &goOn);

    // Painting.
    void SizeGrids();
    void sgNetDrawCell(QPainter &canvas, int ACol, int ARow, const QRect &Rect);
    void sgLoesningDrawCell(QPainter &canvas, int ACol, int ARow, const QRect &Rect);

    void CreateControls();
    // The window's commands, its actions with their keys, and the help button's menu.
    void CreateCommands();
    // A new command of the window, with its object name and keys, that runs handler when triggered.
    template <typename Handler>
    QAction *NewCommand(const char *name, Handler handler, const QList<QKeySequence> &keys = {});
    // Runs a command unless one waits for its answer.
    template <typename Handler>
    void RunCommand(Handler handler);
    QAction *acOK = nullptr;
    QAction *acFortryd = nullptr;
    QAction *acGentag = nullptr;
    Game m_game;
    // After every rule: the grids, the solution grid's place and visibility and the commands follow
    // the game, the one place where the commands' states are set: the hand-over (and bbOK with it)
    // shows while designing and acts once the design holds a ball, undo and redo act while there
    // is a toggle to take back or do again.
    void ShowGame();
    // What the board's margins were last painted from.
    struct
    {
        TGameState state = gsIdle;
        TargetArray rows {};
        TargetArray cols {};
    } m_marginsShown;
    void PlaceDesignButton(const Arrangement::Layout &layout);
    bool m_setUpDone = false;
    // How the grids paint their cells, with the ball pictures; made at the first paint.
    const BoardRender::Look &ScreenLook();
    std::optional<BoardRender::Look> m_screenLook;
    // The restored size is an outer size, known only once the window has a frame.
    void FitRestoredSize();
    bool m_restoredSizeFitted = false;
    bool m_fitOnRestore = false;
    // The close question, and the window closing for real once it is answered Ja.
    void CloseOnJa();
    bool m_closeConfirmed = false;
    // Last, so that a command still waiting goes first, while the window is whole.
    CommandSlot m_closing;
    CommandSlot m_running;
};

extern TfmBraet *fmBraet;
