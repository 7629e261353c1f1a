// The random source, the drawing of targets and the construction of a solution, with no window.
#include "core/construction.h"

#include <QTest>

#include <numeric>

namespace {

// The targets and solution of one generation run.
struct Generated
{
    // Index 0 is unused in these arrays: rows and columns count from 1 to n.
    TargetArray rows = {};
    TargetArray cols = {};
    Matrix matrix = {};
    int attempts = 0;
};

// Takes the source by reference, so successive calls carry its sequence on and give successive
// puzzles, each in freshly zeroed arrays.
Generated Generate(RandomSource &random, int n)
{
    Generated g;
    g.attempts = GenerateSolved(random, n, g.rows, g.cols, g.matrix);
    return g;
}

// Copies entries 1 to n as ints, without index 0 and the tail past n, so that one QCOMPARE checks
// the whole list.
QList<int> Targets(const TargetArray &targets, int n)
{
    return QList<int>(std::begin(targets) + 1, std::begin(targets) + 1 + n);
}

} // namespace

class TestGeneration : public QObject
{
    Q_OBJECT

private slots:
    // A fresh source starts at state 0, so runs repeat exactly. The expected states fit state *
    // 134775813 + 1 modulo 2^32: 0 gives 1, 1 gives 134775814, and that wraps round to 3698175007.
    void firstStates()
    {
        RandomSource random;
        QCOMPARE(random.RandomState, 0u);
        const std::uint32_t expected[] = {1u, 134775814u, 3698175007u};
        for (std::uint32_t state : expected) {
            random.RandomBelow(10);
            QCOMPARE(random.RandomState, state);
        }
    }

    // The first three draws match the top bit of the states in firstStates: 1 and 134775814 are
    // below 2^31 and give 0, 3698175007 is above it and gives 1.
    void randomBelowTwo()
    {
        RandomSource random;
        QList<int> draws;
        for (int i = 0; i < 6; ++i)
            draws << random.RandomBelow(2);
        QCOMPARE(draws, (QList<int> {0, 0, 1, 0, 0, 1}));
    }

    void randomBelowStaysInRange()
    {
        RandomSource random;
        // Range 1 is the edge case: 0 is the only value allowed.
        for (int range : {1, 2, 7, 8, 1000}) {
            for (int i = 0; i < 2000; ++i) {
                const int value = random.RandomBelow(range);
                QVERIFY2(value >= 0 && value < range, qPrintable(QString::number(range)));
            }
        }
    }

    void firstPuzzleOfSizeThree()
    {
        RandomSource random;
        TargetArray rows = {};
        TargetArray cols = {};
        GenerateTargets(random, 3, rows, cols);
        QCOMPARE(Targets(rows, 3), (QList<int> {2, 1, 2}));
        QCOMPARE(Targets(cols, 3), (QList<int> {1, 2, 2}));

        // Six draws in all: the state after them equals that of a fresh source after six.
        RandomSource counter;
        for (int i = 0; i < 6; ++i)
            counter.RandomBelow(2);
        QCOMPARE(random.RandomState, counter.RandomState);

        Matrix matrix = {};
        QVERIFY(ConstructSolution(3, rows, cols, matrix));
        // The empty first row and the leading zeros pad index 0. The balls add up to 2, 1, 2
        // across and 1, 2, 2 down, the targets above.
        const int expected[4][4] = {{}, {0, 0, 1, 1}, {0, 0, 0, 1}, {0, 1, 1, 0}};
        for (int r = 1; r <= 3; ++r)
            for (int c = 1; c <= 3; ++c)
                QCOMPARE(int(matrix[r][c]), expected[r][c]);
    }

    // The first targets have no solution at all: the three rows of 6 need 18 balls, but with at
    // most three from each column the columns can supply only 3 + 1 + 3 + 2 + 3 + 3 + 2 = 17.
    void firstPuzzleOfSizeSevenNeedsTwoAttempts()
    {
        RandomSource random;
        TargetArray rows = {};
        TargetArray cols = {};
        Matrix matrix = {};
        GenerateTargets(random, 7, rows, cols);
        QCOMPARE(Targets(rows, 7), (QList<int> {1, 6, 1, 2, 6, 3, 6}));
        QCOMPARE(Targets(cols, 7), (QList<int> {3, 1, 6, 2, 5, 6, 2}));
        // Rows 2, 5 and 7 tie at 6 and are taken lowest index first. Rows 2 and 5 bring the column
        // targets down to 1, 0, 4, 0, 3, 4, 1, which leaves row 7 five columns for six balls.
        QVERIFY(!ConstructSolution(7, rows, cols, matrix));
        // It failed in row 7, the third row filled, placing its sixth ball: five are in.
        QCOMPARE(std::accumulate(std::begin(matrix[7]) + 1, std::begin(matrix[7]) + 8, 0), 5);

        // The source is not restarted, so the second attempt draws on from where the first ended.
        GenerateTargets(random, 7, rows, cols);
        QCOMPARE(Targets(rows, 7), (QList<int> {4, 1, 4, 1, 5, 4, 6}));
        QCOMPARE(Targets(cols, 7), (QList<int> {1, 5, 3, 6, 4, 4, 2}));
        // The matrix goes in with the failed attempt's balls still in it; success must not depend
        // on the caller clearing it.
        QVERIFY(ConstructSolution(7, rows, cols, matrix));
    }

    void pickLargestPrefersLowestIndexAndFreeColumns()
    {
        Matrix matrix = {};
        std::array<std::uint8_t, MaxNetSize + 1> values {0, 2, 5, 5, 1};
        // Indices 2 and 3 tie at 5, and the lower wins.
        QCOMPARE(PickLargest(values, PickKind::Row, 4, matrix, 0), 2);
        matrix[1][2] = 1;     // column 2 already holds a ball in row 1
        QCOMPARE(PickLargest(values, PickKind::Column, 4, matrix, 1), 3);
        matrix[1][1] = 1;
        matrix[1][3] = 1;
        // Columns 1 to 3 are now taken in row 1, so column 4 wins with a value of only 1.
        QCOMPARE(PickLargest(values, PickKind::Column, 4, matrix, 1), 4);
    }

    void everyGeneratedPuzzleIsValid_data()
    {
        QTest::addColumn<int>("n");
        for (int n = MinNetSize; n <= MaxNetSize; ++n)
            QTest::addRow("size %d", n) << n;
    }

    void everyGeneratedPuzzleIsValid()
    {
        QFETCH(int, n);
        RandomSource random;
        for (int puzzle = 0; puzzle < 3000; ++puzzle) {
            const Generated g = Generate(random, n);
            int rowSum = 0;
            int colSum = 0;
            for (int i = 1; i <= n; ++i) {
                QVERIFY(g.rows[i] >= 1 && g.rows[i] <= n - 1);
                QVERIFY(g.cols[i] >= 1 && g.cols[i] <= n - 1);
                rowSum += g.rows[i];
                colSum += g.cols[i];
                int rowBalls = 0;
                int colBalls = 0;
                // One pass counts row i and column i together by swapping the indices.
                for (int j = 1; j <= n; ++j) {
                    rowBalls += g.matrix[i][j];
                    colBalls += g.matrix[j][i];
                }
                QCOMPARE(rowBalls, int(g.rows[i]));
                QCOMPARE(colBalls, int(g.cols[i]));
            }
            QCOMPARE(rowSum, BallTotal(n));
            QCOMPARE(colSum, BallTotal(n));
        }
    }
};

QTEST_GUILESS_MAIN(TestGeneration)
#include "tst_generation.moc"
