// The player name prompt: pre-filled with the last name, the focus rule, and what OK and the
// ways of cancelling do to the name.
#include "dialogs/Faelles.h"
#include "dialogs/Navn.h"
#include "game/Braet.h"
#include "platform/picturebutton.h"
#include "support/gamefixture.h"
#include "support/modalanswers.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include <algorithm>

namespace {

// Replaces the box's text by typing, as the player would.
Action Type(const QString &text)
{
    // The box is found by its object name, so renaming edNavn in the form breaks every step built
    // from this helper.
    return Answer::Type(QStringLiteral("edNavn"), text);
}

using Answer::Steps;

} // namespace

// The prompt reads and writes the global PlayerName, which the slots set or compare directly.
// Creating and destroying the windows around every test row keeps a name from leaking into the
// next.
class TestNamePrompt : public QObject
{
    Q_OBJECT

private slots:
    // One run of the program per test: its player's name starts empty.
    void init() { CreateWindows(); }
    void cleanup()
    {
        DestroyWindows();
        // Checked after each row: the global pointer must be null again, or later code could reach
        // a form that has been deleted.
        QVERIFY(!fmBrugerNavn);
    }

    void formLayout()
    {
        TfmBrugerNavn form;
        QCOMPARE(form.windowTitle(), QStringLiteral("Skriv dit navn"));
        QCOMPARE(form.size(), QSize(304, 76));
        QCOMPARE(form.Label1->text(), QStringLiteral("Skriv dit navn"));
        // The label keeps its place and shows its whole text; the box gives way only as needed.
        QCOMPARE(form.Label1->pos(), QPoint(6, 11));
        // The label is at least 65 wide and grows when the font in use needs more, so the test
        // holds for different fonts.
        QVERIFY(form.Label1->width() >= std::max(65, form.Label1->sizeHint().width()));
        QVERIFY(form.edNavn->x() >= 80 && form.edNavn->x() > form.Label1->geometry().right());
        // The box stays at 80 unless the label pushes it. A label 65 wide ends at 6 + 65 - 1 = 70
        // and leaves it there, while one 90 wide ends at 95 and puts it at 100.
        QVERIFY(form.edNavn->x() == 80 || form.edNavn->x() == form.Label1->geometry().right() + 5);
        QCOMPARE(form.edNavn->y(), 8);
        // The right edge stays at 296 wherever the box starts, so a box moved from 80 to 100
        // shrinks from 217 to 197 instead of running out of the form.
        QCOMPARE(form.edNavn->geometry().right(), 80 + 217 - 1);
        QCOMPARE(form.OKBtn->geometry(), QRect(128, 44, 77, 27));
        QCOMPARE(form.CancelBtn->geometry(), QRect(220, 44, 77, 27));
        QCOMPARE(form.OKBtn->text(), QStringLiteral("OK"));
        QCOMPARE(form.CancelBtn->text(), QStringLiteral("Annullér"));
        QVERIFY(form.OKBtn->IsDefaultButton() && !form.OKBtn->IsCancel());
        QVERIFY(form.CancelBtn->IsCancel() && !form.CancelBtn->IsDefaultButton());
        QCOMPARE(form.OKBtn->ModalResult(), 1);
        QCOMPARE(form.CancelBtn->ModalResult(), 2);
        // The focus chain also holds widgets that Tab passes over, such as labels. The walk skips
        // them, and it ends because the chain is a ring containing at least one tab stop.
        const auto nextTabStop = [](QWidget *w) {
            do
                w = w->nextInFocusChain();
            while (!(w->focusPolicy() & Qt::TabFocus));
            return w;
        };
        // The three checks close the ring: OK, Annullér, the box, and back to OK.
        QCOMPARE(nextTabStop(form.OKBtn), form.CancelBtn);
        QCOMPARE(nextTabStop(form.CancelBtn), form.edNavn);
        QCOMPARE(nextTabStop(form.edNavn), form.OKBtn);
    }

    // Covers the focus rule in one run: an empty name puts the focus in the box, ready for typing,
    // and a known name puts it on OK, so that Enter accepts it at once.
    void firstThenSecondCall()
    {
        ModalAnswers answers;
        QString firstFocus, secondFocus, secondText;
        // The two callbacks are queued before the first prompt opens and are used in order, one
        // for each AskPlayerName call below.
        answers
            .Then([&](QWidget *dialog) {
                // Focus and text are captured before any key is sent, because the answer changes
                // the text and then closes the form.
                firstFocus = dialog->focusWidget()->objectName();
                QVERIFY(dialog->findChild<QLineEdit *>()->text().isEmpty());
                Steps({Type(QStringLiteral("Karen Blixen")), Answer::Key(Qt::Key_Return)})(dialog);
            })
            .Then([&](QWidget *dialog) {
                secondFocus = dialog->focusWidget()->objectName();
                secondText = dialog->findChild<QLineEdit *>()->text();
                Answer::Key(Qt::Key_Return)(dialog);
            });
        QVERIFY(answers.Await<bool>([](auto reply) { AskPlayerName(nullptr, reply); }));
        QCOMPARE(PlayerName, QStringLiteral("Karen Blixen"));
        QCOMPARE(firstFocus, QStringLiteral("edNavn"));
        QVERIFY(answers.Await<bool>([](auto reply) { AskPlayerName(nullptr, reply); }));
        QCOMPARE(secondFocus, QStringLiteral("OKBtn"));
        QCOMPARE(secondText, QStringLiteral("Karen Blixen"));
        QCOMPARE(PlayerName, QStringLiteral("Karen Blixen"));
        QVERIFY(!answers.Unanswered());
        QCOMPARE(answers.Titles(), (QStringList {"Skriv dit navn", "Skriv dit navn"}));
        // A fresh form per call, gone once the call has returned.
        QCOMPARE(answers.Dialogs().size(), 2);
        QVERIFY(answers.Dialogs()[0].isNull() && answers.Dialogs()[1].isNull());
    }

    // The name column is what PlayerName must hold afterwards, starting from "Old". Rows that
    // cancel expect it untouched even though something else was typed.
    void answers_data()
    {
        QTest::addColumn<Action>("answer");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("name");
        const QString old = QStringLiteral("Old");
        QTest::newRow("Annullér after typing")
            << Steps({Type(QStringLiteral("Ny")), Answer::Click(QStringLiteral("Annullér"))}) << false << old;
        QTest::newRow("Escape after typing")
            << Steps({Type(QStringLiteral("Ny")), Answer::Key(Qt::Key_Escape)}) << false << old;
        QTest::newRow("close box after typing")
            << Steps({Type(QStringLiteral("Ny")), Answer::CloseBox()}) << false << old;
        QTest::newRow("blanks are kept") << Steps({Type(QStringLiteral("  Ny  ")), Answer::Click(QStringLiteral("OK"))})
                                         << true << QStringLiteral("  Ny  ");
        // OK with an empty box is accepted and clears the name. It is not treated as a cancel.
        QTest::newRow("empty OK") << Steps({Type(QString()), Answer::Click(QStringLiteral("OK"))}) << true << QString();
        QTest::newRow("Enter in the box") << Steps({Type(QStringLiteral("Æbelø")), Answer::Key(Qt::Key_Return)})
                                          << true << QStringLiteral("Æbelø");
        // No typing is needed here: the name "Old" is not empty, so the prompt opens with OK
        // focused and Space presses it.
        QTest::newRow("Space on focused OK") << Answer::Key(Qt::Key_Space) << true << old;
    }

    void answers()
    {
        QFETCH(Action, answer);
        QFETCH(bool, accepted);
        QFETCH(QString, name);
        // Must be set before the prompt opens, as it supplies both the initial text and the choice
        // of focus.
        PlayerName = QStringLiteral("Old");
        ModalAnswers answers;
        answers.Then(answer);
        QCOMPARE(answers.Await<bool>([](auto reply) { AskPlayerName(nullptr, reply); }), accepted);
        QCOMPARE(PlayerName, name);
        QVERIFY(!answers.Unanswered());
    }

    void unusualNamesAreKept_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("10,000 characters") << QString(10000, u'x');
        // QLineEdit holds 32767 characters by default, so this row passes only if the box's limit
        // has been raised; the 10,000 row would fit anyway.
        QTest::newRow("40,000 characters") << QString(40000, u'y');
        // The literal is split because a hexadecimal escape takes every hex digit that follows:
        // written together, \x01C would be one character instead of 0x01 and C.
        QTest::newRow("control characters") << QStringLiteral("A\tB\x01" "C");
    }

    void unusualNamesAreKept()
    {
        QFETCH(QString, name);
        // The name is put in directly rather than typed, so the row follows it from PlayerName
        // into the box and back through OK.
        PlayerName = name;
        ModalAnswers answers;
        QString shown;
        answers.Then([&shown](QWidget *dialog) {
            shown = dialog->findChild<QLineEdit *>()->text();
            Answer::Click(QStringLiteral("OK"))(dialog);
        });
        QVERIFY(answers.Await<bool>([](auto reply) { AskPlayerName(nullptr, reply); }));
        QCOMPARE(shown, name);
        QCOMPARE(PlayerName, name);
    }

    // The print command's prompt is owned by the main window.
    void ownedByTheCaller()
    {
        // A window of the test's own, so that the owner can be compared with a known address.
        TfmBraet window;
        ModalAnswers answers;
        QWidget *owner = nullptr;
        bool current = false;
        answers.Then([&](QWidget *dialog) {
            owner = dialog->parentWidget();
            // fmBrugerNavn points at the open prompt for as long as it is up. The comparison has
            // to be made here, since the pointer is null again afterwards.
            current = dialog == fmBrugerNavn;
            Answer::Key(Qt::Key_Escape)(dialog);
        });
        // The action is fired as the menu would do it. It offers no reply to await, so Settle
        // comes before the checks.
        window.findChild<QAction *>(QStringLiteral("acPrint"))->trigger();
        answers.Settle();
        QVERIFY(!answers.Unanswered());
        // Exactly one dialog was answered: escaping from the name prompt must not lead on to
        // another.
        QCOMPARE(answers.Answered(), 1);
        QCOMPARE(owner, &window);
        QVERIFY(current);
        // The owner is still alive here, so the prompt must have been deleted on closing and not
        // left for its parent to clean up.
        QVERIFY(window.findChildren<TfmBrugerNavn *>().isEmpty());
        QVERIFY(!fmBrugerNavn);
    }
};

QTEST_MAIN(TestNamePrompt)
#include "tst_nameprompt.moc"
