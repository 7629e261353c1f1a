// Prints the puzzles a fresh game deals, in order, as JSON: for each net size given on the command
// line the next puzzle of that size from the one random source, with its row and column targets and
// the solution built for them ("T" a ball, "F" none, row by row). The checks that play the game by
// its pixels compare the board with these.
//   puzzle_sequence 3 5     the first puzzle of size 3, then the second puzzle of the run at size 5
#include "core/game.h"
#include "core/rules.h"

#include <QStringList>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    Game game;      // one game, so one random source for every size
    QStringList puzzles;
    for (int i = 1; i < argc; ++i) {
        const int n = std::atoi(argv[i]);
        if (n < MinNetSize || n > MaxNetSize) {
            std::fprintf(stderr, "net size %s is not %d..%d\n", argv[i], MinNetSize, MaxNetSize);
            return 2;
        }
        Rules::SetSize(game, n);
        Rules::BeginPuzzle(game, true);
        QStringList rows, rowTargets, colTargets, solutionRows;
        for (int k = 1; k <= n; ++k) {
            rowTargets << QString::number(game.RowTargets[k]);
            colTargets << QString::number(game.ColTargets[k]);
        }
        for (int row = 0; row < n; ++row) {
            QString line;
            for (int col = 0; col < n; ++col)
                line += game.Solution.Cell(col, row) == QLatin1String("T") ? QLatin1Char('T') : QLatin1Char('F');
            solutionRows << QLatin1Char('"') + line + QLatin1Char('"');
        }
        puzzles << QStringLiteral("{\"size\": %1, \"rows\": [%2], \"columns\": [%3], \"solution\": [%4]}")
                       .arg(n)
                       .arg(rowTargets.join(QStringLiteral(", ")), colTargets.join(QStringLiteral(", ")),
                            solutionRows.join(QStringLiteral(", ")));
    }
    std::printf("[%s]\n", qPrintable(puzzles.join(QStringLiteral(",\n "))));
    return 0;
}
