// Drawing the targets of a new puzzle and building one ball arrangement that meets them.
#pragma once
#include "core/random.h"
#include "core/spildef.h"

#include <array>

// Writes rows[1..n] and cols[1..n]: each 1..n-1, each set summing to BallTotal(n).
// Row sets are drawn until accepted, then column sets.
void GenerateTargets(RandomSource &random, int n, TargetArray &rows, TargetArray &cols);

// Kind of choice for PickLargest.
enum class PickKind { Row = 0, Column = 1 };

// Lowest index 1..n among the largest values; for PickKind::Column only columns still free
// in row `row` of `matrix` count. The values are only read.
int PickLargest(const std::array<std::uint8_t, MaxNetSize + 1> &values, PickKind kind, int n,
                const Matrix &matrix, int row);

// Fills matrix rows and columns 1..n greedily; true when every ball found a place.
// On failure the matrix is left partly filled.
bool ConstructSolution(int n, const TargetArray &rows, const TargetArray &cols, Matrix &matrix);

// Draws targets and builds a solution for them, again and again until a construction succeeds;
// each attempt continues the random sequence. Returns the number of attempts.
int GenerateSolved(RandomSource &random, int n, TargetArray &rows, TargetArray &cols, Matrix &matrix);
