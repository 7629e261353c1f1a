// A run written as text and read back with every value checked.
#include "core/runrecord.h"

#include "core/cellcodes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace RunRecord {

namespace {

// Turns a run into compact JSON text and back. Write nests the game's object, built by the Json
// and GridText helpers, in a small record carrying format and version. Read takes the same path in
// reverse through one reader per kind of value, and an empty optional from any of them makes the
// whole read fail, so a partly read run is never returned. Writers and readers share key names,
// array orders and sizes, and must be changed together.
const QString FormatName = QStringLiteral("rundfang-run");

// One character a cell; empty text, which a fresh game's cells hold, as '.'.
QChar CodeLetter(const QString &cell)
{
    // Just the first character is kept, so cell codes have to be one letter long and differ from
    // each other and from '.'.
    return cell.isEmpty() ? u'.' : cell[0];
}

// Compares the letter as a one-character string, so a longer code would never match here and a
// grid holding it could not be read back.
bool KnownCode(QChar letter)
{
    return letter == u'.' || QString(letter) == CellCode::Ball || QString(letter) == CellCode::NoBall
           || QString(letter) == CellCode::Winner || QString(letter) == CellCode::Satisfied;
}

// Rows of codes joined by '/', as the tests' board notation writes them.
QString GridText(const CellGrid &grid)
{
    QStringList rows;
    // Rows run in the outer loop although Cell takes the column first. A 2 x 2 grid with "T" at
    // column 1, row 0 and "F" elsewhere becomes "FT/FF".
    for (int r = 0; r < grid.RowCount(); ++r) {
        QString row;
        for (int c = 0; c < grid.ColCount(); ++c)
            row += CodeLetter(grid.Cell(c, r));
        rows << row;
    }
    return rows.join(u'/');
}

// Index 0 of the array is skipped, so JSON position 0 holds entry 1. All MaxNetSize entries are
// written whatever the net size, which is the fixed length Targets asks for.
QJsonArray TargetsJson(const TargetArray &targets)
{
    QJsonArray entries;
    for (int i = 1; i <= MaxNetSize; ++i)
        entries.append(targets[i]);
    return entries;
}

// The cells are the inner ones without the margin cells, so Positions reads this grid at size n,
// not n + 2.
QJsonObject PositionJson(const Position &position)
{
    return {{QStringLiteral("cells"), GridText(position.Inner)},
            {QStringLiteral("rowTargets"), TargetsJson(position.RowTargets)},
            {QStringLiteral("colTargets"), TargetsJson(position.ColTargets)}};
}

QJsonArray PositionsJson(const std::vector<Position> &positions)
{
    // The order of the list is kept here and in Positions, so each history list comes back in the
    // sequence it was handed out.
    QJsonArray list;
    for (const Position &position : positions)
        list.append(PositionJson(position));
    return list;
}

QJsonObject GameJson(const Game &game)
{
    QStringList matrix;
    for (int r = 1; r <= MaxNetSize; ++r) {
        QString row;
        // Indexes start at 1 and run to MaxNetSize even for a smaller net, so the matrix can be
        // read without knowing n. Each entry has to be 0 or 1, the two digits SolutionMatrix
        // accepts.
        for (int c = 1; c <= MaxNetSize; ++c)
            row += QChar(u'0' + game.SolutionMatrix[r][c]);
        matrix << row;
    }
    QJsonArray statistics;
    for (int n = MinNetSize; n <= MaxNetSize; ++n) {
        const SizeStat &stat = game.SizeStats[n];
        // The counts carry no names: Statistics relies on this order, and on the first triple
        // belonging to MinNetSize.
        statistics.append(QJsonArray {stat.Given, stat.Solved, stat.Seen});
    }
    // Both states are stored as their enum numbers, so renumbering TGameState would change what
    // existing records mean. A key added here must also be added to the list in GameFrom, or every
    // record written is refused.
    return {{QStringLiteral("n"), game.N},
            {QStringLiteral("gameState"), int(game.GameState)},
            {QStringLiteral("puzzleState"), int(game.PuzzleState)},
            {QStringLiteral("solutionSeen"), game.SolutionSeen},
            {QStringLiteral("constructionOk"), game.ConstructionOk},
            {QStringLiteral("solutionVisible"), game.SolutionVisible},
            {QStringLiteral("rowTargets"), TargetsJson(game.RowTargets)},
            {QStringLiteral("colTargets"), TargetsJson(game.ColTargets)},
            {QStringLiteral("matrix"), matrix.join(u'/')},
            {QStringLiteral("board"), GridText(game.Board)},
            {QStringLiteral("solution"), GridText(game.Solution)},
            {QStringLiteral("undo"), PositionsJson(game.Moves.Earlier())},
            {QStringLiteral("redo"), PositionsJson(game.Moves.Later())},
            {QStringLiteral("statistics"), statistics},
            // A double holds every 32-bit value exactly.
            {QStringLiteral("random"), double(game.Random.RandomState)}};
}

// Each reader below gives nothing for a value that is missing, of another type or out of range.

bool HasKeys(const QJsonObject &object, QStringList keys)
{
    // Both lists are sorted so that callers may name the keys in any order. Equality then refuses
    // a missing key as well as an extra one.
    QStringList present = object.keys();
    present.sort();
    keys.sort();
    return present == keys;
}

// Bounds are inclusive. The result stays a double because the random state can reach 4294967295,
// more than an int holds.
std::optional<double> Whole(const QJsonValue &value, double low, double high)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    // A fraction is refused, not rounded: 2.5 differs from its floor 2.
    if (number != std::floor(number) || number < low || number > high)
        return std::nullopt;
    return number;
}

std::optional<int> Int(const QJsonValue &value, int low, int high)
{
    // The bounds are ints themselves, so a number that passes them converts without overflow.
    const std::optional<double> number = Whole(value, low, high);
    return number ? std::optional<int>(int(*number)) : std::nullopt;
}

std::optional<bool> Bool(const QJsonValue &value)
{
    // The type is tested first because toBool turns other types into false; a 0 or 1 does not
    // count as a bool.
    return value.isBool() ? std::optional<bool>(value.toBool()) : std::nullopt;
}

// A grid of size x size cells; the letters allowed, each standing for its one-letter code.
std::optional<CellGrid> Grid(const QJsonValue &value, int size)
{
    if (!value.isString())
        return std::nullopt;
    // Empty parts are kept by split, so a trailing '/' yields one row too many and the grid is
    // refused.
    const QStringList rows = value.toString().split(u'/');
    if (rows.size() != size)
        return std::nullopt;
    CellGrid grid(size, size);
    for (int r = 0; r < size; ++r) {
        // Checked before any letter is indexed, since a short row would otherwise be read past its
        // end.
        if (rows[r].size() != size)
            return std::nullopt;
        for (int c = 0; c < size; ++c) {
            const QChar letter = rows[r][c];
            if (!KnownCode(letter))
                return std::nullopt;
            // Undoes CodeLetter: '.' becomes empty text again, not a cell holding a dot.
            grid.SetCell(c, r, letter == u'.' ? QString() : QString(letter));
        }
    }
    return grid;
}

// Entries 1..9, each 0..n: a row or column of net size n never holds more balls than n, and the
// entries beyond n stay 0.
std::optional<TargetArray> Targets(const QJsonValue &value, int n)
{
    // A value that is no array gives an empty one here, which the next test turns away.
    const QJsonArray entries = value.toArray();
    if (!value.isArray() || entries.size() != MaxNetSize)
        return std::nullopt;
    // Entry 0 is not in the record and stays 0 from this initialisation.
    TargetArray targets {};
    for (int i = 1; i <= MaxNetSize; ++i) {
        const std::optional<int> target = Int(entries[i - 1], 0, i <= n ? n : 0);
        if (!target)
            return std::nullopt;
        targets[i] = std::uint8_t(*target);
    }
    return targets;
}

// One bad entry refuses the whole list, as dropping it would leave a gap in the steps back or
// forward. An empty list is valid and gives an empty vector.
std::optional<std::vector<Position>> Positions(const QJsonValue &value, int n)
{
    if (!value.isArray())
        return std::nullopt;
    std::vector<Position> positions;
    for (const QJsonValue &entry : value.toArray()) {
        const QJsonObject object = entry.toObject();
        if (!entry.isObject() || !HasKeys(object, {"cells", "rowTargets", "colTargets"}))
            return std::nullopt;
        const std::optional<CellGrid> cells = Grid(object[QStringLiteral("cells")], n);
        const std::optional<TargetArray> rows = Targets(object[QStringLiteral("rowTargets")], n);
        const std::optional<TargetArray> cols = Targets(object[QStringLiteral("colTargets")], n);
        if (!cells || !rows || !cols)
            return std::nullopt;
        positions.push_back({*cells, *rows, *cols});
    }
    return positions;
}

// Takes exactly nine rows of nine digits and shifts them to indexes 1..9; row 0 and column 0 stay
// 0.
std::optional<Matrix> SolutionMatrix(const QJsonValue &value)
{
    if (!value.isString())
        return std::nullopt;
    const QStringList rows = value.toString().split(u'/');
    if (rows.size() != MaxNetSize)
        return std::nullopt;
    Matrix matrix {};
    for (int r = 1; r <= MaxNetSize; ++r) {
        const QString &row = rows[r - 1];
        if (row.size() != MaxNetSize)
            return std::nullopt;
        for (int c = 1; c <= MaxNetSize; ++c) {
            if (row[c - 1] != u'0' && row[c - 1] != u'1')
                return std::nullopt;
            matrix[r][c] = row[c - 1] == u'1' ? 1 : 0;
        }
    }
    return matrix;
}

std::optional<SizeStatArray> Statistics(const QJsonValue &value)
{
    // One triple per net size from MinNetSize up: with sizes 3..9 that is seven, and size 5 sits
    // at position 2.
    const QJsonArray sizes = value.toArray();
    if (!value.isArray() || sizes.size() != MaxNetSize - MinNetSize + 1)
        return std::nullopt;
    // The highest count Int can hand back without overflow on a 32-bit int.
    constexpr int Most = std::numeric_limits<std::int32_t>::max();
    SizeStatArray stats {};
    for (int n = MinNetSize; n <= MaxNetSize; ++n) {
        const QJsonArray counts = sizes[n - MinNetSize].toArray();
        if (!sizes[n - MinNetSize].isArray() || counts.size() != 3)
            return std::nullopt;
        const std::optional<int> given = Int(counts[0], 0, Most);
        const std::optional<int> solved = Int(counts[1], 0, Most);
        const std::optional<int> seen = Int(counts[2], 0, Most);
        if (!given || !solved || !seen)
            return std::nullopt;
        stats[n] = {*given, *solved, *seen};
    }
    return stats;
}

std::optional<Game> GameFrom(const QJsonValue &value)
{
    const QJsonObject object = value.toObject();
    if (!value.isObject()
        || !HasKeys(object, {"n", "gameState", "puzzleState", "solutionSeen", "constructionOk", "solutionVisible",
                             "rowTargets", "colTargets", "matrix", "board", "solution", "undo", "redo",
                             "statistics", "random"}))
        return std::nullopt;
    const auto field = [&object](const char *key) { return object[QLatin1String(key)]; };
    // Read before the rest because the other sizes depend on it: n = 5 asks for a 7 x 7 board, a 5
    // x 5 solution and 5 x 5 history positions.
    const std::optional<int> n = Int(field("n"), MinNetSize, MaxNetSize);
    if (!n)
        return std::nullopt;
    // The range test relies on gsIdle having the lowest number and gsPlayingOwn the highest.
    const std::optional<int> gameState = Int(field("gameState"), gsIdle, gsPlayingOwn);
    // A puzzle is played as a generated one, a design or an own one, never idle.
    const std::optional<int> puzzleState = Int(field("puzzleState"), gsPlaying, gsPlayingOwn);
    const std::optional<bool> seen = Bool(field("solutionSeen"));
    const std::optional<bool> constructionOk = Bool(field("constructionOk"));
    const std::optional<bool> visible = Bool(field("solutionVisible"));
    const std::optional<TargetArray> rows = Targets(field("rowTargets"), *n);
    const std::optional<TargetArray> cols = Targets(field("colTargets"), *n);
    const std::optional<Matrix> matrix = SolutionMatrix(field("matrix"));
    const std::optional<CellGrid> board = Grid(field("board"), *n + 2);
    const std::optional<CellGrid> solution = Grid(field("solution"), *n);
    const std::optional<std::vector<Position>> earlier = Positions(field("undo"), *n);
    const std::optional<std::vector<Position>> later = Positions(field("redo"), *n);
    const std::optional<SizeStatArray> stats = Statistics(field("statistics"));
    const std::optional<double> random = Whole(field("random"), 0, std::numeric_limits<std::uint32_t>::max());
    // Every optional is tested here, so the dereferences below need no checks of their own.
    if (!gameState || !puzzleState || !seen || !constructionOk || !visible || !rows || !cols || !matrix || !board
        || !solution || !earlier || !later || !stats || !random)
        return std::nullopt;
    // The history never holds more than it keeps; a longer one was not written by us.
    if (earlier->size() + later->size() > History::Limit)
        return std::nullopt;

    // Built after all checks have passed, so no half-filled game can leave this function.
    Game game;
    game.N = *n;
    game.GameState = TGameState(*gameState);
    game.PuzzleState = TGameState(*puzzleState);
    game.SolutionSeen = *seen;
    game.ConstructionOk = *constructionOk;
    game.SolutionVisible = *visible;
    game.RowTargets = *rows;
    game.ColTargets = *cols;
    game.SolutionMatrix = *matrix;
    game.Board = *board;
    game.Solution = *solution;
    game.Moves = History(*earlier, *later);
    game.SizeStats = *stats;
    // Exact, since Whole has limited the value to whole numbers of 32 bits. The restored state
    // lets the sequence of puzzles continue where it stood.
    game.Random.RandomState = std::uint32_t(*random);
    return game;
}

} // namespace

QString Write(const KeptRun &run)
{
    // These five keys are the ones Read demands, no more and no fewer.
    const QJsonObject record {{QStringLiteral("format"), FormatName},
                              {QStringLiteral("version"), Version},
                              {QStringLiteral("game"), GameJson(run.game)},
                              {QStringLiteral("name"), run.playerName},
                              {QStringLiteral("settingsPage"), run.settingsPage}};
    // Compact output has no line breaks, and JSON escapes any in the player name, so the record is
    // a single line.
    return QString::fromUtf8(QJsonDocument(record).toJson(QJsonDocument::Compact));
}

std::optional<KeptRun> Read(const QString &text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject record = document.object();
    // An empty optional is unequal to Version, so a version of the wrong type is refused like a
    // different number.
    if (!HasKeys(record, {"format", "version", "game", "name", "settingsPage"})
        || record[QStringLiteral("format")] != FormatName || Int(record[QStringLiteral("version")], Version, Version) != Version)
        return std::nullopt;
    const std::optional<Game> game = GameFrom(record[QStringLiteral("game")]);
    const std::optional<int> page = Int(record[QStringLiteral("settingsPage")], 0, SettingsPages - 1);
    // An empty name is accepted, but the type has to be tested because toString gives empty text
    // for a non-string too.
    if (!game || !page || !record[QStringLiteral("name")].isString())
        return std::nullopt;
    return KeptRun {*game, record[QStringLiteral("name")].toString(), *page};
}

}
