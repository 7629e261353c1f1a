// The splash window shown at start-up and the About box.
#include "support/gamefixture.h"
#include "support/inkextent.h"
#include "support/modalanswers.h"

#include "dialogs/About.h"
#include "dialogs/Splash.h"
#include "game/Braet.h"
#include "platform/picturebutton.h"
#include "platform/translation.h"

#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QScopeGuard>
#include <QScreen>
#include <QTimer>

namespace {

QImage Picture()
{
    return QImage(QStringLiteral(":/images/splash.bmp"));
}

// The rows in which two pictures of one size differ.
QList<int> RowsThatDiffer(const QImage &a, const QImage &b)
{
    QList<int> rows;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                rows << y;
                break;
            }
        }
    }
    return rows;
}

QPoint ScreenCentre()
{
    return QGuiApplication::primaryScreen()->geometry().center();
}

} // namespace

Q_DECLARE_METATYPE(Language)

class TestSplashAbout : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        delete fmSplash;
        fmSplash = nullptr;
    }

    void splashPictureIs270By220With256Colours()
    {
        const QImage picture = Picture();
        QCOMPARE(picture.size(), QSize(270, 220));
        QCOMPARE(picture.format(), QImage::Format_Indexed8);
        QVERIFY(picture.colorCount() <= 256);
    }

    void splashTitleIsLargeWithMarginsBesideIt()
    {
        // The title's letters are the picture's only deep blue.
        const QImage picture = Picture().convertToFormat(QImage::Format_RGB32);
        const QRect title = InkExtent(picture, [](QRgb p) { return qBlue(p) - qRed(p) > 80; });
        const QString where = QStringLiteral("title at %1..%2").arg(title.left()).arg(title.right());
        QVERIFY2(title.width() > picture.width() / 2, qPrintable(where));
        QVERIFY2(title.left() >= 30 && title.right() < picture.width() - 30, qPrintable(where));
    }

    void splashShowsThePictureAtItsOwnSize()
    {
        ShowSplash(Picture());
        QVERIFY(fmSplash);
        QVERIFY(fmSplash->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(fmSplash));
        QCOMPARE(fmSplash->size(), QSize(270, 220));        // not the design size 351 x 245
        QCOMPARE(fmSplash->Image1->geometry(), QRect(0, 0, 270, 220));
        QVERIFY(fmSplash->Image1->hasScaledContents());
        QCOMPARE(fmSplash->Image1->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
                 Picture().convertToFormat(QImage::Format_RGB32));
        QCOMPARE(fmSplash->frameGeometry().center(), ScreenCentre());
        QCOMPARE(fmSplash->parentWidget(), nullptr);
        const Qt::WindowFlags flags = fmSplash->windowFlags();
        QVERIFY(flags & Qt::FramelessWindowHint);
        QVERIFY(flags & Qt::WindowStaysOnTopHint);
        QCOMPARE(fmSplash->Timer1->interval(), 3000);
        QVERIFY(fmSplash->Timer1->isActive());

        // The picture follows the window's size, stretched.
        ShowSplash(Picture().scaled(100, 50));
        QCOMPARE(fmSplash->size(), QSize(100, 50));
        QCOMPARE(fmSplash->Image1->geometry(), QRect(0, 0, 100, 50));
    }

    void splashClosesByClickOrCharacterKey_data()
    {
        QTest::addColumn<int>("key");           // 0: a click on the picture
        QTest::addColumn<bool>("closes");
        QTest::newRow("click") << 0 << true;
        QTest::newRow("letter") << int(Qt::Key_A) << true;
        QTest::newRow("digit") << int(Qt::Key_7) << true;
        QTest::newRow("space") << int(Qt::Key_Space) << true;
        QTest::newRow("enter") << int(Qt::Key_Return) << true;
        QTest::newRow("escape") << int(Qt::Key_Escape) << true;
        QTest::newRow("shift alone") << int(Qt::Key_Shift) << false;
        QTest::newRow("F1") << int(Qt::Key_F1) << false;
    }
    void splashClosesByClickOrCharacterKey()
    {
        QFETCH(int, key);
        QFETCH(bool, closes);
        ShowSplash(Picture());
        QVERIFY(QTest::qWaitForWindowExposed(fmSplash));
        const QPointer<TfmSplash> splash = fmSplash;
        if (key == 0)
            QTest::mouseClick(fmSplash->Image1, Qt::LeftButton, {}, QPoint(135, 110));
        else
            QTest::keyClick(fmSplash, Qt::Key(key));
        QCOMPARE(fmSplash->isVisible(), !closes);
        if (!closes)
            return;
        // Hidden, not destroyed; the timer's later tick changes nothing.
        fmSplash->Timer1Timer();
        QVERIFY(splash);
        QVERIFY(fmSplash->isHidden());
        QVERIFY(fmSplash->Timer1->isActive());
    }

    void splashClosesByItselfAfterThreeSeconds()
    {
        QElapsedTimer clock;
        clock.start();
        ShowSplash(Picture());
        QVERIFY(fmSplash->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(fmSplash->isHidden(), 10000);
        QVERIFY2(clock.elapsed() >= 2900, qPrintable(QString::number(clock.elapsed())));
        // It keeps ticking, hidden.
        QTest::qWait(3100);
        QVERIFY(fmSplash->isHidden());
    }

    void mainWindowShowsTheSplashWhileItIsCreated()
    {
        delete fmSplash;
        fmSplash = nullptr;
        TfmBraet window;
        QVERIFY(fmSplash);
        QVERIFY(fmSplash->isVisible());
        QCOMPARE(fmSplash->size(), QSize(270, 220));
        QVERIFY(window.isHidden());     // the main window shows later, from the main routine
    }

    // Regression: the English game showed the Danish tag line and publisher, which stand in the
    // picture's pixels. Start-up shows the picture of the language in force.
    void mainWindowShowsTheSplashOfItsLanguage_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("picture");
        QTest::newRow("English") << Language::English << ":/images/splash_en.bmp";
        QTest::newRow("Danish") << Language::Danish << ":/images/splash.bmp";
    }

    void mainWindowShowsTheSplashOfItsLanguage()
    {
        QFETCH(Language, language);
        QFETCH(QString, picture);
        QVERIFY(InstallTranslation(*QCoreApplication::instance(), language));
        delete fmSplash;
        fmSplash = nullptr;
        {
            TfmBraet window;
            QVERIFY(fmSplash);
            QCOMPARE(fmSplash->Image1->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
                     QImage(picture).convertToFormat(QImage::Format_RGB32));
        }
        InstallTranslation(*QCoreApplication::instance(), Language::Danish);
    }

    // The English picture is the Danish one but for its two lines of text: the same size and
    // colours, and pixel for pixel the same above, between and below the lines.
    void splashPicturesDifferOnlyInTheirLines()
    {
        const QImage danish = Picture();
        const QImage english(QStringLiteral(":/images/splash_en.bmp"));
        QCOMPARE(english.size(), danish.size());
        QCOMPARE(english.format(), QImage::Format_Indexed8);
        QCOMPARE(english.colorTable(), danish.colorTable());
        const QList<int> rows = RowsThatDiffer(danish, english);
        const auto inLine = [](int row, int top, int bottom) { return row >= top && row <= bottom; };
        // The tag line's base line is at 151, the publisher's at 193.
        for (int row : rows)
            QVERIFY2(inLine(row, 135, 157) || inLine(row, 180, 199), qPrintable(QString::number(row)));
        QVERIFY(std::any_of(rows.begin(), rows.end(), [&](int row) { return inLine(row, 135, 157); }));
        QVERIFY(std::any_of(rows.begin(), rows.end(), [&](int row) { return inLine(row, 180, 199); }));
    }

    // A dialog opened at once must not hide under the splash: the splash closes when a modal
    // window shows, and only then.
    void modalDialogClosesTheSplash_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("answer");    // the dialog's button; empty when none opens
        QTest::newRow("Indstillinger") << "settings" << "Fortryd";
        QTest::newRow("Udskriv opgave") << "print" << "Annullér";
        QTest::newRow("Statistik") << "statistics" << "Luk";
        QTest::newRow("the help menu, not modal") << "help" << "";
    }

    void modalDialogClosesTheSplash()
    {
        QFETCH(QString, command);
        QFETCH(QString, answer);
        GameFixture game;   // as start-up leaves it, the splash still up
        TfmBraet &w = *game.window;
        w.show();
        QVERIFY(fmSplash && fmSplash->isVisible());
        bool splashUp = true;
        bool dialogActive = false;
        ModalAnswers answers;
        if (!answer.isEmpty()) {
            answers.Then([&](QWidget *dialog) {
                splashUp = fmSplash->isVisible();
                dialogActive = QApplication::activeModalWidget() == dialog;
                Answer::Click(answer)(dialog);
            });
        }
        if (command == QLatin1String("settings"))
            Button("bbIndstil")->click();
        else if (command == QLatin1String("print"))
            Button("bbPrint")->click();
        else if (command == QLatin1String("statistics"))
            Button("bbStatistik")->click();
        else
            Button("bbHelp")->click();
        answers.Settle();
        QVERIFY(!answers.Unanswered());
        QCOMPARE(answers.Pending(), 0);
        if (answer.isEmpty()) {
            QTRY_VERIFY(Part<QMenu>("Popup")->isVisible());
            QVERIFY(fmSplash->isVisible());
            Part<QMenu>("Popup")->close();
            return;
        }
        QVERIFY(!splashUp);
        QVERIFY(dialogActive);
        QVERIFY(fmSplash->isHidden());
    }

    // Regression: start-up shows the main window after the splash, and the window system gave the
    // main window the keys: Enter or Space began a puzzle under the splash, and a second Enter
    // asked "Ny opgave?". A key while the splash shows is the splash's, whichever window has the
    // focus: a character closes it, and no key goes further, neither to a control nor to a
    // shortcut of the window. Once it has closed, keys are the game's again. A click still
    // reaches the window: the rows in play begin a puzzle by the mouse under the splash.
    void keyWhileTheSplashShowsReachesNothingBehindIt_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<bool>("playing");      // a puzzle begun and a ball placed, the board focused
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("closes");
        const QList<std::tuple<const char *, bool, Qt::Key, Qt::KeyboardModifiers, bool>> keys {
            {"idle: Enter", false, Qt::Key_Return, {}, true},
            {"idle: keypad Enter", false, Qt::Key_Enter, {}, true},
            {"idle: Space", false, Qt::Key_Space, {}, true},
            {"idle: Escape", false, Qt::Key_Escape, {}, true},
            {"idle: a letter", false, Qt::Key_N, {}, true},
            {"idle: F1, no character", false, Qt::Key_F1, {}, false},
            {"playing: Enter", true, Qt::Key_Return, {}, true},
            {"playing: Space on the board", true, Qt::Key_Space, {}, true},
            {"playing: Escape, the restart's shortcut", true, Qt::Key_Escape, {}, true},
            {"playing: Ctrl+Z, the undo's shortcut", true, Qt::Key_Z, Qt::ControlModifier, true},
            {"playing: an arrow, no character", true, Qt::Key_Right, {}, false}};
        for (const auto &[language, name] : {std::pair(Language::Danish, "Danish"), std::pair(Language::English, "English")}) {
            for (const auto &[keyName, playing, key, modifiers, closes] : keys)
                QTest::addRow("%s, %s", name, keyName) << language << playing << int(key) << int(modifiers) << closes;
        }
    }

    void keyWhileTheSplashShowsReachesNothingBehindIt()
    {
        QFETCH(Language, language);
        QFETCH(bool, playing);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, closes);
        QVERIFY(InstallTranslation(*QCoreApplication::instance(), language));
        const auto danishAgain = qScopeGuard([] { InstallTranslation(*QCoreApplication::instance(), Language::Danish); });
        GameFixture game;   // as start-up leaves it, the splash still up
        TfmBraet &w = *game.window;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QVERIFY(fmSplash && fmSplash->isVisible());
        // Up for as long as the test takes: only keys close it here.
        fmSplash->Timer1->stop();
        if (playing) {
            QTest::mouseClick(Button("bbBegynd"), Qt::LeftButton);
            QCOMPARE(Shown().GameState, gsPlaying);
            game.Click(1, 1);
            QCOMPARE(game.Board().left(1), QStringLiteral("T"));
            QVERIFY(fmSplash->isVisible());
            QCOMPARE(QApplication::focusWidget(), BoardGrid());
        }
        const TGameState state = Shown().GameState;
        const QString board = Notation::Whole(Shown().Board);
        const QPoint cursor = BoardGrid()->CursorCell();
        // Where the window system sends a key: the window with the focus, whichever that is.
        const auto press = [](Qt::Key pressed, Qt::KeyboardModifiers held) {
            QWindow *focus = QGuiApplication::focusWindow();
            QVERIFY(focus);
            QTest::keyClick(focus, pressed, held);
        };
        QString asked;
        // A question opens within the key's handling: a short watch for one is enough.
        ModalAnswers answers(300);
        answers.Then([&asked](QWidget *dialog) {
            asked = DialogText(dialog);
            dialog->close();
        });

        press(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        answers.Settle();
        QVERIFY2(asked.isEmpty(), qPrintable(QStringLiteral("asked: ") + asked));
        QCOMPARE(answers.Pending(), 1);
        QCOMPARE(fmSplash->isVisible(), !closes);
        QCOMPARE(Shown().GameState, state);
        QCOMPARE(Notation::Whole(Shown().Board), board);
        QCOMPARE(BoardGrid()->CursorCell(), cursor);
        if (playing)
            return;

        // Enter again: on the game, where it begins a puzzle without a question, or, while the
        // splash still shows, only closing it.
        press(Qt::Key_Return, {});
        answers.Settle();
        QVERIFY2(asked.isEmpty(), qPrintable(QStringLiteral("asked: ") + asked));
        QCOMPARE(answers.Pending(), 1);
        QVERIFY(fmSplash->isHidden());
        QCOMPARE(Shown().GameState, closes ? gsPlaying : gsIdle);
    }

    void aboutBoxLayout()
    {
        TfmAbout about;
        QCOMPARE(about.windowTitle(), QStringLiteral("Om Rundfang"));
        QCOMPARE(about.size(), QSize(298, 213));
        QVERIFY(!about.windowIcon().isNull());
        QCOMPARE(about.Panel1->geometry(), QRect(8, 8, 281, 161));
        QCOMPARE(about.Panel1->frameShape(), QFrame::Box);
        QCOMPARE(about.Panel1->frameShadow(), QFrame::Sunken);
        QCOMPARE(about.ProgramIcon->geometry(), QRect(16, 24, 32, 32));
        QCOMPARE(about.ProgramIcon->pixmap().size(), QSize(32, 32));
        QVERIFY(about.ProgramIcon->pixmap().hasAlpha());

        const QList<std::tuple<QLabel *, QString, QPoint, int, bool>> labels {
            {about.ProductName, "Rundfang", {64, 24}, 24, true},
            {about.Version, "Version 01062000", {16, 96}, 13, false},
            {about.Publisher, "Udgivet af Rundfang-holdet", {16, 120}, 13, false}};
        for (const auto &[label, caption, pos, pixels, bold] : labels) {
            QCOMPARE(label->parentWidget(), about.Panel1);
            QCOMPARE(label->text(), caption);
            QCOMPARE(label->pos(), pos);
            QCOMPARE(label->font().family(), QStringLiteral("Arial"));
            QCOMPARE(label->font().pixelSize(), pixels);
            QCOMPARE(label->font().bold(), bold);
            QVERIFY(label->width() >= label->sizeHint().width());     // sized to its text
        }

        QCOMPARE(about.OKButton->geometry(), QRect(111, 178, 77, 27));
        QCOMPARE(about.OKButton->text(), QStringLiteral("OK"));
        QCOMPARE(about.OKButton->GetKind(), PictureButton::Kind::OK);
        QCOMPARE(about.OKButton->ModalResult(), 1);
        QVERIFY(about.OKButton->IsDefaultButton());
        QVERIFY(!about.OKButton->IsCancel());
        QCOMPARE(about.OKButton->font().pixelSize(), 11);
        QVERIFY(about.OKButton->font().bold());
    }

    void aboutBoxIgnoresEscapeAndClosesWithOk_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("result");
        QTest::newRow("Enter") << "enter" << 1;
        QTest::newRow("Space") << "space" << 1;
        QTest::newRow("click OK") << "click" << 1;
        QTest::newRow("close box") << "close" << 2;
    }
    void aboutBoxIgnoresEscapeAndClosesWithOk()
    {
        QFETCH(QString, how);
        QFETCH(int, result);
        TfmAbout about;
        bool openAfterEscape = false;
        QWidget *focus = nullptr;
        ModalAnswers answers;
        answers.Then([&](QWidget *dialog) {
            focus = QApplication::focusWidget();
            QTest::keyClick(dialog->focusWidget(), Qt::Key_Escape);
            QTest::keyClick(dialog, Qt::Key_Escape);
            QTest::qWait(50);
            openAfterEscape = dialog->isVisible();
            if (how == "enter")
                QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
            else if (how == "space")
                QTest::keyClick(dialog->focusWidget(), Qt::Key_Space);
            else if (how == "click")
                QTest::mouseClick(about.OKButton, Qt::LeftButton);
            else
                dialog->close();
        });
        QCOMPARE(answers.Await(Asked(&about)), result);
        QVERIFY(!answers.Unanswered());
        QVERIFY(openAfterEscape);
        QCOMPARE(focus, about.OKButton);
        // Every showing reuses the box and starts on OK again.
        ModalAnswers again;
        again.Then(Answer::Click(QStringLiteral("OK")));
        QCOMPARE(again.Await(Asked(&about)), 1);
        QVERIFY(!again.Unanswered());
    }
};

QTEST_MAIN(TestSplashAbout)
#include "tst_splash_about.moc"
