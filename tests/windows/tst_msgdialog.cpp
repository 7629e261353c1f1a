// The message dialog on real windows: layout from the measured text, titles, icons, buttons and
// the keys and clicks that close it, and AskYesNo on top of it.
#include "dialogs/Faelles.h"
#include "platform/modalform.h"
#include "platform/picturebutton.h"
#include "support/modalanswers.h"

#include <QFileInfo>
#include <QLabel>
#include <QScreen>
#include <QShowEvent>
#include <QTest>
#include <QWindow>

#include <functional>
#include <memory>

namespace {

// Lists button object names in the order findChildren meets them. Buttons added one after another
// come out in creation order, so a comparison with a fixed list checks both which buttons exist
// and their sequence.
QStringList Names(const QWidget *form)
{
    QStringList names;
    for (const PictureButton *button : form->findChildren<PictureButton *>())
        names << button->objectName();
    return names;
}

using Answer::CloseBox;
using Answer::Steps;

} // namespace

// Works at two levels. Forms from CreateMsgForm are inspected without being opened, while
// ShowMsgDialog and AskYesNo run a real dialog whose answer is queued in ModalAnswers beforehand.
// Each slot ending in _data supplies the rows for the slot of the same name.
class TestMsgDialog : public QObject
{
    Q_OBJECT

private slots:
    // Measures the text independently, feeds that size to ArrangeMsgDialog and compares the form
    // with the outcome, so no font-dependent pixel size is written into the test.
    void oneLineQuestionLaidOutFromMeasuredText()
    {
        const QString question = QStringLiteral("Ny opgave?");
        const std::unique_ptr<ModalForm> form(CreateMsgForm(question, dtQuestion, YES | NO));
        // Half the primary screen's width is the wrapping limit. Measuring with another limit or
        // another form could give a size that differs from the label's.
        const QSize text = MeasureMessage(question, form.get(), QGuiApplication::primaryScreen()->size().width() / 2);
        // The vertical position expected below centres the text on the icon, which is written for
        // text lower than the icon. A larger font would fail here first, rather than in a
        // confusing geometry comparison.
        QVERIFY(text.height() > 0 && text.height() < MsgIconSize);
        const MsgArrangement expected = ArrangeMsgDialog(text, QSize(32, 32), 2);

        const auto *message = form->findChild<QLabel *>(QStringLiteral("Message"));
        const auto *image = form->findChild<QLabel *>(QStringLiteral("Image"));
        QVERIFY(message && image);
        QCOMPARE(message->text(), question);
        // The x of 52 is the 10 pixel margin, the 32 pixel icon and a gap of 10. The icon's middle
        // lies at 16 + 10 = 26, so text 15 pixels high starts at 26 - 7 = 19.
        QCOMPARE(message->geometry(), QRect(QPoint(52, (16 + 10) - text.height() / 2), text));
        QCOMPARE(image->geometry(), QRect(10, 10, 32, 32));
        QCOMPARE(form->size(), expected.client);
        QCOMPARE(Names(form.get()), (QStringList {"YES", "NO"}));
        const auto buttons = form->findChildren<PictureButton *>();
        QCOMPARE(buttons[0]->geometry(), QRect(expected.buttons[0]));
        QCOMPARE(buttons[1]->geometry(), QRect(expected.buttons[1]));
        QCOMPARE(buttons[0]->text(), QStringLiteral("&Ja"));
        QCOMPARE(buttons[1]->text(), QStringLiteral("&Nej"));
        // The form has not been shown, so no widget has real keyboard focus yet. focusWidget still
        // names the child that will receive it once the window is activated.
        QCOMPARE(form->focusWidget(), buttons[0]);
        // Centred on the screen as it shows, by the frame it is expected to get.
        QShowEvent showing;
        // Delivering the event by hand runs the form's show handling, which sets the position,
        // without putting a window on the screen.
        QCoreApplication::sendEvent(form.get(), &showing);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QCOMPARE(form->pos(), QPoint(screen.width() / 2 - form->width() / 2, screen.height() / 2 - form->height() / 2));
    }

    void textFitsItsLabel_data()
    {
        QTest::addColumn<QString>("msg");
        QTest::newRow("two lines") << QStringLiteral("Første linje\nAnden linje");
        // Twelve repeats make 384 characters, enough to need several lines at ordinary screen
        // widths, where the first row breaks at its own newline.
        QTest::newRow("long sentence") << QString(QStringLiteral("Ønsker du at lukke Rundfang nu? ")).repeated(12);
        QTest::newRow("ampersand") << QStringLiteral("Tom & Jerry");
    }

    void textFitsItsLabel()
    {
        QFETCH(QString, msg);
        const std::unique_ptr<ModalForm> form(CreateMsgForm(msg, dtPlain, OK));
        const auto *message = form->findChild<QLabel *>(QStringLiteral("Message"));
        QVERIFY(message->width() <= QGuiApplication::primaryScreen()->size().width() / 2);
        // heightForWidth gives the height the label needs once wrapped at its actual width. A
        // larger value than the label's height would mean that the last line is cut off.
        QVERIFY(message->heightForWidth(message->width()) <= message->height());
        // A plain message has no icon, so the text starts at the margin itself and not at x = 52
        // as it does beside an icon.
        QCOMPARE(message->pos(), QPoint(10, 10));
        QVERIFY(!form->findChild<QLabel *>(QStringLiteral("Image")));
    }

    void lineBreakStartsNewLine()
    {
        const QFontMetrics metrics(MsgMeasureFont());
        const QSize one = MeasureMessage(QStringLiteral("Linje"), nullptr, 400);
        const QSize two = MeasureMessage(QStringLiteral("Linje\nLinje"), nullptr, 400);
        // The height must double exactly, with no extra spacing between the lines. The width is
        // that of the widest line, so two equal lines are no wider than one.
        QCOMPARE(two.height(), 2 * one.height());
        QCOMPARE(two.width(), one.width());
    }

    void veryWideWordWidensTheDialog()
    {
        // A single word offers no place to wrap, so the half-screen limit cannot be kept and the
        // dialog has to grow instead.
        const QString word(300, u'W');
        const int half = QGuiApplication::primaryScreen()->size().width() / 2;
        const std::unique_ptr<ModalForm> form(CreateMsgForm(word, dtWarning, OK));
        const auto *message = form->findChild<QLabel *>(QStringLiteral("Message"));
        QVERIFY2(message->width() > half, qPrintable(QString::number(message->width())));
        // Around the text come two outer margins of 10, the 32 pixel icon and the gap of 10, or 62
        // in all: a label 3000 wide gives a form 3062 wide.
        QCOMPARE(form->width(), message->width() + 20 + 32 + 10);
    }

    // A title has up to three forms: the one set on creation, the one the shown dialog reports and
    // the one its native window carries. The question row differs in all three: file name, empty,
    // then a single space.
    void titlesAndIcons_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("created");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("icon");
        // What the window system is given: Qt would turn an empty title into the program's name.
        QTest::addColumn<QString>("onScreen");
        const QString file = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
        const QString path = QCoreApplication::applicationFilePath();
        QTest::newRow("warning") << int(dtWarning) << "Bemærk" << "Advarsel" << true << "Advarsel";
        QTest::newRow("error") << int(dtError) << "Fejl" << "Fejl" << true << "Fejl";
        QTest::newRow("information") << int(dtInformation) << "Information" << "Information" << true << "Information";
        QTest::newRow("question") << int(dtQuestion) << file << "" << true << " ";
        QTest::newRow("plain") << int(dtPlain) << file << path << false << path;
        // The value 9 is passed through a cast to DialogType. It must end up with the same titles
        // as dtPlain and without an icon.
        QTest::newRow("unknown type shows as plain") << 9 << file << path << false << path;
    }

    // Checks the created form first, in a scope of its own, so that it is destroyed before the
    // real dialog of the same type opens.
    void titlesAndIcons()
    {
        QFETCH(int, type);
        QFETCH(QString, created);
        QFETCH(QString, shown);
        QFETCH(bool, icon);
        QFETCH(QString, onScreen);
        {
            const std::unique_ptr<ModalForm> form(CreateMsgForm(QStringLiteral("Hej"), DialogType(type), OK));
            QCOMPARE(form->windowTitle(), created);
            const auto *image = form->findChild<QLabel *>(QStringLiteral("Image"));
            QCOMPARE(image != nullptr, icon);
            // The size is compared in device-independent pixels, so a 64 by 64 pixmap with a pixel
            // ratio of 2 also counts as 32 by 32.
            if (image)
                QCOMPARE(image->pixmap().deviceIndependentSize().toSize(), QSize(32, 32));
            // The form is created with a bold font, but the dialog that is shown must have a
            // regular one, which the callback below records.
            QVERIFY(form->font().bold());
        }
        ModalAnswers answers;
        bool regular = false;
        QString windowTitle;
        // Runs while the dialog is open. Font and native title are read before the click, because
        // the click closes the dialog and the window handle goes with it.
        answers.Then([&regular, &windowTitle](QWidget *dialog) {
            regular = !dialog->font().bold();
            windowTitle = dialog->windowHandle()->title();
            Answer::Click(QStringLiteral("OK"))(dialog);
        });
        QCOMPARE(answers.Await<std::uint16_t>([&](auto reply) { ShowMsgDialog(nullptr, QStringLiteral("Hej"), DialogType(type), OK, 0, reply); }), std::uint16_t(1));
        QCOMPARE(answers.Titles(), QStringList {shown});
        QCOMPARE(windowTitle, onScreen);
        QVERIFY(regular);
        QVERIFY(!answers.Unanswered());
    }

    void allButtonsInTableOrder()
    {
        // The mask 0x07FF has its eleven low bits set, one for each of the eleven names expected
        // below.
        const std::unique_ptr<ModalForm> form(CreateMsgForm(QStringLiteral("?"), dtInformation, 0x07FF));
        QCOMPARE(Names(form.get()), (QStringList {"YES", "NO", "OK", "CANCEL", "ABORT", "RETRY", "IGNORE", "ALL",
                                                  "NOTOALL", "YESTOALL", "HELP"}));
        QStringList captions;
        QList<int> results;
        int x = -1;
        for (const PictureButton *button : form->findChildren<PictureButton *>()) {
            captions << button->text();
            results << button->ModalResult();
            // Starting from -1 lets the first button stand at x = 0. Every later one must lie
            // further right, so the order on screen is the order of creation.
            QVERIFY(button->x() > x);
            x = button->x();
            QVERIFY(!button->Glyph().isNull());
        }
        QCOMPARE(captions, (QStringList {"&Ja", "&Nej", "OK", "&Annullér", "&Fortryd", "&Gentag", "&Ignorér", "A&lle",
                                         "&Nej", "&Ja", "&Hjælp"}));
        // NOTOALL and YESTOALL return the same 7 and 6 as NO and YES, so the result alone does not
        // tell them apart. HELP has 0, which does not close the dialog.
        QCOMPARE(results, (QList<int> {6, 7, 1, 2, 3, 4, 5, 8, 7, 6, 0}));
        // NO gives up its cancel role to CANCEL; OK keeps none because CANCEL is there.
        QVERIFY(!form->findChild<PictureButton *>(QStringLiteral("NO"))->IsCancel());
        QVERIFY(!form->findChild<PictureButton *>(QStringLiteral("OK"))->IsCancel());
        QVERIFY(form->findChild<PictureButton *>(QStringLiteral("CANCEL"))->IsCancel());
    }

    void closingKeysAndClicks_data()
    {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<Action>("answer");
        QTest::addColumn<int>("result");
        const auto key = [](int k) { return Answer::Key(k); };
        QTest::newRow("yes/no: Enter") << int(YES | NO) << key(Qt::Key_Return) << 6;
        QTest::newRow("yes/no: keypad Enter") << int(YES | NO) << Answer::Key(Qt::Key_Enter, Qt::KeypadModifier) << 6;
        QTest::newRow("yes/no: Space") << int(YES | NO) << key(Qt::Key_Space) << 6;
        QTest::newRow("yes/no: J") << int(YES | NO) << key(Qt::Key_J) << 6;
        QTest::newRow("yes/no: N") << int(YES | NO) << key(Qt::Key_N) << 7;
        QTest::newRow("yes/no: Escape") << int(YES | NO) << key(Qt::Key_Escape) << 7;
        // The close box gives 2 even without a CANCEL button, whereas Escape in the same dialog
        // goes to NO and gives 7.
        QTest::newRow("yes/no: close box") << int(YES | NO) << CloseBox() << 2;
        // Once CANCEL is present it takes Escape over from NO, so the result is 2 and not 7.
        QTest::newRow("no/cancel: Escape") << int(NO | CANCEL) << key(Qt::Key_Escape) << 2;
        QTest::newRow("yes/no/cancel: Escape") << int(YES | NO | CANCEL) << key(Qt::Key_Escape) << 2;
        QTest::newRow("yes/no/cancel: A") << int(YES | NO | CANCEL) << key(Qt::Key_A) << 2;
        QTest::newRow("OK alone: Escape") << int(OK) << key(Qt::Key_Escape) << 1;
        QTest::newRow("OK alone: Enter") << int(OK) << key(Qt::Key_Return) << 1;
        QTest::newRow("OK/cancel: Escape") << int(OK | CANCEL) << key(Qt::Key_Escape) << 2;
        QTest::newRow("OK/cancel: Enter") << int(OK | CANCEL) << key(Qt::Key_Return) << 1;
        // Focus starts on RETRY, Tab moves it to IGNORE, and Space presses the focused button,
        // giving 5 rather than RETRY's 4.
        QTest::newRow("retry/ignore: Tab, Space") << int(RETRY | IGNORE)
                                                  << Steps({key(Qt::Key_Tab), key(Qt::Key_Space)}) << 5;
        QTest::newRow("all: L") << int(ALL | ABORT) << key(Qt::Key_L) << 8;
        // The first two keys find no button to press and must leave the dialog open, so it is the
        // close box that ends it.
        QTest::newRow("no buttons: Escape does nothing, close box 2")
            << 0 << Steps({key(Qt::Key_Escape), key(Qt::Key_Return), CloseBox()}) << 2;
        QTest::newRow("help with topic 0 stays open")
            << int(OK | HELP) << Steps({Answer::Click(QStringLiteral("Hjælp")), key(Qt::Key_Return)}) << 1;
    }

    void closingKeysAndClicks()
    {
        QFETCH(int, buttons);
        QFETCH(Action, answer);
        QFETCH(int, result);
        ModalAnswers answers;
        QString focused;
        answers.Then([&focused, answer](QWidget *dialog) {
            // Read before the answer runs, since the answer may close the dialog. With no buttons
            // there may be no focus widget, which is recorded as an empty name.
            focused = dialog->focusWidget() ? dialog->focusWidget()->objectName() : QString();
            answer(dialog);
        });
        QCOMPARE(int(answers.Await<std::uint16_t>([&](auto reply) { ShowMsgDialog(nullptr, QStringLiteral("Spørgsmål?"), dtQuestion, MsgButtons(buttons), 0, reply); })),
                 result);
        QVERIFY(!answers.Unanswered());
        // Focus starts on the first button; the dialog is gone once the task has ended.
        const QStringList first = {"YES", "NO", "OK", "CANCEL", "ABORT", "RETRY", "IGNORE", "ALL"};
        // Finds the lowest set bit, which stands for the first button: RETRY | IGNORE stops at
        // RETRY. A mask of 0 matches nothing, so that row makes no claim about focus.
        for (int bit = 0; bit < first.size(); ++bit) {
            if (buttons & (1 << bit)) {
                QCOMPARE(focused, first[bit]);
                break;
            }
        }
        QCOMPARE(answers.Dialogs().size(), 1);
        // The list holds guarded pointers, which become null when their object is deleted. This
        // therefore proves destruction and not merely hiding.
        QVERIFY(answers.Dialogs().first().isNull());
    }

    void askYesNo_data()
    {
        QTest::addColumn<Action>("answer");
        QTest::addColumn<bool>("yes");
        QTest::newRow("click Ja") << Answer::Click(QStringLiteral("Ja")) << true;
        QTest::newRow("Enter") << Answer::Key(Qt::Key_Return) << true;
        QTest::newRow("Space") << Answer::Key(Qt::Key_Space) << true;
        QTest::newRow("J") << Answer::Key(Qt::Key_J) << true;
        QTest::newRow("Alt+J") << Answer::Key(Qt::Key_J, Qt::AltModifier) << true;
        QTest::newRow("click Nej") << Answer::Click(QStringLiteral("Nej")) << false;
        QTest::newRow("N") << Answer::Key(Qt::Key_N) << false;
        QTest::newRow("Escape") << Answer::Key(Qt::Key_Escape) << false;
        // ShowMsgDialog tells the close box (2) from NO (7), but AskYesNo answers with a bool and
        // reports both as false.
        QTest::newRow("close box") << CloseBox() << false;
        // Enter presses the button that has the focus. After Tab that is Nej, although Enter on
        // the freshly opened dialog means Ja.
        QTest::newRow("Tab to Nej, Enter") << Steps({Answer::Key(Qt::Key_Tab), Answer::Key(Qt::Key_Return)}) << false;
    }

    void askYesNo()
    {
        QFETCH(Action, answer);
        QFETCH(bool, yes);
        ModalAnswers answers;
        answers.Then(answer);
        QCOMPARE(answers.Await<bool>([](auto reply) { AskYesNo(nullptr, QStringLiteral("Ny opgave?"), reply); }), yes);
        QVERIFY(!answers.Unanswered());
        // Qt treats a null and an empty string as equal, so this matches the empty title of a
        // question.
        QCOMPARE(answers.Titles(), QStringList {QString()});
    }

    void scaledFromDesignPpi()
    {
        const std::unique_ptr<ModalForm> form(CreateMsgForm(QStringLiteral("Ny opgave?"), dtQuestion, YES | NO));
        const QPoint corner = form->pos();
        const QRect ja = form->findChild<PictureButton *>(QStringLiteral("YES"))->geometry();
        const QSize client = form->size();
        // Equal resolutions must leave the size alone. Checking this first also means that the
        // next call starts from the unscaled geometry.
        ScaleForm(form.get(), 96, 96);
        QCOMPARE(form->size(), client);
        ScaleForm(form.get(), 96, 120);
        QCOMPARE(form->size(), QSize(qRound(client.width() * 1.25), qRound(client.height() * 1.25)));
        // The edges are scaled and rounded, and the size is their difference. As right() is x +
        // width - 1, the added 1.25 moves it to the true edge. With x = 10 and width 75, the edges
        // 12.5 and 106.25 round to 13 and 106, giving 93, where scaling the width alone would give
        // 94.
        QCOMPARE(form->findChild<PictureButton *>(QStringLiteral("YES"))->geometry(),
                 QRect(qRound(ja.x() * 1.25), qRound(ja.y() * 1.25), qRound(ja.right() * 1.25 + 1.25) - qRound(ja.x() * 1.25),
                       qRound(ja.bottom() * 1.25 + 1.25) - qRound(ja.y() * 1.25)));
        QCOMPARE(form->font().pixelSize(), 14);
        // Scaling changes the size and the contents but leaves the top left corner where it was,
        // so the form is not centred again.
        QCOMPARE(form->pos(), corner);
    }
};

QTEST_MAIN(TestMsgDialog)
#include "tst_msgdialog.moc"
