// Asking a dialog: the answer carried on from the event loop, nothing after an abandoned question,
// nothing kept of it, and a window's commands one at a time.
#include "platform/asking.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTest>

#include <memory>

namespace {

// A dialog whose platform refuses to show it, as a print dialog that refuses its printer does.
class UnshownDialog : public QDialog
{
public:
    using QDialog::QDialog;
    void setVisible(bool) override {}
};

enum class Then { Answered, DialogDestroyed, WindowDestroyed, WindowDestroyedWithAnswerOnItsWay };

// What a command captured for after its question: gone when nothing holds it any more.
struct Captured
{
};

} // namespace

Q_DECLARE_METATYPE(Then)

class TestAsking : public QObject
{
    Q_OBJECT

private slots:
    // Whatever becomes of the question, the command's slot is free again afterwards and nothing the
    // command captured is kept; only an answer that reaches a living window carries it on.
    void questionEnds_data()
    {
        QTest::addColumn<Then>("then");
        QTest::addColumn<bool>("carriedOn");
        QTest::newRow("answered") << Then::Answered << true;
        QTest::newRow("dialog destroyed unanswered") << Then::DialogDestroyed << false;
        QTest::newRow("window destroyed while asking") << Then::WindowDestroyed << false;
        QTest::newRow("window destroyed, the answer on its way") << Then::WindowDestroyedWithAnswerOnItsWay << false;
    }

    void questionEnds()
    {
        QFETCH(Then, then);
        QFETCH(bool, carriedOn);
        auto window = std::make_unique<QWidget>();
        window->show();
        QPointer<QDialog> dialog = new QDialog(window.get());
        CommandSlot slot;
        int answers = 0;
        int result = -1;
        std::weak_ptr<Captured> captured;
        slot.Run([&] {
            const auto keep = std::make_shared<Captured>();
            captured = keep;
            Ask(dialog, window.get(), [&, keep](int given) {
                ++answers;
                result = given;
            });
        });
        QVERIFY(dialog->isVisible());
        QCOMPARE(QApplication::activeModalWidget(), dialog.data());
        QVERIFY(slot.Running());
        bool secondRan = false;
        slot.Run([&] { secondRan = true; });
        QVERIFY(!secondRan);

        switch (then) {
        case Then::Answered:
            dialog->done(5);
            QCOMPARE(answers, 0);       // not inside the dialog's own handler
            QVERIFY(slot.Running());    // until the answer has been carried on
            break;
        case Then::DialogDestroyed:
            delete dialog;
            break;
        case Then::WindowDestroyed:
            window.reset();
            break;
        case Then::WindowDestroyedWithAnswerOnItsWay:
            dialog->done(5);
            window.reset();
            break;
        }
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();

        QCOMPARE(answers, carriedOn ? 1 : 0);
        if (carriedOn)
            QCOMPARE(result, 5);
        QVERIFY(captured.expired());
        QVERIFY(!slot.Running());
        slot.Run([&] { secondRan = true; });
        QVERIFY(secondRan);
        delete dialog;
    }

    // A question asked on the answer of another belongs to the same command.
    void followingQuestionKeepsTheCommandRunning()
    {
        QWidget window;
        window.show();
        auto *first = new QDialog(&window);
        auto *second = new QDialog(&window);
        CommandSlot slot;
        QList<int> answers;
        slot.Run([&] {
            Ask(first, &window, [&](int given) {
                answers << given;
                Ask(second, &window, [&](int again) { answers << again; });
            });
        });
        first->done(1);
        QCoreApplication::processEvents();
        QCOMPARE(answers, QList<int> {1});
        QVERIFY(second->isVisible());
        QVERIFY(slot.Running());
        second->done(2);
        QCoreApplication::processEvents();
        QCOMPARE(answers, (QList<int> {1, 2}));
        QVERIFY(!slot.Running());
    }

    // A dialog that does not open is answered at once with its result, from the event loop.
    void dialogThatDoesNotOpenIsAnsweredAtOnce()
    {
        UnshownDialog dialog;
        CommandSlot slot;
        int result = -1;
        slot.Run([&] { Ask(&dialog, nullptr, [&](int given) { result = given; }); });
        QCOMPARE(result, -1);
        QCoreApplication::processEvents();
        QCOMPARE(result, 0);
        QVERIFY(!slot.Running());
    }

    // The keyboard's hand-over: the dialog takes it as it opens, the window under it gets it back.
    void keyboardHandedOverAndBack()
    {
        QWidget window;
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto *dialog = new QDialog(&window);
        Ask(dialog, &window, [](int) {});
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        dialog->done(1);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        delete dialog;
    }
};

QTEST_MAIN(TestAsking)
#include "tst_asking.moc"
