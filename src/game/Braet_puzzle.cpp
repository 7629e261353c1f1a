// The puzzle operations of the main window: the board lives in the cells of sgNet as one-letter
// codes, which every operation here reads and writes.
#include "game/Braet.h"

#include "core/cellcodes.h"
#include "dialogs/Indstil.h"
#include "platform/picturebutton.h"
#include "platform/stringgrid.h"

#include <QApplication>

TGameState GameState = gsIdle;
bool SolutionSeen = false;
bool ConstructionOk = false;
Matrix SolutionMatrix = {};

void TfmBraet::ClearBoard(bool zeroTargets)
{
    for (int c = 0; c < sgNet->ColCount(); ++c)
        for (int r = 0; r < sgNet->RowCount(); ++r)
            sgNet->SetCell(c, r, CellCode::NoBall);
    if (!sgLoesning->isHidden())
        sgLoesning->hide();
    if (zeroTargets) {
        std::fill(std::begin(RowTargets), std::end(RowTargets), 0);
        std::fill(std::begin(ColTargets), std::end(ColTargets), 0);
    }
}

void TfmBraet::BeginPuzzle(bool generate)
{
    ClearBoard(generate);
    if (generate)
        GeneratePuzzle();
    GameState = gsPlaying;
    SizeStats[NetSize()].Given += 1;
    SolutionSeen = false;
}

void TfmBraet::AbandonPuzzle()
{
    GameState = gsIdle;
    bbOK->hide();
    sgNet->update();    // targets of 0 shown while designing are blank again
}

void TfmBraet::GeneratePuzzle()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    do {
        GenerateTargets();
        ConstructSolution();
    } while (!ConstructionOk);
    QApplication::restoreOverrideCursor();
}

void TfmBraet::GenerateTargets()
{
    ::GenerateTargets(Random, NetSize(), RowTargets, ColTargets);
}

void TfmBraet::ConstructSolution()
{
    const int n = NetSize();
    ConstructionOk = ::ConstructSolution(n, RowTargets, ColTargets, SolutionMatrix);
    if (!ConstructionOk)
        return;     // the solution grid keeps its earlier content
    for (int r = 1; r <= n; ++r)
        for (int c = 1; c <= n; ++c)
            sgLoesning->SetCell(c - 1, r - 1, SolutionMatrix[r][c] == 1 ? CellCode::Ball : CellCode::NoBall);
}

void TfmBraet::ClearMarks()
{
    const int n = NetSize();
    for (int r = 1; r <= n; ++r)
        sgNet->SetCell(n + 1, r, QString());
    for (int c = 1; c <= n; ++c)
        sgNet->SetCell(c, n + 1, QString());
}

int TfmBraet::CountRowBalls(int row) const
{
    int count = 0;
    for (int c = 1; c <= NetSize(); ++c)
        count += sgNet->Cell(c, row) == CellCode::Ball ? 1 : 0;
    return count;
}

int TfmBraet::CountColBalls(int column) const
{
    int count = 0;
    for (int r = 1; r <= NetSize(); ++r)
        count += sgNet->Cell(column, r) == CellCode::Ball ? 1 : 0;
    return count;
}

void TfmBraet::CheckSolution()
{
    const int n = NetSize();
    int satisfiedRows = 0;
    int satisfiedCols = 0;
    ClearMarks();
    for (int r = 1; r <= n; ++r) {
        if (CountRowBalls(r) == RowTargets[r]) {
            sgNet->SetCell(n + 1, r, CellCode::Satisfied);
            ++satisfiedRows;
        }
    }
    for (int c = 1; c <= n; ++c) {
        if (CountColBalls(c) == ColTargets[c]) {
            sgNet->SetCell(c, n + 1, CellCode::Satisfied);
            ++satisfiedCols;
        }
    }
    if (satisfiedRows == n && satisfiedCols == n) {
        if (GameState == gsPlaying)
            SizeStats[n].Solved += 1;
        for (int c = 1; c <= n; ++c)
            for (int r = 1; r <= n; ++r)
                if (sgNet->Cell(c, r) == CellCode::Ball)
                    sgNet->SetCell(c, r, CellCode::Winner);
        GameState = gsIdle;
    }
}

void TfmBraet::sgNetMouseUp(Qt::MouseButton, Qt::KeyboardModifiers, const QPoint &point)
{
    if (GameState != gsPlaying && GameState != gsDesigning && GameState != gsPlayingOwn)
        return;
    const QPoint cell = sgNet->MouseToCell(point);
    const int c = cell.x();
    const int r = cell.y();
    if (c < 1 || c > sgNet->ColCount() - 2 || r < 1 || r > sgNet->RowCount() - 2)
        return;
    const bool ball = sgNet->Cell(c, r) != CellCode::Ball;
    sgNet->SetCell(c, r, ball ? CellCode::Ball : CellCode::NoBall);
    if (GameState == gsDesigning) {
        const int step = ball ? 1 : -1;
        RowTargets[r] = static_cast<std::uint8_t>(RowTargets[r] + step);
        ColTargets[c] = static_cast<std::uint8_t>(ColTargets[c] + step);
        bool anyBall = false;
        for (int ic = 1; ic <= sgNet->ColCount() - 2 && !anyBall; ++ic)
            for (int ir = 1; ir <= sgNet->RowCount() - 2 && !anyBall; ++ir)
                anyBall = sgNet->Cell(ic, ir) != CellCode::NoBall;
        bbOK->setEnabled(anyBall);
    }
    sgNet->update();    // the targets in the margins follow the balls
}

void TfmBraet::sgNetMouseDown(Qt::MouseButton, Qt::KeyboardModifiers, const QPoint &)
{
    if (GameState != gsPlaying && GameState != gsPlayingOwn)
        return;
    if (!sgLoesning->isHidden())
        bbVisClick();
    ClearMarks();
}

void TfmBraet::BeginDesign()
{
    const int n = NetSize();
    ClearMarks();
    for (int c = 1; c <= n; ++c)
        for (int r = 1; r <= n; ++r)
            sgNet->SetCell(c, r, CellCode::NoBall);
    std::fill(std::begin(RowTargets), std::end(RowTargets), 0);
    std::fill(std::begin(ColTargets), std::end(ColTargets), 0);
    sgNet->update();
    GameState = gsDesigning;
    bbOK->setEnabled(false);
    bbOK->move(sgNet->x() + (sgNet->width() - bbOK->width()) / 2, sgNet->y() + sgNet->height() + 8);
    bbOK->show();
}

void TfmBraet::bbOKClick()
{
    const int n = NetSize();
    for (int c = 1; c <= n; ++c) {
        for (int r = 1; r <= n; ++r) {
            sgLoesning->SetCell(c - 1, r - 1, sgNet->Cell(c, r));
            sgNet->SetCell(c, r, CellCode::NoBall);
        }
    }
    GameState = gsPlayingOwn;
    bbOK->hide();
    sgNet->update();    // targets of 0 are no longer shown
}
