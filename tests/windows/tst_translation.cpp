// The interface in both languages on the real windows: English through the catalogue, and Danish,
// the language the texts are written in, unchanged after a switch back from English.
#include "support/gamefixture.h"
#include "support/modalanswers.h"

#include "core/statreport.h"
#include "dialogs/Visstat.h"
#include "platform/picturebutton.h"
#include "platform/translation.h"

#include <QAbstractButton>
#include <QPlainTextEdit>

Q_DECLARE_METATYPE(Language)

namespace {

// The column of each counter of a report line ("  3 x 3         0            0             0").
QList<int> CounterColumns(const QString &line)
{
    QList<int> columns;
    for (int i = 7; i < line.size(); ++i) {
        if (line[i] != u' ' && (i == 0 || line[i - 1] == u' '))
            columns << i;
    }
    return columns;
}

// The middle column of each word of a heading line, rounded down; a word at the line's start
// (the size column's head) left out.
QList<int> WordMiddles(const QString &line)
{
    QList<int> middles;
    int start = -1;
    for (int i = 0; i <= line.size(); ++i) {
        const bool letter = i < line.size() && line[i] != u' ';
        if (letter && start < 0)
            start = i;
        if (!letter && start >= 0) {
            if (start > 0)
                middles << (start + i - 1) / 2;
            start = -1;
        }
    }
    return middles;
}

} // namespace

class TestTranslation : public QObject
{
    Q_OBJECT

private slots:
    void cleanupTestCase() { InstallTranslation(*QCoreApplication::instance(), Language::Danish); }

    // English first: the Danish row then shows that switching back leaves no English behind.
    void interface_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QStringList>("toolTips");
        QTest::addColumn<QStringList>("question");      // text, then the captions of its buttons
        QTest::addColumn<QString>("no");
        QTest::addColumn<QStringList>("statistics");    // title, the two heading lines, the total's label
        QTest::addColumn<int>("centredHeading");        // the heading line whose words stand over the counters
        QTest::addColumn<QStringList>("board");         // accessible names: grid, a ball, a row's mark
        QTest::addColumn<QStringList>("help");          // its resource and window title

        QTest::newRow("English")
            << Language::English
            << QStringList {"Start puzzle", "Restart puzzle", "Make a puzzle", "Check solution", "Show solution",
                            "Print puzzle", "Settings", "Player statistics", "Help & About Rundfang",
                            "Close Rundfang"}
            << QStringList {"New puzzle?", "&Yes", "&No"} << "No"
            << QStringList {"Game statistics", "Size         Puzzles      Puzzles       Puzzles",
                            "              given       solved         seen", "  Total"}
            << 0
            << QStringList {"Game board", "Row 1, column 2: ball", "Row 1: not satisfied"}
            << QStringList {":/help/rundfang_en.html", "Rundfang - Instructions"};
        QTest::newRow("Danish")
            << Language::Danish
            << QStringList {"Start opgave", "Genstart opgave", "Lav opgave", "Check løsning", "Vis løsning",
                            "Udskriv opgave", "Indstillinger", "Spiller-statistik", "Hjælp & Om Rundfang",
                            "Luk Rundfang"}
            << QStringList {"Ny opgave?", "&Ja", "&Nej"} << "Nej"
            << QStringList {"Spil statistik", "Størrelse   Antal givne  Antal løste   Antal sete",
                            "             opgaver      opgaver       opgaver", "  Total"}
            << 1
            << QStringList {"Spillebræt", "Række 1, søjle 2: kugle", "Række 1: ikke opfyldt"}
            << QStringList {":/help/rundfang.html", "Rundfang - Vejledning"};
    }

    void interface()
    {
        QFETCH(Language, language);
        QFETCH(QStringList, toolTips);
        QFETCH(QStringList, question);
        QFETCH(QString, no);
        QFETCH(QStringList, statistics);
        QFETCH(int, centredHeading);
        QFETCH(QStringList, board);
        QFETCH(QStringList, help);

        QVERIFY(InstallTranslation(*QCoreApplication::instance(), language));
        QCOMPARE(CurrentLanguage(), language);
        // The windows take their texts when they are made, as at start-up.
        GameFixture game;

        const QList<PictureButton *> tools {Button("bbBegynd"), Button("bbBegyndIgen"), Button("bbLavOpgave"), Button("bbCheck"), Button("bbVis"),
                                            Button("bbPrint"), Button("bbIndstil"), Button("bbStatistik"), Button("bbHelp"), Button("bbAfslut")};
        QStringList seenTips;
        for (const PictureButton *button : tools)
            seenTips << button->toolTip();
        QCOMPARE(seenTips, toolTips);

        Apply(Rules::BeginPuzzle, true);
        game.SetBoard(QStringLiteral("FTT/FFT/TTF"));
        QStringList asked;
        {
            ModalAnswers answers;
            answers.Then([&asked, no](QWidget *dialog) {
                asked << MessageOf(dialog);
                for (const QAbstractButton *button : dialog->findChildren<QAbstractButton *>())
                    asked << button->text();
                Answer::Click(no)(dialog);
            });
            Trigger("acBegynd");
            answers.Settle();
            QVERIFY(!answers.Unanswered());
        }
        QCOMPARE(asked, question);
        QCOMPARE(Shown().GameState, gsPlaying);     // the translated No still declines

        QCOMPARE(BoardGrid()->accessibleName(), board[0]);
        QCOMPARE(BoardGrid()->CellDescription(2, 1), board[1]);
        QCOMPARE(BoardGrid()->CellDescription(4, 1), board[2]);

        QString title;
        QStringList lines;
        {
            ModalAnswers answers;
            answers.Then([&title, &lines](QWidget *dialog) {
                title = dialog->windowTitle();
                lines = fmStatistik->meStat->toPlainText().split(u'\n');
                dialog->close();
            });
            Trigger("acStatistik");
            answers.Settle();
            QVERIFY(!answers.Unanswered());
        }
        QCOMPARE(lines.size(), 12);
        QCOMPARE(title, statistics[0]);
        QCOMPARE(lines[0], statistics[1]);
        QCOMPARE(lines[1], statistics[2]);
        QVERIFY(lines[11].startsWith(statistics[3] + QStringLiteral("         ")));
        QCOMPARE(lines[3], QStringLiteral("  3 x 3         1            0             0"));
        QCOMPARE(WordMiddles(lines[centredHeading]), CounterColumns(lines[3]));

        QCOMPARE(HelpViewer::ContentResource(QStringLiteral("RUNDFANG.HLP")), help[0]);
        HelpWindow helpWindow;
        QCOMPARE(helpWindow.windowTitle(), help[1]);
    }
};

QTEST_MAIN(TestTranslation)
#include "tst_translation.moc"
