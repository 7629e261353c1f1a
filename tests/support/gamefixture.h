// The program's windows as start-up creates them, for one run from CreateWindows to DestroyWindows,
// the main window's parts as the player meets them, the game they show set up for a test, and the
// board read and written in the notation of boardnotation.h.
#pragma once
#include "support/boardnotation.h"

#include "core/printgeometry.h"
#include "core/rules.h"
#include "dialogs/Faelles.h"
#include "dialogs/Indstil.h"
#include "dialogs/Splash.h"
#include "dialogs/Visstat.h"
#include "game/Braet.h"
#include "game/Program.h"
#include "game/boardrender.h"
#include "platform/currentprinter.h"
#include "platform/helpviewer.h"
#include "platform/picturebutton.h"
#include "platform/stringgrid.h"

#include <QAction>
#include <QFrame>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QTest>

// A part of the main window found by its object name: a command (acBegynd, acOK, Vejledning1, ...),
// the tool button that shows it (bbBegynd, bbOK, ...), the tool bar paTool, the help menu Popup.
template <typename T = QWidget>
T *Part(const char *name, const QObject *window = fmBraet)
{
    T *part = window ? window->findChild<T *>(QLatin1String(name)) : nullptr;
    if (!part)
        qWarning("the main window has no part '%s'", name);
    return part;
}
inline QAction *Command(const char *name) { return Part<QAction>(name); }
inline PictureButton *Button(const char *name) { return Part<PictureButton>(name); }
inline StringGrid *BoardGrid() { return Part<StringGrid>("sgNet"); }
inline StringGrid *SolutionGrid() { return Part<StringGrid>("sgLoesning"); }

// Triggers the main window's command as its button or its keys do.
inline void Trigger(const char *name)
{
    QAction *command = Command(name);
    QVERIFY2(command, name);
    command->trigger();
}

// The game the main window shows.
inline const Game &Shown()
{
    return fmBraet->CurrentGame();
}

// Sets up the main window's game for a test: change edits a copy of the game shown, which the
// window then shows in its place.
template <typename Change>
void ChangeGame(Change change)
{
    Game game = fmBraet->CurrentGame();
    change(game);
    fmBraet->LoadGame(game);
}

// Sets the game up by a rule and its arguments: Apply(Rules::BeginPuzzle, true).
template <typename Rule, typename... Args>
void Apply(Rule rule, Args... args)
{
    ChangeGame([&](Game &game) { rule(game, args...); });
}

// The printed page of the game shown, painted on canvas, a device of resolution pixels per inch,
// and printed on printer, as the print command prints it once the name is known.
inline void PaintShownPage(QPainter &canvas, int resolution)
{
    BoardRender::PaintPuzzlePage(canvas, Shown(), resolution, BoardRender::BoardFont(), PlayerName);
}
inline bool PrintShownPage(QPrinter &printer)
{
    return BoardRender::PrintPuzzlePage(printer, Shown(), PlayerName);
}

// A cell of the board written directly, as a test sets a board up.
inline void SetBoardCell(int col, int row, const QString &text)
{
    ChangeGame([&](Game &game) { game.Board.SetCell(col, row, text); });
}

// White paper of that many pixels at that resolution, as the printout paints on.
inline QImage BlankPage(QSize size, int resolution)
{
    QImage page(size, QImage::Format_RGB32);
    const int dotsPerMeter = qRound(resolution / 0.0254);
    page.setDotsPerMeterX(dotsPerMeter);
    page.setDotsPerMeterY(dotsPerMeter);
    page.fill(Qt::white);
    return page;
}

// A printed puzzle page with the sizes it was printed in; Square(col, row) is where the printout
// put the square of that board cell, Square(0, 0) the top-left target corner.
struct Page : PrintGeometry::PuzzleSizes
{
    QImage image;

    // The inside of a square, without its outline.
    QRect Inside(int col, int row) const { return Square(col, row).adjusted(1, 1, -1, -1); }
};

struct GameFixture
{
    enum class Start { Activated, Created };

    // Activated: shown as a test wants it, 800 x 600, with its one-time set-up done; Created: as
    // start-up leaves it before the main window is shown, the splash closed.
    explicit GameFixture(Start start = Start::Activated)
    {
        CreateWindows();
        window = fmBraet;
        if (start == Start::Created) {
            if (fmSplash)
                fmSplash->Timer1Timer();    // out of the way of activation
            return;
        }
        window->resize(800, 600);
        // The one-time set-up runs at the first activation, as the window system gives it.
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(window, &activate);
    }

    ~GameFixture()
    {
        DestroyWindows();
    }

    GameFixture(const GameFixture &) = delete;
    GameFixture &operator=(const GameFixture &) = delete;

    // Changes the net size as the settings dialog's OK would, without the dialog.
    void SetSize(int n)
    {
        ChangeGame([n](Game &game) { Rules::SetSize(game, n); });
    }

    // Shown on the screen and active, as the window is when the player's keys reach it: after the
    // splash, which takes every key while it shows.
    void ShowActive()
    {
        if (fmSplash)
            fmSplash->Timer1Timer();
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window));
    }

    QString Board() const { return Notation::Inner(window->CurrentGame().Board); }
    void SetBoard(const QString &board)
    {
        ChangeGame([&board](Game &game) { Notation::SetInner(game.Board, board); });
    }
    QString Solution() const { return Notation::Whole(window->CurrentGame().Solution); }
    QString Marks() const { return Notation::Marks(window->CurrentGame().Board); }

    // The grid as its painter draws it on the screen, over magenta, a colour no painter uses, so
    // that a pixel left unpainted shows.
    static QImage PaintedGrid(StringGrid *grid)
    {
        QImage image(grid->size(), QImage::Format_RGB32);
        image.fill(Qt::magenta);
        QPainter painter(&image);
        grid->PaintCells(painter, image.rect());
        return image;
    }
    QImage PaintedBoard() const { return PaintedGrid(BoardGrid()); }

    // A white page at the resolution with the puzzle printed on it, one square wider and deeper
    // than the net.
    Page PrintedPage(int resolution) const
    {
        const PrintGeometry::PuzzleSizes sizes = PrintGeometry::Puzzle(resolution, 14);
        const QRect last = sizes.Square(Shown().N + 1, Shown().N + 1);
        Page page{sizes, BlankPage(QSize(last.right() + 1 + sizes.c, last.bottom() + 1 + sizes.c), resolution)};
        QPainter painter(&page.image);
        PaintShownPage(painter, resolution);
        return page;
    }

    QPoint CellCentre(int col, int row) const { return BoardGrid()->CellRect(col, row).center(); }

    // A press and release with the mouse on the board widget, as the player's click.
    void Click(int col, int row, Qt::MouseButton button = Qt::LeftButton)
    {
        Press(col, row, button);
        Release(col, row, button);
    }
    void Press(int col, int row, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(BoardGrid(), button, Qt::NoModifier, CellCentre(col, row));
    }
    void Release(int col, int row, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseRelease(BoardGrid(), button, Qt::NoModifier, CellCentre(col, row));
    }

    TfmBraet *window = nullptr;
};
