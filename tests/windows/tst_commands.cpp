// The tool bar commands over the four game states, with their questions answered Ja and Nej.
#include "support/gamefixture.h"
#include "support/modalanswers.h"

#include "dialogs/Indstil.h"
#include "dialogs/Visstat.h"
#include "platform/picturebutton.h"

#include <QAction>
#include <QDialog>
#include <QLabel>

namespace {

enum class Start { Idle, IdleSolved, Playing, Designing, PlayingOwn, IdleOwnSolved };

} // namespace

Q_DECLARE_METATYPE(Start)

class TestCommands : public QObject
{
    Q_OBJECT

    std::unique_ptr<GameFixture> game;

    void Prepare(Start start)
    {
        switch (start) {
        case Start::Idle:
            break;
        case Start::IdleSolved:
            Apply(Rules::BeginPuzzle, true);
            game->SetBoard(QStringLiteral("FTT/FFT/TTF"));
            Trigger("acCheck");
            break;
        case Start::Playing:
            Apply(Rules::BeginPuzzle, true);
            game->Click(1, 1);
            break;
        case Start::Designing:
            Apply(Rules::BeginDesign);
            game->Click(1, 1);
            break;
        case Start::PlayingOwn:
            Apply(Rules::BeginDesign);
            game->Click(1, 1);
            game->Click(2, 2);
            Trigger("acOK");
            game->Click(1, 1);      // rows 1 and 3 and columns 1 and 3 now hold their targets
            break;
        case Start::IdleOwnSolved:
            Apply(Rules::BeginDesign);
            game->Click(1, 1);
            game->Click(1, 3);
            Trigger("acOK");
            game->SetBoard(QStringLiteral("TFF/FFF/TFF"));
            Trigger("acCheck");
            break;
        }
    }

    // Leaves a dialog open over the shown window, during a puzzle: a command's question, the
    // settings, the name prompt over the statistics, the help, or the close question. "directly":
    // the command triggered as its keys trigger it rather than through its button.
    void OpenDialog(const QString &open)
    {
        TfmBraet &w = *game->window;
        game->ShowActive();
        Prepare(Start::Playing);
        if (open == QLatin1String("question"))
            Button("bbBegynd")->click();
        else if (open == QLatin1String("question, directly"))
            Trigger("acBegynd");
        else if (open == QLatin1String("settings")) {
            Apply(Rules::AbandonPuzzle);    // as the question's Ja leaves it, so the settings open at once
            Trigger("acIndstil");
        }
        else if (open == QLatin1String("name prompt over the statistics")) {
            Button("bbStatistik")->click();
            fmStatistik->BitBtn1->click();
        } else if (open == QLatin1String("help"))
            Command("Vejledning1")->trigger();
        else if (open == QLatin1String("close question"))
            w.close();
        QVERIFY(QApplication::activeModalWidget());
    }

    static void AddOpenDialogRows()
    {
        QTest::addColumn<QString>("open");
        for (const char *open : {"question", "question, directly", "settings", "name prompt over the statistics",
                                 "help", "close question"})
            QTest::newRow(open) << QString::fromLatin1(open);
    }

private slots:
    void init() { game = std::make_unique<GameFixture>(); }
    void cleanup() { game.reset(); }

    void commandTable_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<Start>("start");
        QTest::addColumn<QString>("answer");        // the button pressed, or empty when nothing may be asked
        QTest::addColumn<QString>("question");
        QTest::addColumn<int>("state");             // the state afterwards
        QTest::addColumn<int>("given");             // Given of size 3 afterwards
        QTest::addColumn<QString>("board");         // the board afterwards; "same" for unchanged
        QTest::addColumn<QString>("marks");         // row and column marks afterwards; empty: not looked at

        const QString none;
        QTest::newRow("new, idle") << "new" << Start::Idle << none << none << int(gsPlaying) << 1 << "FFF/FFF/FFF" << "";
        QTest::newRow("new, playing, Ja") << "new" << Start::Playing << "Ja" << "Ny opgave?" << int(gsPlaying) << 2 << "FFF/FFF/FFF" << "";
        QTest::newRow("new, playing, Nej") << "new" << Start::Playing << "Nej" << "Ny opgave?" << int(gsPlaying) << 1 << "same" << "";
        // The question's close box counts as its Nej, the settings' as Fortryd.
        QTest::newRow("new, playing, close box") << "new" << Start::Playing << "close box" << "Ny opgave?" << int(gsPlaying) << 1 << "same" << "";
        QTest::newRow("new, designing, Ja") << "new" << Start::Designing << "Ja" << "Ny opgave?" << int(gsPlaying) << 1 << "FFF/FFF/FFF" << "";
        QTest::newRow("new, own, Nej") << "new" << Start::PlayingOwn << "Nej" << "Ny opgave?" << int(gsPlayingOwn) << 0 << "same" << "";

        QTest::newRow("restart, idle at start") << "restart" << Start::Idle << none << none << int(gsIdle) << 0 << "same" << "";
        QTest::newRow("restart, idle solved") << "restart" << Start::IdleSolved << none << none << int(gsPlaying) << 2 << "FFF/FFF/FFF" << "";
        QTest::newRow("restart, playing, Ja") << "restart" << Start::Playing << "Ja" << "Genstart opgaven?" << int(gsPlaying) << 2 << "FFF/FFF/FFF" << "";
        QTest::newRow("restart, playing, Nej") << "restart" << Start::Playing << "Nej" << "Genstart opgaven?" << int(gsPlaying) << 1 << "same" << "";
        // A design begins again, an own puzzle is played again; neither counts.
        QTest::newRow("restart, designing, Ja") << "restart" << Start::Designing << "Ja" << "Genstart opgaven?" << int(gsDesigning) << 0 << "FFF/FFF/FFF" << "";
        QTest::newRow("restart, designing, Nej") << "restart" << Start::Designing << "Nej" << "Genstart opgaven?" << int(gsDesigning) << 0 << "same" << "";
        QTest::newRow("restart, own, Ja") << "restart" << Start::PlayingOwn << "Ja" << "Genstart opgaven?" << int(gsPlayingOwn) << 0 << "FFF/FFF/FFF" << "";
        QTest::newRow("restart, idle own solved") << "restart" << Start::IdleOwnSolved << none << none << int(gsPlayingOwn) << 0 << "FFF/FFF/FFF" << "";

        QTest::newRow("design, idle") << "design" << Start::Idle << none << none << int(gsDesigning) << 0 << "FFF/FFF/FFF" << "";
        QTest::newRow("design, playing, Ja") << "design" << Start::Playing << "Ja" << "Lav opgave?" << int(gsDesigning) << 1 << "FFF/FFF/FFF" << "";
        QTest::newRow("design, playing, Nej") << "design" << Start::Playing << "Nej" << "Lav opgave?" << int(gsPlaying) << 1 << "same" << "";
        QTest::newRow("design, designing, Ja") << "design" << Start::Designing << "Ja" << "Lav opgave?" << int(gsDesigning) << 0 << "FFF/FFF/FFF" << "";

        QTest::newRow("check, idle solved") << "check" << Start::IdleSolved << none << none << int(gsIdle) << 1 << "same" << "HHH|HHH";
        QTest::newRow("check, playing") << "check" << Start::Playing << none << none << int(gsPlaying) << 1 << "same" << "...|H..";
        QTest::newRow("check, designing") << "check" << Start::Designing << none << none << int(gsDesigning) << 0 << "same" << "...|...";
        QTest::newRow("check, own") << "check" << Start::PlayingOwn << none << none << int(gsPlayingOwn) << 0 << "same" << "H.H|H.H";

        QTest::newRow("settings, idle, Fortryd") << "settings" << Start::Idle << "Fortryd" << none << int(gsIdle) << 0 << "same" << "";
        QTest::newRow("settings, playing, Nej") << "settings" << Start::Playing << "Nej" << "Indstillinger?" << int(gsPlaying) << 1 << "same" << "";
        QTest::newRow("settings, playing, Ja, Fortryd") << "settings" << Start::Playing << "Ja,Fortryd" << "Indstillinger?" << int(gsIdle) << 1 << "same" << "";
        QTest::newRow("settings, designing, Ja, OK") << "settings" << Start::Designing << "Ja,OK" << "Indstillinger?" << int(gsIdle) << 0 << "FFF/FFF/FFF" << "";
        QTest::newRow("settings, playing, Ja, close box") << "settings" << Start::Playing << "Ja,close box" << "Indstillinger?" << int(gsIdle) << 1 << "same" << "";

        QTest::newRow("escape, playing, Ja") << "escape" << Start::Playing << "Ja" << "Genstart opgaven?" << int(gsPlaying) << 2 << "FFF/FFF/FFF" << "";
        QTest::newRow("escape, designing, Ja") << "escape" << Start::Designing << "Ja" << "Genstart opgaven?" << int(gsDesigning) << 0 << "FFF/FFF/FFF" << "";
        QTest::newRow("escape, idle at start") << "escape" << Start::Idle << none << none << int(gsIdle) << 0 << "same" << "";
    }

    void commandTable()
    {
        QFETCH(QString, command);
        QFETCH(Start, start);
        QFETCH(QString, answer);
        QFETCH(QString, question);
        QFETCH(int, state);
        QFETCH(int, given);
        QFETCH(QString, board);
        QFETCH(QString, marks);

        TfmBraet &w = *game->window;
        game->ShowActive();
        Prepare(start);
        const QString before = game->Board();

        QStringList messages;
        ModalAnswers answers;
        for (const QString &button : answer.split(u',', Qt::SkipEmptyParts)) {
            const Action press = button == QLatin1String("close box") ? Answer::CloseBox() : Answer::Click(button);
            answers.Then([&messages, press](QWidget *dialog) {
                messages << MessageOf(dialog);
                press(dialog);
            });
        }

        if (command == QLatin1String("new"))
            Button("bbBegynd")->click();
        else if (command == QLatin1String("restart"))
            Button("bbBegyndIgen")->click();
        else if (command == QLatin1String("design"))
            Button("bbLavOpgave")->click();
        else if (command == QLatin1String("check"))
            Button("bbCheck")->click();
        else if (command == QLatin1String("settings"))
            Button("bbIndstil")->click();
        else if (command == QLatin1String("escape"))
            QTest::keyClick(&w, Qt::Key_Escape);
        answers.Settle();

        QVERIFY(!answers.Unanswered());
        QCOMPARE(answers.Pending(), 0);
        if (!question.isEmpty())
            QCOMPARE(messages.value(0), question);
        QCOMPARE(int(Shown().GameState), state);
        QCOMPARE(Shown().SizeStats[3].Given, given);
        QCOMPARE(game->Board(), board == QLatin1String("same") ? before : board);
        if (!marks.isEmpty())
            QCOMPARE(game->Marks(), marks);
        QCOMPARE(Button("bbOK")->isVisibleTo(&w), Shown().GameState == gsDesigning);
    }

    // Escape and Enter answer only unmodified; Escape on the focused design button still restarts.
    void escapeAndEnterWithModifiersDoNothing()
    {
        game->ShowActive();
        Trigger("acLavOpgave");
        game->Click(1, 1);
        Button("bbCheck")->setFocus();
        QTest::keyClick(Button("bbCheck"), Qt::Key_Return, Qt::ShiftModifier);
        QTest::keyClick(BoardGrid(), Qt::Key_Escape, Qt::ControlModifier);
        QCOMPARE(Shown().GameState, gsDesigning);

        QString message;
        ModalAnswers answers(20000);
        answers.Then([&message](QWidget *dialog) {
            message = MessageOf(dialog);
            Answer::Click(QStringLiteral("Nej"))(dialog);
        });
        Button("bbOK")->setFocus();
        QTest::keyClick(Button("bbOK"), Qt::Key_Escape);
        answers.Settle();
        QVERIFY(!answers.Unanswered());
        QCOMPARE(message, QStringLiteral("Genstart opgaven?"));
        QCOMPARE(Shown().GameState, gsDesigning);
        QTest::keyClick(Button("bbOK"), Qt::Key_Return);     // the focused design button hands over
        QTRY_COMPARE(Shown().GameState, gsPlayingOwn);
    }

    // Every command is an action of the window, found by its object name, with its keys; a tool
    // button shows its command and a click on it triggers the command.
    void commandsAreActionsOfTheWindow_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("keys");      // at least these, portable text
        QTest::newRow("new") << "acBegynd" << "bbBegynd" << QStringList();
        QTest::newRow("restart") << "acBegyndIgen" << "bbBegyndIgen" << QStringList {"Esc"};
        QTest::newRow("design") << "acLavOpgave" << "bbLavOpgave" << QStringList();
        QTest::newRow("check") << "acCheck" << "bbCheck" << QStringList();
        QTest::newRow("show solution") << "acVis" << "bbVis" << QStringList();
        QTest::newRow("print") << "acPrint" << "bbPrint" << QStringList();
        QTest::newRow("settings") << "acIndstil" << "bbIndstil" << QStringList();
        QTest::newRow("statistics") << "acStatistik" << "bbStatistik" << QStringList();
        QTest::newRow("help") << "acHelp" << "bbHelp" << QStringList();
        QTest::newRow("close") << "acAfslut" << "bbAfslut" << QStringList();
        QTest::newRow("hand-over") << "acOK" << "bbOK" << QStringList {"Return", "Enter"};
        QTest::newRow("undo") << "acFortryd" << "" << QStringList {"Ctrl+Z"};
        QTest::newRow("redo") << "acGentag" << "" << QStringList {"Ctrl+Y", "Ctrl+Shift+Z"};
    }

    void commandsAreActionsOfTheWindow()
    {
        QFETCH(QString, name);
        QFETCH(QString, button);
        QFETCH(QStringList, keys);
        TfmBraet &w = *game->window;
        const QList<QAction *> found = w.findChildren<QAction *>(name);
        QCOMPARE(found.size(), 1);
        QVERIFY(w.actions().contains(found[0]));
        for (const QString &key : keys)
            QVERIFY2(found[0]->shortcuts().contains(QKeySequence(key, QKeySequence::PortableText)), qPrintable(key));
        if (!button.isEmpty()) {
            const QMap<QString, PictureButton *> buttons {
                {"bbBegynd", Button("bbBegynd")}, {"bbBegyndIgen", Button("bbBegyndIgen")}, {"bbLavOpgave", Button("bbLavOpgave")},
                {"bbCheck", Button("bbCheck")}, {"bbVis", Button("bbVis")}, {"bbPrint", Button("bbPrint")}, {"bbIndstil", Button("bbIndstil")},
                {"bbStatistik", Button("bbStatistik")}, {"bbHelp", Button("bbHelp")}, {"bbAfslut", Button("bbAfslut")}, {"bbOK", Button("bbOK")}};
            QCOMPARE(buttons.value(button)->Command(), found[0]);
        }
    }

    // The commands' states follow the game from one place, and the design button shows its
    // command's: hidden outside a design, disabled until the design holds a ball.
    void commandStatesFollowTheGame()
    {
        TfmBraet &w = *game->window;
        const auto action = [&w](const char *name) { return w.findChild<QAction *>(QLatin1String(name)); };
        QVERIFY(!action("acOK")->isVisible() && Button("bbOK")->isHidden());
        QVERIFY(!action("acFortryd")->isEnabled() && !action("acGentag")->isEnabled());
        Trigger("acLavOpgave");
        QVERIFY(action("acOK")->isVisible() && !action("acOK")->isEnabled());
        QVERIFY(Button("bbOK")->isVisibleTo(&w) && !Button("bbOK")->isEnabled());
        game->Click(1, 1);
        QVERIFY(action("acOK")->isEnabled() && Button("bbOK")->isEnabled());
        QVERIFY(action("acFortryd")->isEnabled() && !action("acGentag")->isEnabled());
        action("acFortryd")->trigger();
        QVERIFY(!action("acOK")->isEnabled() && !Button("bbOK")->isEnabled());
        QVERIFY(!action("acFortryd")->isEnabled() && action("acGentag")->isEnabled());
        action("acGentag")->trigger();
        action("acOK")->trigger();
        QCOMPARE(Shown().GameState, gsPlayingOwn);
        QVERIFY(!action("acOK")->isVisible() && Button("bbOK")->isHidden());
        QVERIFY(!action("acFortryd")->isEnabled() && !action("acGentag")->isEnabled());
    }

    void designHidesTheSolutionEvenWhenAnsweredNej()
    {
        Apply(Rules::BeginPuzzle, true);
        Trigger("acVis");
        QVERIFY(!SolutionGrid()->isHidden());
        ModalAnswers answers;
        answers.Then(Answer::Click(QStringLiteral("Nej")));
        Trigger("acLavOpgave");
        answers.Settle();
        QVERIFY(!answers.Unanswered());
        QVERIFY(SolutionGrid()->isHidden());
        QCOMPARE(Shown().GameState, gsPlaying);
    }

    void showSolutionCountsSeenOncePerGeneratedPuzzle()
    {
        Trigger("acVis");                   // idle: nothing
        QVERIFY(SolutionGrid()->isHidden());

        Apply(Rules::BeginPuzzle, true);
        for (int i = 0; i < 4; ++i)
            Trigger("acVis");               // shown twice, hidden twice
        QCOMPARE(Shown().SizeStats[3].Seen, 1);
        QCOMPARE(SolutionGrid()->x(), BoardGrid()->x() + BoardGrid()->width() + 20);
        QCOMPARE(SolutionGrid()->y(), 80);

        Apply(Rules::BeginPuzzle, false);   // a restart may be counted again
        Trigger("acVis");
        QCOMPARE(Shown().SizeStats[3].Seen, 2);

        Apply(Rules::AbandonPuzzle);
        Trigger("acLavOpgave");             // idle: no question; hides the solution
        Trigger("acVis");                   // designing: nothing
        QVERIFY(SolutionGrid()->isHidden());
        game->Click(1, 1);
        Trigger("acOK");
        Trigger("acVis");                   // own puzzle: shown, not counted
        QVERIFY(!SolutionGrid()->isHidden());
        QVERIFY(Shown().SolutionSeen);
        QCOMPARE(game->Solution(), QStringLiteral("TFF/FFF/FFF"));
        QCOMPARE(Shown().SizeStats[3].Seen, 2);
        QCOMPARE(Shown().SizeStats[3].Given, 2);
    }

    void settingsWithOkClearsAndResizes()
    {
        Apply(Rules::BeginPuzzle, true);
        ModalAnswers answers;
        answers.Then(Answer::Click(QStringLiteral("Ja"))).Then([](QWidget *dialog) {
            fmIndstil->SetNetSizeValue(6);
            Answer::Click(QStringLiteral("OK"))(dialog);
        });
        Trigger("acIndstil");
        answers.Settle();
        QVERIFY(!answers.Unanswered());
        QCOMPARE(Shown().N, 6);
        QCOMPARE(BoardGrid()->ColCount(), 8);
        QCOMPARE(BoardGrid()->size(), QSize(240, 240));
        QCOMPARE(SolutionGrid()->size(), QSize(180, 180));
        for (int i = 0; i <= MaxNetSize; ++i)
            QVERIFY(Shown().RowTargets[i] == 0 && Shown().ColTargets[i] == 0);
        QCOMPARE(Shown().GameState, gsIdle);
        Trigger("acBegyndIgen");            // no puzzle left to restart
        QCOMPARE(Shown().GameState, gsIdle);
    }

    void enterHandsTheDesignOver()
    {
        game->ShowActive();
        Trigger("acLavOpgave");
        QTest::keyClick(BoardGrid(), Qt::Key_Return);   // empty design: bbOK is disabled
        QCOMPARE(Shown().GameState, gsDesigning);
        game->Click(2, 2);
        BoardGrid()->setFocus();
        QTest::keyClick(BoardGrid(), Qt::Key_Return);
        QCOMPARE(Shown().GameState, gsPlayingOwn);
    }

    // The keypad's Enter is Enter: from the board it hands the design over too.
    void keypadEnterHandsTheDesignOver()
    {
        game->ShowActive();
        Trigger("acLavOpgave");
        game->Click(2, 2);
        BoardGrid()->setFocus();
        QTest::keyClick(BoardGrid(), Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(Shown().GameState, gsPlayingOwn);
    }

    // A second click on a command while its question is open does nothing: the main window takes
    // no click or key, and a command triggered anyway waits for the first to be answered.
    void clickedTwiceWhileAskingRunsOnce()
    {
        TfmBraet &w = *game->window;
        game->ShowActive();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        Prepare(Start::Playing);
        const QPoint begynd = Button("bbBegynd")->mapTo(&w, Button("bbBegynd")->rect().center());
        QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, begynd);
        QWidget *question = QApplication::activeModalWidget();
        QVERIFY(question);
        QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, begynd);
        QTest::keyClick(w.windowHandle(), Qt::Key_Escape);
        Button("bbBegynd")->click();
        Button("bbIndstil")->click();
        QCOMPARE(QApplication::activeModalWidget(), question);

        ModalAnswers answers;
        answers.Then(Answer::Click(QStringLiteral("Ja")));
        answers.Settle();
        QVERIFY(!answers.Unanswered());
        QCOMPARE(answers.Answered(), 1);
        QCOMPARE(Shown().GameState, gsPlaying);
        QCOMPARE(Shown().SizeStats[3].Given, 2);    // begun once more, not twice
        QCOMPARE(game->Board(), QStringLiteral("FFF/FFF/FFF"));
    }

    // The desktop session ends while a dialog is open (the platform's quit, which closes the open
    // dialogs as their close boxes do, then the windows): the close question is asked once, and Ja
    // ends the program with nothing left waiting. A second end while the close question itself is
    // open asks nothing more, and its close box counts as Nej.
    void sessionEndsWhileAsking_data()
    {
        AddOpenDialogRows();
    }

    void sessionEndsWhileAsking()
    {
        QFETCH(QString, open);
        OpenDialog(open);
        const QString board = game->Board();
        const TGameState state = Shown().GameState;
        const SizeStat counted = Shown().SizeStats[3];
        const bool closeQuestionOpen = open == QLatin1String("close question");

        QStringList asked;
        ModalAnswers answers;
        if (!closeQuestionOpen) {
            answers.Then([&asked](QWidget *dialog) {
                asked << MessageOf(dialog);
                Answer::Click(QStringLiteral("Ja"))(dialog);
            });
        }
        QEvent quit(QEvent::Quit);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
        QVERIFY(!quit.isAccepted());    // refused while the question is asked
        answers.Settle();
        QVERIFY(!answers.Unanswered());
        QCOMPARE(answers.Pending(), 0);
        QCOMPARE(asked, closeQuestionOpen ? QStringList() : QStringList {QStringLiteral("Ønsker du at lukke Rundfang?")});
        QCOMPARE(game->window->isVisible(), closeQuestionOpen);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        // What was open counted as its close box: nothing changed.
        QCOMPARE(Shown().GameState, state);
        QCOMPARE(game->Board(), board);
        QCOMPARE(Shown().SizeStats[3], counted);
    }

    // Nothing outlives its window: destroyed while a dialog is open, it takes the commands that
    // wait and their dialogs with it, and nothing carries on into it.
    void destroyedWhileAsking_data()
    {
        AddOpenDialogRows();
    }

    void destroyedWhileAsking()
    {
        QFETCH(QString, open);
        OpenDialog(open);
        game.reset();
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        for (QWidget *window : QApplication::topLevelWidgets())
            QVERIFY2(!qobject_cast<QDialog *>(window), qPrintable(window->windowTitle()));
        QCoreApplication::processEvents();
    }

    // A dialog destroyed while its command waits for the answer: nothing after the question runs,
    // and the command is free to run again, asking its question anew.
    void dialogDestroyedUnansweredChangesNothing_data()
    {
        AddOpenDialogRows();
    }

    void dialogDestroyedUnansweredChangesNothing()
    {
        QFETCH(QString, open);
        if (open == QLatin1String("settings"))
            QSKIP("the settings dialog lives as long as the window");
        OpenDialog(open);
        QWidget *dialog = QApplication::activeModalWidget();
        const QString title = dialog->windowTitle();
        const QString board = game->Board();
        const Game before = Shown();
        delete dialog;
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCOMPARE(Shown().GameState, before.GameState);
        QCOMPARE(game->Board(), board);
        QCOMPARE(Shown().SizeStats[3], before.SizeStats[3]);
        QVERIFY(game->window->isVisible());

        // Nothing hands the keyboard back from a dialog that was never answered: here the window
        // manager would.
        game->window->activateWindow();
        OpenDialog(open);
        QWidget *again = QApplication::activeModalWidget();
        QVERIFY(again != dialog);
        QCOMPARE(again->windowTitle(), title);
    }

    void closeIsAlwaysAsked_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("closed");
        QTest::newRow("Ja") << "Ja" << true;
        QTest::newRow("Nej") << "Nej" << false;
        QTest::newRow("close box") << "close box" << false;
    }

    void closeIsAlwaysAsked()
    {
        QFETCH(QString, answer);
        QFETCH(bool, closed);
        TfmBraet &w = *game->window;
        game->ShowActive();
        Apply(Rules::BeginPuzzle, true);
        game->Click(1, 1);
        QString message;
        ModalAnswers answers;
        answers.Then([&message, answer](QWidget *dialog) {
            message = MessageOf(dialog);
            (answer == QLatin1String("close box") ? Answer::CloseBox() : Answer::Click(answer))(dialog);
        });
        Button("bbAfslut")->click();
        answers.Settle();
        QVERIFY(!answers.Unanswered());
        QCOMPARE(message, QStringLiteral("Ønsker du at lukke Rundfang?"));
        QCOMPARE(w.isVisible(), !closed);
        QCOMPARE(Shown().GameState, gsPlaying);
        QCOMPARE(game->Board(), QStringLiteral("TFF/FFF/FFF"));
    }
};

QTEST_MAIN(TestCommands)
#include "tst_commands.moc"
