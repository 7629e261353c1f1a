// Drawing targets and building a solution for them.
#include "core/construction.h"

namespace {

// Draws n - 1 values 1..n-1 until the rest of the total also lies in 1..n-1.
void DrawTargetSet(RandomSource &random, int n, TargetArray &targets)
{
    // The last value is whatever the total leaves over, so the sum holds by construction. If it
    // falls outside 1..n-1 the whole set is drawn anew, which uses up further random numbers.
    for (;;) {
        int rest = BallTotal(n);
        for (int i = 1; i <= n - 1; ++i) {
            targets[i] = static_cast<std::uint8_t>(random.RandomBelow(n - 1) + 1);
            rest -= targets[i];
        }
        if (rest >= 1 && rest <= n - 1) {
            targets[n] = static_cast<std::uint8_t>(rest);
            return;
        }
    }
}

} // namespace

void GenerateTargets(RandomSource &random, int n, TargetArray &rows, TargetArray &cols)
{
    DrawTargetSet(random, n, rows);
    DrawTargetSet(random, n, cols);
}

int PickLargest(const std::array<std::uint8_t, MaxNetSize + 1> &values, PickKind kind, int n,
                const Matrix &matrix, int row)
{
    // For a column the search starts at the first free one, since a taken column with a high value
    // would otherwise win. The strict comparison below keeps the lowest index on ties.
    int candidate = 1;
    if (kind == PickKind::Column) {
        while (candidate < n && matrix[row][candidate] != 0)
            ++candidate;
    }
    for (int j = 1; j <= n; ++j) {
        if (values[j] > values[candidate] && (kind == PickKind::Row || matrix[row][j] == 0))
            candidate = j;
    }
    return candidate;
}

bool ConstructSolution(int n, const TargetArray &rows, const TargetArray &cols, Matrix &matrix)
{
    for (int r = 1; r <= n; ++r)
        for (int c = 1; c <= n; ++c)
            matrix[r][c] = 0;

    std::array<std::uint8_t, MaxNetSize + 1> rowsLeft {};
    std::array<std::uint8_t, MaxNetSize + 1> colsLeft {};
    for (int i = 0; i <= MaxNetSize; ++i) {
        rowsLeft[i] = rows[i];
        colsLeft[i] = cols[i];
    }

    // Each pass empties the largest remaining row, so n passes reach all rows only if every row
    // target is at least 1. Rows 2, 2, 1 with columns 2, 2, 1 put rows 1 and 2 in columns 1 and 2,
    // and row 3 in column 3.
    for (int k = 0; k < n; ++k) {
        const int r = PickLargest(rowsLeft, PickKind::Row, n, matrix, 0);
        do {
            const int c = PickLargest(colsLeft, PickKind::Column, n, matrix, r);
            // When the largest free column has nothing left, no other free column has either.
            if (colsLeft[c] == 0)
                return false;
            matrix[r][c] = 1;
            --rowsLeft[r];
            --colsLeft[c];
        } while (rowsLeft[r] > 0);
    }
    return true;
}

int GenerateSolved(RandomSource &random, int n, TargetArray &rows, TargetArray &cols, Matrix &matrix)
{
    int attempts = 0;
    // A failed attempt needs no cleaning up, as the next construction zeroes the matrix first.
    do {
        ++attempts;
        GenerateTargets(random, n, rows, cols);
    } while (!ConstructSolution(n, rows, cols, matrix));
    return attempts;
}
