// The settings dialog and its spin edit: which endings put a typed size into force, the typing
// and arrow rules, and a net size that stays within 3..9 at every moment.
#include "dialogs/Indstil.h"
#include "platform/picturebutton.h"
#include "platform/spinedit.h"
#include "support/modalanswers.h"
#include "support/pdfprinter.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QStyleOptionSpinBox>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

// Replaces the text of the size box by typing it.
Action Type(const QString &text)
{
    // The box is found by its object name when the step runs, so the action can be built before
    // any dialog is open.
    return Answer::Type(QStringLiteral("sesize"), text);
}

// Sends the key straight to the size box, whichever widget has the focus. The returned step holds
// its own copy of the key and runs later, when the dialog is open.
Action Key(int key)
{
    return [key](QWidget *dialog) {
        QTest::keyClick(dialog->findChild<SpinEdit *>(QStringLiteral("sesize")), Qt::Key(key));
    };
}

using Answer::CloseBox;
using Answer::StillOpen;
using Answer::Steps;

} // namespace

// The tests work on the global fmIndstil, which is made anew before each test and each data row.
// Size, box text and chosen page therefore carry over between openings within a test, but not from
// one test to the next.
class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        fmIndstil = new TfmIndstil;
    }

    void cleanup()
    {
        delete fmIndstil;
        fmIndstil = nullptr;
    }

    // In the font that stands in for MS Sans Serif, 33 pixels once showed "12" as "ı2": the box
    // widens until both digits show beside the arrows, and its left edge stays.
    void twoDigitsShowBesideTheArrows()
    {
        SpinEdit &box = *fmIndstil->sesize;
        QVERIFY(box.x() == 80 || box.x() == fmIndstil->Label1->geometry().right() + 5);
        box.SetText(QStringLiteral("12"));
        const QImage shown = box.grab().toImage();
        // With the variable set, an enlarged picture of the box is saved for looking at. The
        // checks do not depend on it.
        if (const QByteArray folder = qgetenv("RUNDFANG_SHOTS"); !folder.isEmpty())
            shown.scaled(shown.size() * 6).save(QString::fromLocal8Bit(folder) + QStringLiteral("/sesize-12.png"));

        // The style needs a description of the box to tell where the arrows lie. The left edge of
        // the upper arrow then limits where ink counts as text.
        QStyleOptionSpinBox option;
        option.initFrom(&box);
        option.buttonSymbols = box.buttonSymbols();
        option.subControls = QStyle::SC_All;
        const QRect up = box.style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, &box);
        // Columns holding the text's dark ink, left of the arrows.
        const auto inkColumns = [](const QImage &image, int right) {
            QList<int> columns;
            for (int x = 0; x < right; ++x)
                for (int y = 0; y < image.height(); ++y)
                    if (qGray(image.pixel(x, y)) < 100) {
                        columns << x;
                        // One dark pixel is enough, so each column enters the list once and the
                        // list stays in rising order.
                        break;
                    }
            return columns;
        };
        // The reference: the same digits in the same font, black on white, with nothing around
        // them to cut them off.
        QImage alone(100, box.height(), QImage::Format_RGB32);
        alone.fill(Qt::white);
        {
            // The block ends the painter before the image is read.
            QPainter painter(&alone);
            painter.setFont(box.font());
            painter.setPen(Qt::black);
            painter.drawText(10, box.height() - 6, QStringLiteral("12"));
        }
        const QList<int> wanted = inkColumns(alone, alone.width());
        const QList<int> got = inkColumns(shown, up.left());
        // Needed before first() and last(), which must not be called on an empty list.
        QVERIFY(!wanted.isEmpty() && !got.isEmpty());
        // The whole "12": as wide as the two digits drawn alone, clear of the box's left frame.
        QVERIFY2(got.last() - got.first() >= wanted.last() - wanted.first(),
                 qPrintable(QStringLiteral("ink %1..%2, two digits need %3").arg(got.first()).arg(got.last()).arg(wanted.last() - wanted.first())));
        // Keeps the frame out of the measurement: ink in column 0 or 1 would make cut-off digits
        // seem wide enough.
        QVERIFY(got.first() > 1);
    }

    void layout()
    {
        TfmIndstil &d = *fmIndstil;
        QCOMPARE(d.windowTitle(), QStringLiteral("Indstillinger"));
        QCOMPARE(d.size(), QSize(281, 110));
        QCOMPARE(d.TabbedNotebook1->geometry(), QRect(0, 0, 281, 110));
        QCOMPARE(d.TabbedNotebook1->count(), 2);
        QCOMPARE(d.TabbedNotebook1->tabText(0), QStringLiteral("Net"));
        QCOMPARE(d.TabbedNotebook1->tabText(1), QStringLiteral("Printer"));
        QCOMPARE(d.TabbedNotebook1->currentIndex(), 0);
        QCOMPARE(d.Label1->text(), QStringLiteral("Net størrelse"));
        // The label keeps its place and shows its whole text; the box moves right only as needed.
        QCOMPARE(d.Label1->pos(), QPoint(12, 19));
        // The label is at least 59 wide, and wider where the font needs it. The box then starts 5
        // pixels beyond its right edge instead of at 80.
        QVERIFY(d.Label1->width() >= std::max(59, d.Label1->sizeHint().width()));
        QVERIFY(d.sesize->x() == 80 || d.sesize->x() == d.Label1->geometry().right() + 5);
        QVERIFY(d.sesize->x() > d.Label1->geometry().right());
        QCOMPARE(d.sesize->y(), 15);
        QCOMPARE(d.sesize->height(), 22);
        QVERIFY(d.sesize->width() >= 33);
        QVERIFY(d.sesize->geometry().right() < d.OKBtn->x());
        QCOMPARE(d.sesize->text(), QStringLiteral("3"));
        QCOMPARE(d.bbPrinterSetup->geometry(), QRect(7, 18, 122, 31));
        QCOMPARE(d.bbPrinterSetup->text(), QStringLiteral("Printer indstilling"));
        QCOMPARE(d.bbPrinterSetup->toolTip(), QStringLiteral("Printer opsætning"));
        QCOMPARE(d.bbPrinterSetup->Glyph().size(), QSize(20, 20));
        QCOMPARE(d.OKBtn->geometry(), QRect(192, 36, 77, 23));
        QCOMPARE(d.CancelBtn->geometry(), QRect(192, 68, 77, 23));
        QCOMPARE(d.OKBtn->text(), QStringLiteral("OK"));
        QCOMPARE(d.CancelBtn->text(), QStringLiteral("Fortryd"));
        // These two numbers are what the dialog returns when it closes, 1 for OK and 2 for
        // Fortryd. The endings below expect the same values, with 2 for Escape and the close box
        // too.
        QCOMPARE(d.OKBtn->ModalResult(), 1);
        QCOMPARE(d.CancelBtn->ModalResult(), 2);
        // With OK not the default button, Enter in the size box does not close the dialog. The row
        // for Enter below relies on this.
        QVERIFY(!d.OKBtn->IsDefaultButton() && !d.OKBtn->IsCancel());
        QVERIFY(d.CancelBtn->IsCancel());
        QVERIFY(!(d.OKBtn->focusPolicy() & Qt::TabFocus));
        QVERIFY(!(d.CancelBtn->focusPolicy() & Qt::TabFocus));
        // The button belongs to the dialog and not to a page of the notebook, so it can be clicked
        // on the printer page too, as keepsItsPage does.
        QCOMPARE(d.OKBtn->parentWidget(), &d);
        QCOMPARE(fmIndstil->NetSizeValue(), 3);
    }

    // Each row gives the size before opening, the steps taken in the dialog, the number it
    // returns, the size in force afterwards and the text left in the box. The last two can differ,
    // since a text that gives no number is kept.
    void endings_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<Action>("answer");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("box");
        // Taken from the locale, because the box accepts the decimal separator of the machine the
        // test runs on.
        const QString dp = QLocale().decimalPoint();
        const Action ok = Answer::Click(QStringLiteral("OK"));
        const Action fortryd = Answer::Click(QStringLiteral("Fortryd"));
        QTest::newRow("3 to 5, Fortryd") << 3 << Steps({Type("5"), fortryd}) << 2 << 3 << "3";
        QTest::newRow("12, Escape") << 4 << Steps({Type("12"), Answer::Key(Qt::Key_Escape)}) << 2 << 4 << "4";
        QTest::newRow("7, close box") << 3 << Steps({Type("7"), CloseBox()}) << 2 << 3 << "3";
        // OK brings a number outside 3 to 9 to the nearer limit, in the size and in the box: 12
        // becomes 9, while 0 and -4 become 3.
        QTest::newRow("12, OK") << 3 << Steps({Type("12"), ok}) << 1 << 9 << "9";
        QTest::newRow("0, OK") << 5 << Steps({Type("0"), ok}) << 1 << 3 << "3";
        QTest::newRow("-4, OK") << 5 << Steps({Type("-4"), ok}) << 1 << 3 << "3";
        // A number within range keeps its spelling, so the plus sign stays in the box while the
        // size is 7.
        QTest::newRow("+7, OK") << 5 << Steps({Type("+7"), ok}) << 1 << 7 << "+7";
        // Without a whole number to read, the size falls back to 3 and the box keeps its text. The
        // lone sign and 1.5 behave alike.
        QTest::newRow("empty, OK") << 5 << Steps({Type(""), ok}) << 1 << 3 << "";
        QTest::newRow("lone sign, OK") << 5 << Steps({Type("-"), ok}) << 1 << 3 << "-";
        QTest::newRow("1.5, OK") << 5 << Steps({Type("1" + dp + "5"), ok}) << 1 << 3 << "1" + dp + "5";
        // Too large for an int, yet it still goes to the upper limit; with a minus sign it goes to
        // the lower one.
        QTest::newRow("twenty digits, OK") << 4 << Steps({Type("12345678901234567890"), ok}) << 1 << 9 << "9";
        QTest::newRow("minus twenty digits, OK") << 4 << Steps({Type("-12345678901234567890"), ok}) << 1 << 3 << "3";
        QTest::newRow("unchanged, OK") << 6 << ok << 1 << 6 << "6";
        QTest::newRow("letters refused") << 3 << Steps({Type("a8b"), ok}) << 1 << 8 << "8";
        QTest::newRow("Enter refused, then OK") << 3 << Steps({Type("6"), Answer::Key(Qt::Key_Return), StillOpen(), ok})
                                                << 1 << 6 << "6";
        QTest::newRow("Up twice, OK") << 4 << Steps({Key(Qt::Key_Up), Key(Qt::Key_Up), ok}) << 1 << 6 << "6";
        // Alt+O confirms from the keyboard, also on the printer page; a plain O is typing, refused.
        const Action altO = Answer::Key(Qt::Key_O, Qt::AltModifier);
        QTest::newRow("7, Alt+O") << 3 << Steps({Type("7"), altO}) << 1 << 7 << "7";
        QTest::newRow("12, Alt+O") << 3 << Steps({Type("12"), altO}) << 1 << 9 << "9";
        // The size is typed on the first page and confirmed from the second, with the key sent to
        // the dialog instead of the box.
        QTest::newRow("Alt+O on the printer page") << 5 << Steps({Type("8"), [](QWidget *dialog) {
            dialog->findChild<QTabWidget *>()->setCurrentIndex(1);
            QTest::keyClick(dialog, Qt::Key_O, Qt::AltModifier);
        }}) << 1 << 8 << "8";
        QTest::newRow("plain O refused, then Escape") << 3 << Steps({Type("6"), Answer::Key(Qt::Key_O), StillOpen(),
                                                                     Answer::Key(Qt::Key_Escape)}) << 2 << 3 << "3";
        QTest::newRow("Up twice, Escape") << 4 << Steps({Key(Qt::Key_Up), Key(Qt::Key_Up), Answer::Key(Qt::Key_Escape)})
                                          << 2 << 4 << "4";
    }

    void endings()
    {
        QFETCH(int, start);
        QFETCH(Action, answer);
        QFETCH(int, result);
        QFETCH(int, size);
        QFETCH(QString, box);
        fmIndstil->SetNetSizeValue(start);
        int during = 0;
        bool stillOpen = false;
        // Answers are given per showing: a reopened dialog is the same window.
        auto answers = std::make_unique<ModalAnswers>();
        answers->Then([&](QWidget *dialog) {
            answer(dialog);
            // An answer is expected to close the dialog. If it did not, closing it here lets the
            // wait end, and the check of stillOpen reports the failure.
            stillOpen = dialog->isVisible();
            during = fmIndstil->NetSizeValue();
            if (stillOpen)
                dialog->close();
        });
        QCOMPARE(answers->Await(Asked(fmIndstil)), result);
        QVERIFY(!stillOpen);
        QVERIFY(!answers->Unanswered());
        QCOMPARE(fmIndstil->NetSizeValue(), size);
        QCOMPARE(fmIndstil->sesize->text(), box);

        // The next opening shows what the box held when the dialog closed.
        QString shown;
        answers = std::make_unique<ModalAnswers>();
        answers->Then([&](QWidget *dialog) {
            shown = fmIndstil->sesize->text();
            during = fmIndstil->NetSizeValue();
            Answer::Key(Qt::Key_Escape)(dialog);
        });
        QCOMPARE(answers->Await(Asked(fmIndstil)), 2);
        QVERIFY(!answers->Unanswered());
        // The raw text returns, not the size: after +7 the box opens with the plus sign still
        // there, and the Escape then rewrites it as 7.
        QCOMPARE(shown, box);
        QCOMPARE(during, size);
        QCOMPARE(fmIndstil->NetSizeValue(), size);
        // Escape puts the value back that the opening noted, written as a number.
        QCOMPARE(fmIndstil->sesize->text(), QString::number(size));
    }

    void netSizeInRangeWhileTyping()
    {
        fmIndstil->SetNetSizeValue(5);
        ModalAnswers answers;
        QList<int> seen;
        answers.Then([&](QWidget *dialog) {
            auto *box = dialog->findChild<SpinEdit *>(QStringLiteral("sesize"));
            box->selectAll();
            // Passes through empty, in range, too large and negative texts, and ends with a number
            // beyond an int.
            for (const char *key : {"", "1", "12", "120", "1200", "-", "-9", "99999999999"}) {
                box->SetText(QString::fromLatin1(key));
                seen << fmIndstil->NetSizeValue();
            }
            for (int i = 0; i < 4; ++i) {
                // The arrows do change the box, but the size in force stays as it was until the
                // dialog is confirmed.
                QTest::keyClick(box, Qt::Key_Up);
                seen << fmIndstil->NetSizeValue();
            }
            Answer::Key(Qt::Key_Escape)(dialog);
        });
        answers.Await(Asked(fmIndstil));
        // Eight texts and four arrow presses give twelve readings, and all must be the 5 from
        // before the dialog opened.
        QCOMPARE(seen, QList<int>(12, 5));
        QCOMPARE(fmIndstil->NetSizeValue(), 5);

        // Outside the dialog a box that reads out of range still gives a size in range.
        fmIndstil->sesize->SetText(QStringLiteral("12"));
        QCOMPARE(fmIndstil->NetSizeValue(), 9);
        // SetText takes the letter that typing would refuse. It gives no number, so the size reads
        // as the lower limit.
        fmIndstil->sesize->SetText(QStringLiteral("x"));
        QCOMPARE(fmIndstil->NetSizeValue(), 3);
    }

    void keepsItsPage()
    {
        // No page has this index, so the test fails if the second answer never ran.
        int reopenedOn = -1;
        {
            // The block ends the first set of answers before the second set is made for the
            // reopened dialog.
            ModalAnswers answers;
            answers.Then([](QWidget *dialog) {
                dialog->findChild<QTabWidget *>()->setCurrentIndex(1);
                Answer::Click(QStringLiteral("Fortryd"))(dialog);
            });
            QCOMPARE(answers.Await(Asked(fmIndstil)), 2);
        }
        ModalAnswers answers;
        answers.Then([&](QWidget *dialog) {
            reopenedOn = dialog->findChild<QTabWidget *>()->currentIndex();
            Answer::Click(QStringLiteral("OK"))(dialog);
        });
        QCOMPARE(answers.Await(Asked(fmIndstil)), 1);
        QCOMPARE(reopenedOn, 1);
        QVERIFY(!answers.Unanswered());
    }

    void printerSetupLeavesTheDialogOpen()
    {
        SKIP_WITH_NATIVE_PRINT_DIALOG();
        fmIndstil->TabbedNotebook1->setCurrentIndex(1);
        ModalAnswers answers;
        bool open = false;
        QWidget *setupParent = nullptr;
        // Three answers in order: the settings dialog opens the printer setup, the setup is
        // closed, and the settings dialog gets its turn again.
        answers.Then([](QWidget *) { fmIndstil->bbPrinterSetup->click(); })
            .Then([&](QWidget *setup) {
                // Noted while the setup still exists; the test compares it after all dialogs have
                // closed.
                setupParent = setup->parentWidget();
                setup->close();
            })
            .Then([&](QWidget *dialog) {
                // Both parts are needed: the dialog in front must be the very same object, and it
                // must still be showing.
                open = dialog == fmIndstil && dialog->isVisible();
                Answer::Click(QStringLiteral("Fortryd"))(dialog);
            });
        QCOMPARE(answers.Await(Asked(fmIndstil)), 2);
        QCOMPARE(setupParent, fmIndstil);
        QVERIFY(open);
        QVERIFY(!answers.Unanswered());
        QCOMPARE(answers.Pending(), 0);
    }
};

// The spin edit on its own: typing, arrows and focus loss.
class TestSpinEdit : public QObject
{
    Q_OBJECT

private slots:
    void arrows_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("after");
        QTest::newRow("Down at 3") << "3" << int(Qt::Key_Down) << "3";
        QTest::newRow("Up at 9") << "9" << int(Qt::Key_Up) << "9";
        QTest::newRow("Up at 4") << "4" << int(Qt::Key_Up) << "5";
        QTest::newRow("Down at 4") << "4" << int(Qt::Key_Down) << "3";
        // An empty box counts as 3, so one step up gives 4.
        QTest::newRow("Up from empty") << "" << int(Qt::Key_Up) << "4";
        QTest::newRow("Up from 12") << "12" << int(Qt::Key_Up) << "9";
        QTest::newRow("Down from 0") << "0" << int(Qt::Key_Down) << "3";
        // The result is 9 and not 8: from far above the range, a step down ends at the upper limit
        // and goes no further. Up from 12 ends there too.
        QTest::newRow("Down from twenty digits") << "99999999999999999999" << int(Qt::Key_Down) << "9";
        // The page keys move by one, the same as the arrows.
        QTest::newRow("Page up") << "4" << int(Qt::Key_PageUp) << "5";
        QTest::newRow("Page down") << "4" << int(Qt::Key_PageDown) << "3";
    }

    void arrows()
    {
        QFETCH(QString, text);
        QFETCH(int, key);
        QFETCH(QString, after);
        SpinEdit box;
        box.SetRange(3, 9);
        box.SetText(text);
        QTest::keyClick(&box, Qt::Key(key));
        QCOMPARE(box.text(), after);
    }

    void arrowButtons()
    {
        QWidget window;
        auto *box = new SpinEdit(&window);
        box->SetRange(3, 9);
        box->SetValue(8);
        box->setGeometry(10, 10, 60, 22);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QStyleOptionSpinBox option;
        option.initFrom(box);
        option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
        // Marks both arrows as usable in the description handed to the style. The two areas are
        // worked out once and stay valid, since the box keeps its size.
        option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
        const QRect up = box->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, box);
        const QRect down = box->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxDown, box);
        QTest::mouseClick(box, Qt::LeftButton, {}, up.center());
        QCOMPARE(box->text(), QStringLiteral("9"));
        // Already at 9, so this click changes nothing, and the next one down must give 8 at once.
        QTest::mouseClick(box, Qt::LeftButton, {}, up.center());
        QCOMPARE(box->text(), QStringLiteral("9"));
        QTest::mouseClick(box, Qt::LeftButton, {}, down.center());
        QCOMPARE(box->text(), QStringLiteral("8"));
    }

    void typing_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        const QString dp = QLocale().decimalPoint();
        // Characters are judged one by one. The text as a whole is no number, and it is still
        // accepted.
        QTest::newRow("digits and signs") << "+-0123456789" << "+-0123456789";
        QTest::newRow("decimal separator") << "1" + dp + "5" << "1" + dp + "5";
        // The letters, the blank and the tab are dropped, and the two digits close up to 12.
        QTest::newRow("letters and blanks refused") << "a 1b\tZ2" << "12";
        QTest::newRow("other punctuation refused") << "7/()*#" << "7";
    }

    void typing()
    {
        QFETCH(QString, keys);
        QFETCH(QString, text);
        SpinEdit box;
        box.SetRange(3, 9);
        // Empties the box first, so that the text compared holds nothing but the typed keys.
        box.SetText(QString());
        QTest::keyClicks(&box, keys);
        QCOMPARE(box.text(), text);
        // Backspace is an editing key.
        QTest::keyClick(&box, Qt::Key_Backspace);
        // One character goes from the end, so 12 becomes 1; a key filter that stopped editing keys
        // would leave the text whole.
        QCOMPARE(box.text(), text.chopped(1));
    }

    // Leaving the box corrects numbers that are out of range and nothing else. The text and the
    // value are listed apart because a text without a whole number stays while its value reads as
    // 3.
    void focusLossBringsIntoRange_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("value");
        QTest::newRow("12") << "12" << "9" << 9;
        QTest::newRow("0") << "0" << "3" << 3;
        QTest::newRow("in range") << "7" << "7" << 7;
        // The number 5 is in range, so the text is not rewritten and keeps its zero.
        QTest::newRow("leading zero") << "05" << "05" << 5;
        QTest::newRow("empty stays") << "" << "" << 3;
        QTest::newRow("lone plus stays") << "+" << "+" << 3;
        QTest::newRow("2,5 stays") << "2,5" << "2,5" << 3;
        QTest::newRow("twenty digits") << "12345678901234567890" << "9" << 9;
    }

    void focusLossBringsIntoRange()
    {
        QFETCH(QString, text);
        QFETCH(QString, after);
        QFETCH(int, value);
        QWidget window;
        auto *box = new SpinEdit(&window);
        auto *other = new QLineEdit(&window);
        other->move(0, 40);
        box->SetRange(3, 9);
        window.show();
        // A window must be active for its widgets to receive focus changes. Without this wait the
        // box might never get the focus that it is to lose.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        box->setFocus();
        box->SetText(text);
        // Moving the focus is what sets off the correction, and the text is compared right after
        // it.
        other->setFocus();
        QCOMPARE(box->text(), after);
        QCOMPARE(box->Value(), value);
    }
};

// Written out because QTEST_MAIN runs a single test class and there are two here. The application
// must exist before the tests create widgets. Joining the results with a bitwise or runs both
// classes, and the exit code is 0 when neither has a failure.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TestSettings settings;
    TestSpinEdit spinEdit;
    return QTest::qExec(&settings, argc, argv) | QTest::qExec(&spinEdit, argc, argv);
}

#include "tst_settings.moc"
