// Keeping the run, as the browser does, with a store of the test's own in place of the page's: a
// kept run comes back into the windows as it stood, a refused one leaves a fresh start and is
// replaced, every change is written, and the close question answered Ja forgets the run.
#include "support/gamefixture.h"
#include "support/modalanswers.h"

#include "core/runrecord.h"
#include "game/runkeeper.h"
#include "platform/browser.h"

#include <QTabWidget>
#include <QTimer>

namespace {

// The storage of one browser profile, in memory.
struct MemoryStore
{
    std::optional<QString> text;
    int writes = 0;
    bool forgotten = false;

    RunStorage Storage()
    {
        return {[this] { return text; },
                [this](const QString &run) {
                    text = run;
                    ++writes;
                },
                [this] {
                    text.reset();
                    forgotten = true;
                }};
    }

    // The run the store holds, read as the next start reads it.
    std::optional<KeptRun> Kept() const { return text ? RunRecord::Read(*text) : std::nullopt; }
};

// A run of size 6 in the middle of a puzzle, a ball taken back, with statistics, a name and the
// printer's page.
KeptRun HalfPlayed()
{
    KeptRun run;
    Rules::SetSize(run.game, 4);
    Rules::BeginPuzzle(run.game, true);
    Rules::ToggleSolution(run.game);
    Rules::SetSize(run.game, 6);
    Rules::BeginPuzzle(run.game, true);
    Rules::ToggleCell(run.game, 1, 1);
    Rules::ToggleCell(run.game, 2, 3);
    Rules::Undo(run.game);
    run.playerName = QStringLiteral("Åse");
    run.settingsPage = 1;
    return run;
}

int SettingsPage()
{
    return fmIndstil->TabbedNotebook1->currentIndex();
}

} // namespace

class TestKeeping : public QObject
{
    Q_OBJECT

private slots:
    void keptRunComesBack()
    {
        GameFixture game;
        const KeptRun kept = HalfPlayed();
        MemoryStore store;
        store.text = RunRecord::Write(kept);
        QVERIFY(fmSplash && fmSplash->isVisible());
        QVERIFY(KeepRun(store.Storage()));
        QVERIFY(Shown() == kept.game);
        QCOMPARE(PlayerName, kept.playerName);
        QCOMPARE(SettingsPage(), 1);
        QVERIFY2(!fmSplash->isVisible(), "a run that comes back goes on without the splash");
        QVERIFY(!QApplication::activeModalWidget());
        // The board shows the kept game: the ball that stayed, and the one taken back can come again.
        QCOMPARE(game.Board().left(6), QStringLiteral("TFFFFF"));
        QVERIFY(Command("acGentag")->isEnabled());
        Trigger("acGentag");
        QCOMPARE(Notation::Inner(Shown().Board).mid(2 * 7 + 1, 1), QStringLiteral("T"));
        QVERIFY(store.Kept() && store.Kept()->game == Shown());
    }

    void refusedEntryStartsAfresh_data()
    {
        QTest::addColumn<std::optional<QString>>("entry");
        QTest::newRow("none") << std::optional<QString>();
        QTest::newRow("empty") << std::optional<QString>(QString());
        const QString good = RunRecord::Write(HalfPlayed());
        QTest::newRow("truncated") << std::optional<QString>(good.left(good.size() / 2));
        QString otherVersion = good;
        otherVersion.replace(QStringLiteral("\"version\":1"), QStringLiteral("\"version\":99"));
        QVERIFY(otherVersion != good);
        QTest::newRow("another version") << std::optional<QString>(otherVersion);
        QTest::newRow("not ours") << std::optional<QString>(QStringLiteral("{\"score\":12}"));
    }
    void refusedEntryStartsAfresh()
    {
        QFETCH(std::optional<QString>, entry);
        GameFixture game;
        const Game fresh = Shown();
        MemoryStore store;
        store.text = entry;
        QVERIFY(!KeepRun(store.Storage()));
        QVERIFY(Shown() == fresh);
        QVERIFY(PlayerName.isEmpty());
        QCOMPARE(SettingsPage(), 0);
        QVERIFY2(fmSplash->isVisible(), "a fresh start shows the splash as a first visit does");
        // Replaced at once, so it is not refused again at the next start.
        QVERIFY(store.Kept());
        QVERIFY(store.Kept()->game == fresh);
    }

    // Every change the player makes is in the store when it has been made.
    void everyChangeIsWritten()
    {
        GameFixture game;
        game.ShowActive();
        MemoryStore store;
        KeepRun(store.Storage());
        const auto keptNow = [&store] { return store.Kept() && store.Kept()->game == Shown(); };

        Trigger("acBegynd");
        QVERIFY(keptNow());
        QCOMPARE(store.Kept()->game.SizeStats[3].Given, 1);
        game.Click(1, 1);
        QVERIFY(keptNow());
        game.Click(2, 2);
        Trigger("acFortryd");
        QVERIFY(keptNow());
        QVERIFY(store.Kept()->game.Moves.CanRedo());
        Trigger("acVis");
        QVERIFY(keptNow());
        QCOMPARE(store.Kept()->game.SizeStats[3].Seen, 1);
        Trigger("acCheck");
        QVERIFY(keptNow());

        ModalAnswers answers;
        answers.Then(Answer::Click(QStringLiteral("Ja")))
            .Then(Answer::Steps({Answer::Type(QStringLiteral("sesize"), QStringLiteral("7")),
                                 Answer::Click(QStringLiteral("OK"))}));
        Trigger("acIndstil");
        answers.Settle();
        QVERIFY(!answers.Unanswered());
        QCOMPARE(Shown().N, 7);
        QVERIFY(keptNow());

        fmIndstil->TabbedNotebook1->setCurrentIndex(1);
        QCOMPARE(store.Kept()->settingsPage, 1);

        ModalAnswers naming;
        naming.Then(Answer::EnterName(QStringLiteral("Bo Ærø")));
        QVERIFY(naming.Await<bool>([](auto reply) { AskPlayerName(fmBraet, reply); }));
        QCOMPARE(store.Kept()->playerName, QStringLiteral("Bo Ærø"));

        // Nothing that changes nothing is written again.
        const int writes = store.writes;
        Trigger("acCheck");
        QCOMPARE(store.writes, writes);
    }

    // The close question answered Ja ends the run and forgets it; Nej keeps it.
    void closingForgetsTheRun()
    {
        GameFixture game;
        game.ShowActive();
        MemoryStore store;
        KeepRun(store.Storage());
        Trigger("acBegynd");
        game.Click(1, 1);

        ModalAnswers no;
        no.Then(Answer::Click(QStringLiteral("Nej")));
        Trigger("acAfslut");
        no.Settle();
        QVERIFY(!store.forgotten);
        QVERIFY(store.Kept() && store.Kept()->game == Shown());

        // The window closes for good only inside the application's event loop, as in the page.
        ModalAnswers yes;
        yes.Then(Answer::Click(QStringLiteral("Ja")));
        QTimer::singleShot(0, [&yes] {
            Trigger("acAfslut");
            yes.Settle();
        });
        QTimer watchdog;
        watchdog.setSingleShot(true);
        connect(&watchdog, &QTimer::timeout, qApp, [] {
            qWarning("the main window did not close");
            QCoreApplication::quit();
        });
        watchdog.start(20000);
        QCoreApplication::exec();
        QVERIFY(watchdog.isActive());
        QVERIFY(!game.window->isVisible());
        QVERIFY(store.forgotten);
        QVERIFY(!store.text);
        // Nothing more is written once the run has ended.
        Browser::RunChanged();
        QVERIFY(!store.text);
    }
};

QTEST_MAIN(TestKeeping)
#include "tst_keeping.moc"
