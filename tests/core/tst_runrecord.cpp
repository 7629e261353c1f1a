// The run as the browser keeps it, with no browser: games in every state come back equal from the
// text, the puzzles go on in the same sequence, and every entry that is not a whole run of this
// version is refused.
#include "support/coregame.h"

#include "core/rules.h"
#include "core/runrecord.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <functional>

// Plays games through the rules by short scripts and checks RunRecord::Write and RunRecord::Read
// against each other. Play turns a script into rule calls, and RunAfter wraps the game it leaves
// as a KeptRun, which then goes to text and back. For the refusals, Changed parses a good text,
// lets a function alter the JSON and writes it out again, with WithGameValue as the short form for
// a single value of the game. The refused rows lean on the script in Changed: they expect its size
// 5 grids and its entries in both undo and redo.
Q_DECLARE_METATYPE(KeptRun)

namespace {

// Plays the steps on the game: "new" a generated puzzle, "restart", "design", "handover", "check",
// "show" the solution command, "solve" the board set to the solution, "tCR" a toggle of column C,
// row R, "u" an undo, "r" a redo, "sizeN" the net size N.
void Play(Game &game, const QString &script)
{
    // Empty parts are skipped, so a prefix such as "size5 " joins with any script. QVERIFY and
    // QFAIL in this helper return from Play alone: the test is marked failed, but the caller goes
    // on with the game as far as the script got.
    for (const QString &step : script.split(u' ', Qt::SkipEmptyParts)) {
        if (step == QLatin1String("new"))
            Rules::BeginPuzzle(game, true);
        else if (step == QLatin1String("restart"))
            Rules::RestartPuzzle(game);
        else if (step == QLatin1String("design"))
            Rules::BeginDesign(game);
        else if (step == QLatin1String("handover"))
            Rules::HandOver(game);
        else if (step == QLatin1String("check"))
            Rules::CheckSolution(game);
        else if (step == QLatin1String("show"))
            Rules::ToggleSolution(game);
        else if (step == QLatin1String("u"))
            Rules::Undo(game);
        else if (step == QLatin1String("r"))
            Rules::Redo(game);
        else if (step.startsWith(QLatin1String("size")))
            Rules::SetSize(game, step.mid(4).toInt());
        else if (step == QLatin1String("solve")) {
            // The board has an outer ring that the solution lacks, hence the + 1: solution cell
            // 0,0 is board cell 1,1. A cell is toggled only where one side has a ball and the
            // other has not, so the step also works on a board that is partly filled.
            for (int c = 0; c < game.N; ++c)
                for (int r = 0; r < game.N; ++r)
                    if ((game.Board.Cell(c + 1, r + 1) == CellCode::Ball) != (game.Solution.Cell(c, r) == CellCode::Ball))
                        Rules::ToggleCell(game, c + 1, r + 1);
        } else if (step.startsWith(u't'))
            QVERIFY(Rules::ToggleCell(game, step[1].digitValue(), step[2].digitValue()));
        else
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
    }
}

// Begins with a default KeptRun, so a script without a size step plays at the size a new Game has.
KeptRun RunAfter(const QString &script, const QString &name = QString(), int page = 0)
{
    KeptRun run;
    Play(run.game, script);
    run.playerName = name;
    run.settingsPage = page;
    return run;
}

// The text of a good run with one change made to its JSON: the whole record, and its game.
QString Changed(const std::function<void(QJsonObject &record, QJsonObject &game)> &change)
{
    // The undo after two toggles leaves an entry on both sides of the history. Without it the redo
    // array would be empty and the row that spoils redo[0] would have nothing to change.
    const QString good = RunRecord::Write(RunAfter(QStringLiteral("size5 new t11 t22 u check")));
    QJsonObject record = QJsonDocument::fromJson(good.toUtf8()).object();
    QJsonObject game = record[QStringLiteral("game")].toObject();
    change(record, game);
    // The game handed to the function is a copy and has to be put back. An emptied one is not,
    // which lets a change remove the key "game" from the record for good.
    if (!game.isEmpty())
        record[QStringLiteral("game")] = game;
    return QString::fromUtf8(QJsonDocument(record).toJson(QJsonDocument::Compact));
}

// The value keeps its JSON type: 5.5 goes in as a number and "5" as text, so the rows can test the
// type as well as the range.
QString WithGameValue(const char *key, const QJsonValue &value)
{
    return Changed([key, value](QJsonObject &, QJsonObject &game) { game[QLatin1String(key)] = value; });
}

} // namespace

// QtTest runs a slot such as roundTrip once for each row that its partner roundTrip_data has
// added. A slot without such a partner runs once.
class TestRunRecord : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data()
    {
        // A column of KeptRun needs the metatype declared at the top, since QtTest keeps the row
        // values as variants.
        QTest::addColumn<KeptRun>("run");
        QTest::newRow("a fresh game, empty cells") << KeptRun {};
        // The scripts in this loop toggle columns and rows up to 3 only, so the same text is valid
        // on the smallest net as on the largest.
        for (int n = MinNetSize; n <= MaxNetSize; ++n) {
            const QString size = QStringLiteral("size%1 ").arg(n);
            QTest::addRow("size %d idle", n) << RunAfter(size);
            QTest::addRow("size %d playing, marks after a check", n) << RunAfter(size + "new t11 t22 t33 check");
            // The first puzzle is solved unaided, the second after its solution has been shown,
            // and the last "new" leaves a third one open, so the counters and the current puzzle
            // are in different states.
            QTest::addRow("size %d solved, statistics counted", n) << RunAfter(size + "new solve check new show solve check new");
            // Four toggles, two undos and one redo: three toggles stand and one is left to redo,
            // so both sides of the history have to come back in their order.
            QTest::addRow("size %d undo and redo mid-history", n) << RunAfter(size + "new t11 t12 t21 t22 u u r");
            QTest::addRow("size %d designing", n) << RunAfter(size + "design t11 t23 t32 u");
            QTest::addRow("size %d own puzzle handed over", n) << RunAfter(size + "design t11 t23 handover t11 t12 u");
            QTest::addRow("size %d solution shown", n) << RunAfter(size + "new t21 show");
        }
        QTest::newRow("sizes changed with statistics on several") << RunAfter("new show new size7 new solve check size4 new t11");
        QTest::newRow("restarted after seeing the solution") << RunAfter("size6 new show restart t11 t21 u");
        // The quotes and the final backslash must be escaped in JSON, and the Danish letters lie
        // outside ASCII. Page 1 is the highest that is accepted; page 2 is among the refused rows.
        QTest::newRow("a name with Danish letters and quotes, the printer's page")
            << RunAfter("new", QStringLiteral("Åse \"Ø\" Bæk\\"), 1);
    }
    void roundTrip()
    {
        QFETCH(KeptRun, run);
        const QString text = RunRecord::Write(run);
        const std::optional<KeptRun> back = RunRecord::Read(text);
        QVERIFY2(back.has_value(), qPrintable(text.left(300)));
        QVERIFY(*back == run);
        // Every part compared by name as well, so a failure says which.
        QCOMPARE(back->game.Moves.Earlier().size(), run.game.Moves.Earlier().size());
        QCOMPARE(back->game.Moves.Later().size(), run.game.Moves.Later().size());
        QCOMPARE(back->game.Random.RandomState, run.game.Random.RandomState);
        QCOMPARE(back->playerName, run.playerName);
        // Writing what was read must give the same text. That would also reveal a written value
        // that is lost in reading but that the comparison of runs does not look at.
        QCOMPARE(RunRecord::Write(*back), text);
    }

    // After a round trip the next puzzles are the ones the uninterrupted run would have drawn, and
    // the undo goes on where it was.
    void goesOnAfterRoundTrip()
    {
        for (int n = MinNetSize; n <= MaxNetSize; ++n) {
            // Two puzzles are drawn first, so the random state has moved on from its start. The
            // single undo leaves t11 to be undone and t12 to be redone.
            Game played = RunAfter(QStringLiteral("size%1 new new t11 t12 u").arg(n)).game;
            std::optional<KeptRun> back = RunRecord::Read(RunRecord::Write({played, QString(), 0}));
            QVERIFY(back);
            // A reference into the optional: later calls change the game held by back, which must
            // live as long as kept is used.
            Game &kept = back->game;
            QVERIFY(Rules::Undo(played));
            QVERIFY(Rules::Undo(kept));
            QVERIFY(kept == played);
            // Both games draw in step and are compared after each draw, so a random state that was
            // not restored shows at the first puzzle that differs.
            for (int i = 0; i < 5; ++i) {
                Rules::BeginPuzzle(played, true);
                Rules::BeginPuzzle(kept, true);
                QCOMPARE(kept.RowTargets, played.RowTargets);
                QCOMPARE(kept.ColTargets, played.ColTargets);
                QVERIFY(kept.Solution == played.Solution);
            }
            QVERIFY(kept == played);
        }
    }

    // The history at its limit comes back whole; one more position than it keeps was not ours.
    void historyAtItsLimit()
    {
        Game game = RunAfter(QStringLiteral("size9 new")).game;
        // Walks the 81 cells row by row: i = 10 toggles column 2, row 2, and i = 81 would be back
        // at column 1, row 1. The 20 toggles beyond the limit make the history drop positions,
        // which the size check below confirms.
        for (std::size_t i = 0; i < History::Limit + 20; ++i)
            Rules::ToggleCell(game, 1 + int(i % 9), 1 + int(i / 9 % 9));
        QCOMPARE(game.Moves.Earlier().size(), History::Limit);
        const QString text = RunRecord::Write({game, QString(), 0});
        const std::optional<KeptRun> back = RunRecord::Read(text);
        QVERIFY(back && back->game == game);

        // The JSON getters hand out copies, so the changed list is put back into the game and the
        // game into the record before the text is written.
        QJsonObject record = QJsonDocument::fromJson(text.toUtf8()).object();
        QJsonObject kept = record[QStringLiteral("game")].toObject();
        QJsonArray redo;
        // The added position is a copy of one that was just accepted, so its content is in order.
        // What is wrong is the sum: Limit entries in undo and one in redo.
        redo.append(kept[QStringLiteral("undo")].toArray().first());
        kept[QStringLiteral("redo")] = redo;
        record[QStringLiteral("game")] = kept;
        QVERIFY(!RunRecord::Read(QString::fromUtf8(QJsonDocument(record).toJson())));
    }

    void refused_data()
    {
        QTest::addColumn<QString>("text");
        const QString good = RunRecord::Write(RunAfter(QStringLiteral("size5 new t11 t22 u check"), QStringLiteral("Bo")));
        // The unchanged text has to be accepted first; otherwise the truncated rows could be
        // refused for a reason that has nothing to do with the cut.
        QVERIFY(RunRecord::Read(good));

        QTest::newRow("empty") << QString();
        QTest::newRow("blanks") << QStringLiteral("  \n");
        for (const double part : {0.1, 0.5, 0.9, 0.99})
            QTest::addRow("truncated to %d %%", int(part * 100)) << good.left(int(good.size() * part));
        QTest::newRow("truncated by one character") << good.chopped(1);
        QTest::newRow("text that is not ours") << QStringLiteral("Rundfang");
        QTest::newRow("JSON that is not ours") << QStringLiteral("{\"theme\":\"dark\",\"volume\":3}");
        QTest::newRow("an array") << QStringLiteral("[1,2,3]");
        QTest::newRow("another format's name")
            << Changed([](QJsonObject &record, QJsonObject &) { record[QStringLiteral("format")] = "rundfang-settings"; });
        QTest::newRow("the next version")
            << Changed([](QJsonObject &record, QJsonObject &) { record[QStringLiteral("version")] = RunRecord::Version + 1; });
        QTest::newRow("version 0")
            << Changed([](QJsonObject &record, QJsonObject &) { record[QStringLiteral("version")] = 0; });
        QTest::newRow("version as text")
            << Changed([](QJsonObject &record, QJsonObject &) { record[QStringLiteral("version")] = "1"; });
        // All required keys are present here. One key too many is enough for a refusal, just as
        // one missing is in the rows below.
        QTest::newRow("a key unknown to us")
            << Changed([](QJsonObject &record, QJsonObject &) { record[QStringLiteral("colour")] = "red"; });
        // The local game is emptied too, because Changed would otherwise write it back under the
        // key just removed.
        QTest::newRow("no game")
            << Changed([](QJsonObject &record, QJsonObject &game) { record.remove(QStringLiteral("game")); game = {}; });
        QTest::newRow("no name") << Changed([](QJsonObject &record, QJsonObject &) { record.remove(QStringLiteral("name")); });
        QTest::newRow("a name that is a number")
            << Changed([](QJsonObject &record, QJsonObject &) { record[QStringLiteral("name")] = 7; });
        QTest::newRow("a settings page beyond the printer's")
            << Changed([](QJsonObject &record, QJsonObject &) { record[QStringLiteral("settingsPage")] = 2; });
        QTest::newRow("a game key missing")
            << Changed([](QJsonObject &, QJsonObject &game) { game.remove(QStringLiteral("random")); });

        // Sizes 2 and 10 lie just outside the two ends of the range. The next two rows have a
        // value that is not a whole number and one that is not a number at all.
        QTest::newRow("size 2") << WithGameValue("n", 2);
        QTest::newRow("size 10") << WithGameValue("n", 10);
        QTest::newRow("size 5.5") << WithGameValue("n", 5.5);
        QTest::newRow("size as text") << WithGameValue("n", "5");
        // The grids are those of size 5: another size that is in range does not fit them.
        QTest::newRow("a size the grids do not have") << WithGameValue("n", 6);
        QTest::newRow("game state 4") << WithGameValue("gameState", 4);
        QTest::newRow("game state -1") << WithGameValue("gameState", -1);
        QTest::newRow("puzzle state idle") << WithGameValue("puzzleState", 0);
        QTest::newRow("a flag that is a number") << WithGameValue("solutionVisible", 1);

        // Target lists have nine entries at any net size; those beyond N are zero. At size 5 the
        // last four must therefore be 0.
        const auto targets = [](std::initializer_list<int> entries) {
            QJsonArray list;
            for (int entry : entries)
                list.append(entry);
            return list;
        };
        // The third entry is 6, but a line of a size 5 net has only five cells.
        QTest::newRow("a target above N") << WithGameValue("rowTargets", targets({1, 2, 6, 1, 0, 0, 0, 0, 0}));
        // The seventh entry is 1, although the net ends at the fifth.
        QTest::newRow("a target beyond the net") << WithGameValue("colTargets", targets({1, 2, 1, 1, 0, 0, 1, 0, 0}));
        QTest::newRow("a negative target") << WithGameValue("colTargets", targets({1, 2, -1, 1, 0, 0, 0, 0, 0}));
        QTest::newRow("eight targets") << WithGameValue("rowTargets", targets({1, 2, 1, 1, 0, 0, 0, 0}));

        // A size 5 board is written as seven rows of seven, the net and its outer ring, separated
        // by slashes. The X in the third row is no cell code, while the shape is right.
        QTest::newRow("an unknown cell code on the board")
            << WithGameValue("board", "FFFFFFF/FTFFFFF/FFXFFFF/FFFFFFF/FFFFFFF/FFFFFFF/FFFFFFF");
        QTest::newRow("a lower-case cell code") << WithGameValue("solution", "tFFFF/FFFFF/FFFFF/FFFFF/FFFFF");
        // The second row has six characters where seven are needed; the number of rows is right.
        QTest::newRow("a board row short") << WithGameValue("board", "FFFFFFF/FTFFFF/FFFFFFF/FFFFFFF/FFFFFFF/FFFFFFF/FFFFFFF");
        // Six rows of six are a well-formed board, but for N = 4, and the game still says 5.
        QTest::newRow("a board of size 4") << WithGameValue("board", "FFFFFF/FFFFFF/FFFFFF/FFFFFF/FFFFFF/FFFFFF");
        // The matrix is nine by nine whatever the net size, so the shape fits and only the leading
        // 2 is wrong.
        QTest::newRow("a solution matrix with a 2")
            << WithGameValue("matrix", "200000000/000000000/000000000/000000000/000000000/000000000/000000000/000000000/000000000");
        // History cells are five rows of five, without the board's outer ring. The change is made
        // from the inside out, position, list, game, because each level is a copy.
        QTest::newRow("an unknown cell code in the history")
            << Changed([](QJsonObject &, QJsonObject &game) {
                   QJsonArray undo = game[QStringLiteral("undo")].toArray();
                   QJsonObject position = undo.first().toObject();
                   position[QStringLiteral("cells")] = "FFFFF/F?FFF/FFFFF/FFFFF/FFFFF";
                   undo[0] = position;
                   game[QStringLiteral("undo")] = undo;
               });
        // Spoils redo where the row before spoiled undo, so both lists are shown to be checked.
        QTest::newRow("a history entry of another size")
            << Changed([](QJsonObject &, QJsonObject &game) {
                   QJsonArray redo = game[QStringLiteral("redo")].toArray();
                   QJsonObject position = redo.first().toObject();
                   position[QStringLiteral("cells")] = "FFF/FFF/FFF";
                   redo[0] = position;
                   game[QStringLiteral("redo")] = redo;
               });

        // Builds one triple per net size, with zeros except at size 5. The parameters are doubles
        // because the rows need 1.5 and 4294967296, which an int cannot hold.
        const auto statistics = [](double given, double solved, double seen) {
            QJsonArray sizes;
            for (int n = MinNetSize; n <= MaxNetSize; ++n)
                sizes.append(QJsonArray {n == 5 ? given : 0, n == 5 ? solved : 0, n == 5 ? seen : 0});
            return sizes;
        };
        QTest::newRow("a negative counter") << WithGameValue("statistics", statistics(3, -1, 0));
        QTest::newRow("a counter beyond 32 bits") << WithGameValue("statistics", statistics(3, 1, 4294967296.0));
        QTest::newRow("a counter that is a fraction") << WithGameValue("statistics", statistics(3, 1.5, 0));
        QTest::newRow("statistics for six sizes")
            << Changed([](QJsonObject &, QJsonObject &game) {
                   QJsonArray sizes = game[QStringLiteral("statistics")].toArray();
                   sizes.removeLast();
                   game[QStringLiteral("statistics")] = sizes;
               });
        QTest::newRow("a negative random state") << WithGameValue("random", -1);
        // 4294967296 is 2 to the 32nd, one more than an unsigned 32-bit number can hold.
        QTest::newRow("a random state beyond 32 bits") << WithGameValue("random", 4294967296.0);
    }
    void refused()
    {
        QFETCH(QString, text);
        QVERIFY(!RunRecord::Read(text));
    }
};

// Runs without a GUI application, since nothing here draws. The moc file is included below because
// the class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TestRunRecord)
#include "tst_runrecord.moc"
