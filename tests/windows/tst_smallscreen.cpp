// The windows we size ourselves on a screen of 640 x 480 pixels, the smallest the program is
// made for: each fits the screen, centred, with its buttons in reach. The test makes its own
// offscreen screen of that size.
#include "support/gamefixture.h"
#include "support/modalanswers.h"
#include "support/offscreenscreens.h"
#include "support/pdfprinter.h"

#include "platform/currentprinter.h"
#include "platform/picturebutton.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QTimer>

namespace {

QRect Available()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// Where a child widget stands on the screen.
QRect OnScreen(const QWidget *widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

// A dialog's frame and its OK and Cancel buttons, where they stand on the screen.
struct Seen
{
    QRect frame;
    QList<QRect> buttons;
};

Seen Look(QWidget *dialog)
{
    Seen seen {dialog->frameGeometry(), {}};
    // The dialog's own buttons, not those of a dialog it has opened.
    for (auto *box : dialog->findChildren<QDialogButtonBox *>(Qt::FindDirectChildrenOnly)) {
        for (auto kind : {QDialogButtonBox::Ok, QDialogButtonBox::Cancel}) {
            if (QPushButton *button = box->button(kind))
                seen.buttons << OnScreen(button);
        }
    }
    return seen;
}

QString Describe(const Seen &seen)
{
    QStringList parts {QStringLiteral("frame %1,%2 %3x%4").arg(seen.frame.x()).arg(seen.frame.y())
                           .arg(seen.frame.width()).arg(seen.frame.height())};
    for (const QRect &button : seen.buttons)
        parts << QStringLiteral("button at %1,%2").arg(button.x()).arg(button.y());
    return parts.join(QStringLiteral(", "));
}

} // namespace

class TestSmallScreen : public QObject
{
    Q_OBJECT

private slots:
    void screenIs640By480()
    {
        QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 640, 480));
    }

    // Regression: the help window was 620 x 520, so its "Luk" and the end of its text were off
    // the screen.
    void helpWindowFitsWithLukInReach()
    {
        GameFixture game;
        game.window->show();
        QRect frame;
        QRect luk;
        QRect text;
        bool closedByLuk = false;
        ModalAnswers answers;
        answers.Then([&](QWidget *dialog) {
            // Placed for good once the frame is known.
            QTest::qWait(200);
            frame = dialog->frameGeometry();
            auto *close = dialog->findChild<QPushButton *>(QStringLiteral("Luk"));
            QVERIFY(close);
            luk = OnScreen(close);
            text = OnScreen(dialog->findChild<QTextBrowser *>());
            QTest::mouseClick(close, Qt::LeftButton);
            closedByLuk = dialog->isHidden();
        });
        Trigger("Vejledning1");
        answers.Settle();
        QVERIFY(!answers.Unanswered());
        QVERIFY2(Available().contains(frame), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(frame.x()).arg(frame.y())
                                                              .arg(frame.width()).arg(frame.height())));
        QVERIFY(Available().contains(luk));
        QVERIFY(Available().contains(text));
        QVERIFY(closedByLuk);
        // As wide as it was, centred across; as high as the screen allows.
        QVERIFY(qAbs(frame.center().x() - Available().center().x()) <= 1);
        QCOMPARE(frame.height(), Available().height());
    }

    // The statistics window is sized by its report, which fits; a report made wider than the
    // screen (very large counters) shrinks it to the screen, its close button in reach.
    void statisticsWindowFits_data()
    {
        QTest::addColumn<int>("counter");
        QTest::newRow("the standard report") << 0;
        QTest::newRow("counters too wide for the screen") << 300000000;
    }

    void statisticsWindowFits()
    {
        QFETCH(int, counter);
        GameFixture game;
        game.window->show();
        for (int n = MinNetSize; n <= MaxNetSize; ++n)
            ChangeGame([&](Game &g) { g.SizeStats[n] = {counter, counter, counter}; });
        QRect frame;
        QRect close;
        ModalAnswers answers;
        answers.Then([&](QWidget *dialog) {
            QTest::qWait(200);
            frame = dialog->frameGeometry();
            close = OnScreen(fmStatistik->bbClose);
            Answer::Click(QStringLiteral("Luk"))(dialog);
        });
        Button("bbStatistik")->click();
        answers.Settle();
        QVERIFY(!answers.Unanswered());
        QVERIFY(Available().contains(frame));
        QVERIFY(Available().contains(close));
        // Centred, halves truncated.
        QVERIFY(qAbs(frame.center().x() - Available().center().x()) <= 1);
        QVERIFY(qAbs(frame.center().y() - Available().center().y()) <= 1);
    }

    // Regression: Qt's own printer setup grew downwards from where it stood after "Options >>",
    // and its "Properties" opened taller than the screen, both with OK and Cancel below the
    // bottom edge. Properties is taller than the screen even at its smallest: its pages scroll.
    void printerSetupFits()
    {
        SKIP_WITH_NATIVE_PRINT_DIALOG();
        GameFixture game;
        game.window->show();
        QTemporaryDir folder;
        const auto printer = MakePdfPrinter(folder.filePath(QStringLiteral("side.pdf")));
        const CurrentPrinter::PrinterForTesting substitute(printer.get());
        Seen shown;
        Seen expanded;
        Seen properties;
        QRect dropDown;
        QRect dropDownBox;
        ModalAnswers answers;
        answers
            .Then([&](QWidget *dialog) {
                QVERIFY(qobject_cast<QPrintDialog *>(dialog));
                QTest::qWait(200);
                shown = Look(dialog);
                // A list that drops down stays at its box: only dialogs are placed.
                auto *printers = dialog->findChild<QComboBox *>(QStringLiteral("printers"));
                QVERIFY(printers);
                printers->showPopup();
                QTest::qWait(50);
                const QWidget *list = printers->view()->window();
                QVERIFY(list->isVisible() && list != dialog);
                dropDown = list->geometry();
                dropDownBox = OnScreen(printers);
                printers->hidePopup();
                QPushButton *options = nullptr;
                for (auto *button : dialog->findChildren<QPushButton *>())
                    options = button->text().contains(QStringLiteral(">>")) ? button : options;
                QVERIFY(options);
                options->click();
                QTest::qWait(200);
                expanded = Look(dialog);
                // Properties opens a dialog of its own. Qt's print dialog runs it in a loop of its
                // own (QDialog::exec inside Qt), so it is answered from inside that loop, and the
                // setup is answered once it has closed.
                auto *open = dialog->findChild<QPushButton *>(QStringLiteral("properties"));
                QVERIFY(open && open->isEnabled());
                auto *setup = qobject_cast<QDialog *>(dialog);
                QTimer::singleShot(0, open, [&, open, setup] {
                    QTimer::singleShot(200, [&] {
                        QWidget *inner = QApplication::activeModalWidget();
                        QVERIFY(inner && inner != setup);
                        properties = Look(inner);
                        qobject_cast<QDialog *>(inner)->reject();
                    });
                    open->click();
                    setup->reject();
                });
            });
        answers.Await<void>([&](auto reply) { CurrentPrinter::Setup(game.window, reply); });
        QVERIFY(!answers.Unanswered());
        QCOMPARE(answers.Answered(), 1);
        for (const Seen &seen : {shown, expanded, properties}) {
            QCOMPARE(seen.buttons.size(), 2);
            QVERIFY2(Available().contains(seen.frame), qPrintable(Describe(seen)));
            for (const QRect &button : seen.buttons)
                QVERIFY2(Available().contains(button), qPrintable(Describe(seen)));
        }
        // "Options >>" made the setup taller, as it does on a larger screen; Properties takes the
        // screen's height.
        QVERIFY2(expanded.frame.height() > shown.frame.height(), qPrintable(Describe(expanded)));
        QCOMPARE(properties.frame.height(), Available().height());
        QCOMPARE(dropDown.left(), dropDownBox.left());
    }
};

int main(int argc, char *argv[])
{
    return RunOnScreens<TestSmallScreen>({{QStringLiteral("small"), QPoint(0, 0), QSize(640, 480)}}, argc, argv);
}

#include "tst_smallscreen.moc"
