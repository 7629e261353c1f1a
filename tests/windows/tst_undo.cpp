// Undo and redo in the main window: the keys as the window system delivers them, what an undo does
// to the marks, a shown solution, the design button and the statistics, and the keys kept from the
// window while a question is open. The rule itself is tested in tests/core/tst_history.cpp.
#include "support/gamefixture.h"
#include "support/modalanswers.h"

#include "platform/picturebutton.h"

#include <QWindow>

namespace {

enum class Start { Playing, PlayingOwn, NothingToTakeBack, Solved };

} // namespace

// The counters of one size as a failed comparison shows them; found by argument lookup.
static char *toString(const SizeStat &stat)
{
    return QTest::toString(QStringLiteral("given %1, solved %2, seen %3").arg(stat.Given).arg(stat.Solved).arg(stat.Seen));
}

Q_DECLARE_METATYPE(Start)

class TestUndo : public QObject
{
    Q_OBJECT

    std::unique_ptr<GameFixture> game;

    // A key through the window system to the main window, as the player's keyboard sends it: to
    // the focused control first, and not at all while a modal window blocks the main window.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        QTest::keyClick(game->window->windowHandle(), key, modifiers);
    }

private slots:
    void init()
    {
        game = std::make_unique<GameFixture>();
        game->ShowActive();
    }
    void cleanup() { game.reset(); }

    // From "TFF/FFF/FFF" with one toggle to take back and one to do again.
    void keys_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("board");
        const int ctrl = Qt::ControlModifier;
        const int ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
        const QString undone = QStringLiteral("FFF/FFF/FFF");
        const QString redone = QStringLiteral("TFF/FTF/FFF");
        const QString unchanged = QStringLiteral("TFF/FFF/FFF");
        for (const QString &focus : {QStringLiteral("board"), QStringLiteral("tool button")}) {
            const QByteArray on = focus.toUtf8();
            QTest::addRow("%s: Ctrl+Z undoes", on.data()) << focus << int(Qt::Key_Z) << ctrl << undone;
            QTest::addRow("%s: Ctrl+Y redoes", on.data()) << focus << int(Qt::Key_Y) << ctrl << redone;
            QTest::addRow("%s: Ctrl+Shift+Z redoes", on.data()) << focus << int(Qt::Key_Z) << ctrlShift << redone;
        }
        QTest::newRow("board: Z alone") << "board" << int(Qt::Key_Z) << 0 << unchanged;
        QTest::newRow("board: Shift+Z") << "board" << int(Qt::Key_Z) << int(Qt::ShiftModifier) << unchanged;
        QTest::newRow("board: Alt+Z") << "board" << int(Qt::Key_Z) << int(Qt::AltModifier) << unchanged;
        QTest::newRow("board: Ctrl+Alt+Z") << "board" << int(Qt::Key_Z) << int(Qt::ControlModifier | Qt::AltModifier)
                                           << unchanged;
        QTest::newRow("board: Y alone") << "board" << int(Qt::Key_Y) << 0 << unchanged;
        QTest::newRow("board: Ctrl+Shift+Y") << "board" << int(Qt::Key_Y) << ctrlShift << unchanged;
    }

    void keys()
    {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, board);
        TfmBraet &w = *game->window;
        Apply(Rules::BeginPuzzle, true);
        game->Click(1, 1);
        game->Click(2, 2);
        Trigger("acFortryd");
        QCOMPARE(game->Board(), QStringLiteral("TFF/FFF/FFF"));
        QWidget *target = focus == QLatin1String("board") ? static_cast<QWidget *>(BoardGrid()) : Button("bbCheck");
        target->setFocus();
        QCOMPARE(w.focusWidget(), target);
        // The keyboard cursor stays where the arrows put it.
        QTest::keyClick(BoardGrid(), Qt::Key_Down);
        const QPoint cursor = BoardGrid()->CursorCell();
        QCOMPARE(cursor, QPoint(1, 1));

        Key(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(game->Board(), board);
        QCOMPARE(BoardGrid()->CursorCell(), cursor);
        QCOMPARE(Shown().GameState, gsPlaying);
    }

    // For the marks and a shown solution an undo or a redo is a click; it counts nothing. With
    // nothing to take back, the keys leave everything as it is, a solved board above all.
    void undoActsAsAClick_data()
    {
        QTest::addColumn<Start>("start");
        QTest::addColumn<bool>("redo");
        QTest::addColumn<QString>("board");
        QTest::newRow("playing: undo") << Start::Playing << false << "TFF/FFF/FFF";
        QTest::newRow("playing: redo") << Start::Playing << true << "TFF/FTF/FFF";
        QTest::newRow("playing own: undo") << Start::PlayingOwn << false << "TFF/FFF/FFF";
        QTest::newRow("playing own: redo") << Start::PlayingOwn << true << "TFF/FTF/FFF";
        QTest::newRow("nothing to take back") << Start::NothingToTakeBack << false << "FFF/FFF/FFF";
        QTest::newRow("nothing to do again") << Start::NothingToTakeBack << true << "FFF/FFF/FFF";
        QTest::newRow("solved: nothing to take back") << Start::Solved << false << "FVV/FFV/VVF";
        QTest::newRow("solved: nothing to do again") << Start::Solved << true << "FVV/FFV/VVF";
    }

    void undoActsAsAClick()
    {
        QFETCH(Start, start);
        QFETCH(bool, redo);
        QFETCH(QString, board);
        TfmBraet &w = *game->window;
        BoardGrid()->setFocus();
        switch (start) {
        case Start::Playing:
            Apply(Rules::BeginPuzzle, true);    // targets 212|122
            break;
        case Start::PlayingOwn:
            Apply(Rules::BeginDesign);
            for (const QPoint cell : {QPoint(2, 1), QPoint(3, 1), QPoint(3, 2), QPoint(1, 3), QPoint(2, 3)})
                game->Click(cell.x(), cell.y());
            Trigger("acOK");
            break;
        case Start::NothingToTakeBack:
            Apply(Rules::BeginPuzzle, true);
            break;
        case Start::Solved:
            Apply(Rules::BeginPuzzle, true);
            for (const QPoint cell : {QPoint(2, 1), QPoint(3, 1), QPoint(3, 2), QPoint(1, 3), QPoint(2, 3)})
                game->Click(cell.x(), cell.y());
            Trigger("acCheck");
            QCOMPARE(Shown().GameState, gsIdle);
            break;
        }
        const TGameState state = Shown().GameState;
        if (start == Start::Playing || start == Start::PlayingOwn) {
            game->Click(1, 1);
            game->Click(2, 2);
            if (redo)
                Key(Qt::Key_Z, Qt::ControlModifier);
        }
        Trigger("acCheck");
        SetBoardCell(4, 1, CellCode::Satisfied);   // a mark on every board, to be cleared or kept
        Trigger("acVis");
        const QString marks = game->Marks();
        const bool shown = SolutionGrid()->isVisibleTo(&w);
        QVERIFY(start == Start::Solved || (marks != QLatin1String("...|...") && shown));
        const QString solution = game->Solution();
        SizeStat stats[MaxNetSize + 1];
        std::copy(std::begin(Shown().SizeStats), std::end(Shown().SizeStats), std::begin(stats));
        const bool seen = Shown().SolutionSeen;

        Key(redo ? Qt::Key_Y : Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(game->Board(), board);
        const bool acts = start == Start::Playing || start == Start::PlayingOwn;
        QCOMPARE(game->Marks(), acts ? QStringLiteral("...|...") : marks);
        QCOMPARE(SolutionGrid()->isVisibleTo(&w), acts ? false : shown);
        QCOMPARE(Shown().GameState, state);
        QCOMPARE(game->Solution(), solution);
        QCOMPARE(Shown().SolutionSeen, seen);
        for (int n = MinNetSize; n <= MaxNetSize; ++n)
            QCOMPARE(Shown().SizeStats[n], stats[n]);
    }

    // While designing, the design button stays shown and is enabled exactly while a ball lies on
    // the board, the targets following the balls back; Enter hands over what the undo left.
    void designButtonFollowsTheBalls()
    {
        Apply(Rules::BeginDesign);
        BoardGrid()->setFocus();
        game->Click(2, 2);
        game->Click(3, 1);
        QVERIFY(Button("bbOK")->isVisible() && Button("bbOK")->isEnabled());
        Key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Notation::Targets(Shown()), QStringLiteral("010|010"));
        QVERIFY(Button("bbOK")->isVisible() && Button("bbOK")->isEnabled());
        Key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Notation::Targets(Shown()), QStringLiteral("000|000"));
        QVERIFY(Button("bbOK")->isVisible() && !Button("bbOK")->isEnabled());
        Key(Qt::Key_Return, Qt::NoModifier);        // an empty design is not handed over
        QCOMPARE(Shown().GameState, gsDesigning);
        Key(Qt::Key_Y, Qt::ControlModifier);
        QVERIFY(Button("bbOK")->isVisible() && Button("bbOK")->isEnabled());
        QCOMPARE(Notation::Targets(Shown()), QStringLiteral("010|010"));
        game->Click(2, 2);
        QVERIFY(!Button("bbOK")->isEnabled());
        Key(Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(Button("bbOK")->isEnabled());

        Key(Qt::Key_Return, Qt::NoModifier);
        QCOMPARE(Shown().GameState, gsPlayingOwn);
        QVERIFY(!Button("bbOK")->isVisible());
        QCOMPARE(game->Solution(), QStringLiteral("FFF/FTF/FFF"));
        // The design's moves are not the own puzzle's.
        Key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(game->Board(), QStringLiteral("FFF/FFF/FFF"));
        QCOMPARE(Notation::Targets(Shown()), QStringLiteral("010|010"));
        QVERIFY(!Button("bbOK")->isVisible());
    }

    // A question blocks the main window: undo and redo sent to it, or pressed in the question,
    // do nothing; once it is answered they work again.
    void keysWaitWhileAQuestionIsOpen()
    {
        Apply(Rules::BeginPuzzle, true);
        BoardGrid()->setFocus();
        game->Click(1, 1);
        game->Click(2, 2);
        Key(Qt::Key_Z, Qt::ControlModifier);
        QString during;
        ModalAnswers answers;
        answers.Then([this, &during](QWidget *dialog) {
            Key(Qt::Key_Z, Qt::ControlModifier);
            Key(Qt::Key_Y, Qt::ControlModifier);
            Key(Qt::Key_Y, Qt::ControlModifier);
            QTest::keyClick(dialog, Qt::Key_Z, Qt::ControlModifier);
            QTest::keyClick(dialog, Qt::Key_Z, Qt::ControlModifier);
            during = game->Board();
            Answer::Click(QStringLiteral("Nej"))(dialog);
        });
        Trigger("acBegynd");
        answers.Settle();
        QCOMPARE(answers.Answered(), 1);
        QCOMPARE(during, QStringLiteral("TFF/FFF/FFF"));
        QCOMPARE(game->Board(), QStringLiteral("TFF/FFF/FFF"));
        Key(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(game->Board(), QStringLiteral("TFF/FTF/FFF"));
    }
};

QTEST_MAIN(TestUndo)
#include "tst_undo.moc"
