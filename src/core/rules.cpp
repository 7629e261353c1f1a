// The rules of the puzzle on the board's cells and the game data.
#include "core/rules.h"

#include "core/history.h"

#include <algorithm>
#include <iterator>

namespace Rules {

namespace {

void StepTargets(int col, int row, int step)
{
    RowTargets[row] = static_cast<std::uint8_t>(RowTargets[row] + step);
    ColTargets[col] = static_cast<std::uint8_t>(ColTargets[col] + step);
}

// A move taken back (the cell's text before it, its target step reversed) or made again.
Toggle Replay(CellGrid &board, const MoveHistory::Move &move, bool again)
{
    const Toggle &toggle = move.toggle;
    board.SetCell(toggle.col, toggle.row, again ? move.after : toggle.before);
    StepTargets(toggle.col, toggle.row, again ? toggle.targetStep : -toggle.targetStep);
    return toggle;
}

} // namespace

bool InPuzzle()
{
    return GameState != gsIdle;
}

bool InPlay()
{
    return GameState == gsPlaying || GameState == gsPlayingOwn;
}

bool CanRestart(int n)
{
    // A generated puzzle has every target at least 1; at start and after a change of size all are 0.
    return RowTargets[n] != 0;
}

bool TargetShown(int target)
{
    return target > 0 || GameState == gsDesigning;
}

std::optional<int> MarginTarget(CellKind kind, int col, int row, int n)
{
    n = std::min(n, MaxNetSize);
    if (kind == CellKind::RowTarget && row <= n)
        return RowTargets[row];
    if (kind == CellKind::ColTarget && col <= n)
        return ColTargets[col];
    return std::nullopt;
}

MarginShows MarginText(CellKind kind, int col, int row, int n, bool satisfied, Surface surface)
{
    // A page keeps no half-finished look of a solved board: while idle its margins stay empty.
    if (surface == Surface::Paper && GameState == gsIdle)
        return {};
    if (const std::optional<int> target = MarginTarget(kind, col, row, n)) {
        if (surface == Surface::Paper || TargetShown(*target))
            return {QString::number(*target), false};
        return {};
    }
    if (kind == CellKind::RowMark || kind == CellKind::ColMark)
        return {QString(), satisfied};
    return {};
}

void ClearBoard(CellGrid &board, bool zeroTargets)
{
    for (int c = 0; c < board.ColCount(); ++c)
        for (int r = 0; r < board.RowCount(); ++r)
            board.SetCell(c, r, CellCode::NoBall);
    if (zeroTargets)
        ZeroTargets();
}

int GeneratePuzzle(RandomSource &random, int n, CellGrid &solution)
{
    const int attempts = GenerateSolved(random, n, RowTargets, ColTargets, SolutionMatrix);
    ConstructionOk = true;
    for (int r = 1; r <= n; ++r)
        for (int c = 1; c <= n; ++c)
            solution.SetCell(c - 1, r - 1, SolutionMatrix[r][c] == 1 ? CellCode::Ball : CellCode::NoBall);
    return attempts;
}

void BeginPuzzle(bool generate, RandomSource &random, int n, CellGrid &board, CellGrid &solution)
{
    ClearBoard(board, generate);
    if (generate)
        GeneratePuzzle(random, n, solution);
    GameState = gsPlaying;
    PuzzleState = gsPlaying;
    Moves.Clear();
    SizeStats[n].Given += 1;
    SolutionSeen = false;
}

void AbandonPuzzle()
{
    GameState = gsIdle;
    Moves.Clear();
}

bool RestartPuzzle(RandomSource &random, int n, CellGrid &board, CellGrid &solution)
{
    if (InPuzzle())
        AbandonPuzzle();
    else if (!CanRestart(n))
        return false;
    switch (PuzzleState) {
    case gsDesigning:
        BeginDesign(board, n);
        break;
    case gsPlayingOwn:
        // The solution grid still holds the design, which meets the targets kept.
        ClearBoard(board, false);
        GameState = gsPlayingOwn;
        Moves.Clear();
        SolutionSeen = false;
        break;
    default:
        BeginPuzzle(false, random, n, board, solution);
        break;
    }
    return true;
}

void ClearMarks(CellGrid &board, int n)
{
    for (int r = 1; r <= n; ++r)
        board.SetCell(n + 1, r, QString());
    for (int c = 1; c <= n; ++c)
        board.SetCell(c, n + 1, QString());
}

int CountRowBalls(const CellGrid &board, int n, int row)
{
    int count = 0;
    for (int c = 1; c <= n; ++c)
        count += board.Cell(c, row) == CellCode::Ball ? 1 : 0;
    return count;
}

int CountColBalls(const CellGrid &board, int n, int column)
{
    int count = 0;
    for (int r = 1; r <= n; ++r)
        count += board.Cell(column, r) == CellCode::Ball ? 1 : 0;
    return count;
}

bool CheckSolution(CellGrid &board, int n)
{
    int satisfiedRows = 0;
    int satisfiedCols = 0;
    ClearMarks(board, n);
    for (int r = 1; r <= n; ++r) {
        if (CountRowBalls(board, n, r) == RowTargets[r]) {
            board.SetCell(n + 1, r, CellCode::Satisfied);
            ++satisfiedRows;
        }
    }
    for (int c = 1; c <= n; ++c) {
        if (CountColBalls(board, n, c) == ColTargets[c]) {
            board.SetCell(c, n + 1, CellCode::Satisfied);
            ++satisfiedCols;
        }
    }
    if (satisfiedRows != n || satisfiedCols != n)
        return false;
    if (GameState == gsPlaying)
        SizeStats[n].Solved += 1;
    for (int c = 1; c <= n; ++c)
        for (int r = 1; r <= n; ++r)
            if (board.Cell(c, r) == CellCode::Ball)
                board.SetCell(c, r, CellCode::Winner);
    GameState = gsIdle;
    Moves.Clear();
    return true;
}

std::optional<Toggle> ToggleCell(CellGrid &board, int col, int row)
{
    if (!InPuzzle())
        return std::nullopt;
    if (board.Kind(col, row) != CellKind::Inner)
        return std::nullopt;
    Toggle toggle {col, row, board.Cell(col, row), 0};
    const bool ball = toggle.before != CellCode::Ball;
    board.SetCell(col, row, ball ? CellCode::Ball : CellCode::NoBall);
    if (GameState == gsDesigning) {
        // Only the toggle, its undo and its redo write inner cells during a design, so a target
        // never leaves 0..N.
        toggle.targetStep = ball ? 1 : -1;
        StepTargets(col, row, toggle.targetStep);
    }
    Moves.Record(toggle, board.Cell(col, row));
    return toggle;
}

bool CanUndo()
{
    return InPuzzle() && Moves.CanUndo();
}

bool CanRedo()
{
    return InPuzzle() && Moves.CanRedo();
}

std::optional<Toggle> UndoToggle(CellGrid &board)
{
    if (!CanUndo())
        return std::nullopt;
    return Replay(board, *Moves.TakeUndo(), false);
}

std::optional<Toggle> RedoToggle(CellGrid &board)
{
    if (!CanRedo())
        return std::nullopt;
    return Replay(board, *Moves.TakeRedo(), true);
}

bool DesignHasBall(const CellGrid &board)
{
    for (int c = 1; c <= board.ColCount() - 2; ++c)
        for (int r = 1; r <= board.RowCount() - 2; ++r)
            if (board.Cell(c, r) != CellCode::NoBall)
                return true;
    return false;
}

void BeginDesign(CellGrid &board, int n)
{
    ClearMarks(board, n);
    for (int c = 1; c <= n; ++c)
        for (int r = 1; r <= n; ++r)
            board.SetCell(c, r, CellCode::NoBall);
    ZeroTargets();
    GameState = gsDesigning;
    PuzzleState = gsDesigning;
    Moves.Clear();
}

void HandOver(CellGrid &board, CellGrid &solution, int n)
{
    for (int c = 1; c <= n; ++c) {
        for (int r = 1; r <= n; ++r) {
            solution.SetCell(c - 1, r - 1, board.Cell(c, r));
            board.SetCell(c, r, CellCode::NoBall);
        }
    }
    GameState = gsPlayingOwn;
    PuzzleState = gsPlayingOwn;
    Moves.Clear();
}

void SolutionShown(int n)
{
    if (!SolutionSeen && GameState == gsPlaying)
        SizeStats[n].Seen += 1;
    SolutionSeen = true;
}

}
