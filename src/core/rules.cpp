// The rules of the puzzle, each acting on one Game, and the helpers only they use.
#include "core/rules.h"

#include "core/construction.h"

#include <algorithm>

namespace Rules {

namespace {

void StepTargets(Game &game, int col, int row, int step)
{
    game.RowTargets[row] = static_cast<std::uint8_t>(game.RowTargets[row] + step);
    game.ColTargets[col] = static_cast<std::uint8_t>(game.ColTargets[col] + step);
}

Position Now(const Game &game)
{
    Position now {CellGrid(game.N, game.N), game.RowTargets, game.ColTargets};
    for (int c = 1; c <= game.N; ++c)
        for (int r = 1; r <= game.N; ++r)
            now.Inner.SetCell(c - 1, r - 1, game.Board.Cell(c, r));
    return now;
}

void GoTo(Game &game, const Position &position)
{
    for (int c = 1; c <= game.N; ++c)
        for (int r = 1; r <= game.N; ++r)
            game.Board.SetCell(c, r, position.Inner.Cell(c - 1, r - 1));
    game.RowTargets = position.RowTargets;
    game.ColTargets = position.ColTargets;
}

// A puzzle waits on the board to play again: a generated puzzle has every target at least 1, and
// at start and after a change of size all are 0.
bool CanRestart(const Game &game)
{
    return game.RowTargets[std::min(game.N, MaxNetSize)] != 0;
}

// Both target arrays 0, all nine entries.
void ZeroTargets(Game &game)
{
    game.RowTargets.fill(0);
    game.ColTargets.fill(0);
}

// Every cell of the board "F", target, mark and corner cells included, and the solution grid
// hidden; with zeroTargets all nine entries of both target arrays 0.
void ClearBoard(Game &game, bool zeroTargets)
{
    for (int c = 0; c < game.Board.ColCount(); ++c)
        for (int r = 0; r < game.Board.RowCount(); ++r)
            game.Board.SetCell(c, r, CellCode::NoBall);
    if (zeroTargets)
        ZeroTargets(game);
    game.SolutionVisible = false;
}

// New targets and a solution for them, into the targets, SolutionMatrix and the solution; draws
// again until a construction succeeds.
void GeneratePuzzle(Game &game)
{
    const int n = game.N;
    GenerateSolved(game.Random, n, game.RowTargets, game.ColTargets, game.SolutionMatrix);
    game.ConstructionOk = true;
    for (int r = 1; r <= n; ++r)
        for (int c = 1; c <= n; ++c)
            game.Solution.SetCell(c - 1, r - 1, game.SolutionMatrix[r][c] == 1 ? CellCode::Ball : CellCode::NoBall);
}

// Blanks the row and column marks.
void ClearMarks(Game &game)
{
    const int n = game.N;
    for (int r = 1; r <= n; ++r)
        game.Board.SetCell(n + 1, r, QString());
    for (int c = 1; c <= n; ++c)
        game.Board.SetCell(c, n + 1, QString());
}

// Balls ("T" only) in row 1..n, in column 1..n.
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

// The solution has just been shown: a generated puzzle counts as seen, once.
void SolutionShown(Game &game)
{
    if (!game.SolutionSeen && game.GameState == gsPlaying)
        game.SizeStats[game.N].Seen += 1;
    game.SolutionSeen = true;
}

} // namespace

bool InPuzzle(const Game &game)
{
    return game.GameState != gsIdle;
}

bool InPlay(const Game &game)
{
    return game.GameState == gsPlaying || game.GameState == gsPlayingOwn;
}

void SetSize(Game &game, int n)
{
    // Cleared at the old size: cells the new size adds start empty, as the grids add them.
    ClearBoard(game, true);
    game.N = std::clamp(n, MinNetSize, MaxNetSize);
    game.Board.Resize(game.N + 2, game.N + 2);
    game.Solution.Resize(game.N, game.N);
}

void BeginPuzzle(Game &game, bool generate)
{
    ClearBoard(game, generate);
    if (generate)
        GeneratePuzzle(game);
    game.GameState = gsPlaying;
    game.PuzzleState = gsPlaying;
    game.Moves.Clear();
    game.SizeStats[game.N].Given += 1;
    game.SolutionSeen = false;
}

void AbandonPuzzle(Game &game)
{
    game.GameState = gsIdle;
    game.Moves.Clear();
}

bool RestartPuzzle(Game &game)
{
    if (InPuzzle(game))
        AbandonPuzzle(game);
    else if (!CanRestart(game))
        return false;
    switch (game.PuzzleState) {
    case gsDesigning:
        BeginDesign(game);
        break;
    case gsPlayingOwn:
        // The solution grid still holds the design, which meets the targets kept.
        ClearBoard(game, false);
        game.GameState = gsPlayingOwn;
        game.Moves.Clear();
        game.SolutionSeen = false;
        break;
    default:
        BeginPuzzle(game, false);
        break;
    }
    game.SolutionVisible = false;
    return true;
}

bool CheckSolution(Game &game)
{
    const int n = game.N;
    CellGrid &board = game.Board;
    int satisfiedRows = 0;
    int satisfiedCols = 0;
    ClearMarks(game);
    for (int r = 1; r <= n; ++r) {
        if (CountRowBalls(board, n, r) == game.RowTargets[r]) {
            board.SetCell(n + 1, r, CellCode::Satisfied);
            ++satisfiedRows;
        }
    }
    for (int c = 1; c <= n; ++c) {
        if (CountColBalls(board, n, c) == game.ColTargets[c]) {
            board.SetCell(c, n + 1, CellCode::Satisfied);
            ++satisfiedCols;
        }
    }
    if (satisfiedRows != n || satisfiedCols != n)
        return false;
    if (game.GameState == gsPlaying)
        game.SizeStats[n].Solved += 1;
    for (int c = 1; c <= n; ++c)
        for (int r = 1; r <= n; ++r)
            if (board.Cell(c, r) == CellCode::Ball)
                board.SetCell(c, r, CellCode::Winner);
    game.GameState = gsIdle;
    game.Moves.Clear();
    return true;
}

void PressBoard(Game &game)
{
    if (!InPlay(game))
        return;
    game.SolutionVisible = false;
    ClearMarks(game);
}

bool ToggleCell(Game &game, int col, int row)
{
    if (!InPuzzle(game))
        return false;
    CellGrid &board = game.Board;
    if (board.Kind(col, row) != CellKind::Inner)
        return false;
    game.Moves.Record(Now(game));
    const bool ball = board.Cell(col, row) != CellCode::Ball;
    board.SetCell(col, row, ball ? CellCode::Ball : CellCode::NoBall);
    // Only a toggle and the way back and forth write inner cells during a design, so a target
    // never leaves 0..N.
    if (game.GameState == gsDesigning)
        StepTargets(game, col, row, ball ? 1 : -1);
    return true;
}

bool CanUndo(const Game &game)
{
    return InPuzzle(game) && game.Moves.CanUndo();
}

bool CanRedo(const Game &game)
{
    return InPuzzle(game) && game.Moves.CanRedo();
}

bool Undo(Game &game)
{
    if (!CanUndo(game))
        return false;
    PressBoard(game);
    GoTo(game, *game.Moves.Undo(Now(game)));
    return true;
}

bool Redo(Game &game)
{
    if (!CanRedo(game))
        return false;
    PressBoard(game);
    GoTo(game, *game.Moves.Redo(Now(game)));
    return true;
}

bool DesignHasBall(const Game &game)
{
    const CellGrid &board = game.Board;
    for (int c = 1; c <= board.ColCount() - 2; ++c)
        for (int r = 1; r <= board.RowCount() - 2; ++r)
            if (board.Cell(c, r) != CellCode::NoBall)
                return true;
    return false;
}

void BeginDesign(Game &game)
{
    ClearMarks(game);
    for (int c = 1; c <= game.N; ++c)
        for (int r = 1; r <= game.N; ++r)
            game.Board.SetCell(c, r, CellCode::NoBall);
    ZeroTargets(game);
    game.GameState = gsDesigning;
    game.PuzzleState = gsDesigning;
    game.Moves.Clear();
}

void HandOver(Game &game)
{
    for (int c = 1; c <= game.N; ++c) {
        for (int r = 1; r <= game.N; ++r) {
            game.Solution.SetCell(c - 1, r - 1, game.Board.Cell(c, r));
            game.Board.SetCell(c, r, CellCode::NoBall);
        }
    }
    game.GameState = gsPlayingOwn;
    game.PuzzleState = gsPlayingOwn;
    game.Moves.Clear();
}

void HideSolution(Game &game)
{
    game.SolutionVisible = false;
}

void ToggleSolution(Game &game)
{
    if (!InPlay(game))
        return;
    game.SolutionVisible = !game.SolutionVisible;
    if (game.SolutionVisible)
        SolutionShown(game);
}

}
