// The program's windows as start-up creates them, for one run from CreateWindows to DestroyWindows,
// the game they show set up for a test, and the board read and written in the notation of
// boardnotation.h.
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
#include "platform/currentprinter.h"
#include "platform/helpviewer.h"
#include "platform/stringgrid.h"

#include <QImage>
#include <QPainter>
#include <QTest>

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
        window->FormActivate();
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

    // Shown on the screen and active, as the window is when the player's keys reach it.
    void ShowActive()
    {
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
    QImage PaintedBoard() const { return PaintedGrid(window->sgNet); }

    // A white page at the resolution with the puzzle printed on it, one square wider and deeper
    // than the net.
    Page PrintedPage(int resolution) const
    {
        const PrintGeometry::PuzzleSizes sizes = PrintGeometry::Puzzle(resolution, 14);
        const QRect last = sizes.Square(Shown().N + 1, Shown().N + 1);
        Page page{sizes, BlankPage(QSize(last.right() + 1 + sizes.c, last.bottom() + 1 + sizes.c), resolution)};
        QPainter painter(&page.image);
        window->PaintPuzzlePage(painter, resolution);
        return page;
    }

    QPoint CellCentre(int col, int row) const { return window->sgNet->CellRect(col, row).center(); }

    // A press and release with the mouse, as the player's click on the board.
    void Click(int col, int row, Qt::MouseButton button = Qt::LeftButton)
    {
        Press(col, row, button);
        Release(col, row, button);
    }
    void Press(int col, int row, Qt::MouseButton button = Qt::LeftButton)
    {
        window->sgNetMouseDown(button, Qt::NoModifier, CellCentre(col, row));
    }
    void Release(int col, int row, Qt::MouseButton button = Qt::LeftButton)
    {
        window->sgNetMouseUp(button, Qt::NoModifier, CellCentre(col, row));
    }

    TfmBraet *window = nullptr;
};
