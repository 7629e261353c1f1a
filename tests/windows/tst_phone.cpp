// The game on a phone: the main window filling a page of 390 x 844 at a device pixel ratio of 3
// (844 x 390 when RUNDFANG_TEST_PHONE is "landscape") takes the compact layout of the layout
// rule, a tap toggles the cell under the finger, turning the phone over re-arranges it mid-puzzle,
// the balls grow by whole device pixels, every dialog fits with controls for a finger, and the help
// scrolls under a finger. The test makes its own offscreen screens: the phone, and the phone turned
// over beside it.
#include "support/gamefixture.h"
#include "support/inkextent.h"
#include "support/modalanswers.h"
#include "support/offscreenscreens.h"

#include "core/arrangement.h"
#include "dialogs/About.h"
#include "dialogs/Navn.h"
#include "platform/windowplacement.h"
#include "platform/picturebutton.h"
#include "platform/spinedit.h"
#include "platform/translation.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QPointingDevice>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QScroller>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextLayout>
#include <QToolTip>
#include <QToolButton>
#include <QWindow>

Q_DECLARE_METATYPE(Language)

namespace {

bool Landscape()
{
    return qgetenv("RUNDFANG_TEST_PHONE") == "landscape";
}

QSize Portrait() { return {390, 844}; }
QSize TurnedOver() { return {844, 390}; }

// The phone's screen, the first one; the other is the phone turned over.
QScreen *PhoneScreen() { return QGuiApplication::screens().at(0); }
QScreen *OtherScreen() { return QGuiApplication::screens().at(1); }

QString Text(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QRect OnScreen(const QWidget *widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

QPointingDevice *Finger()
{
    static QPointingDevice *const device = QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen);
    return device;
}

// A tap at point of widget: a finger down and up, as a touch screen reports it.
void Tap(QWidget *widget, QPoint point)
{
    QTest::touchEvent(widget, Finger()).press(0, point, widget);
    QTest::touchEvent(widget, Finger()).release(0, point, widget);
}

// A tap on the middle of control, sent to the window it is part of.
void TapOn(QWidget *window, const QWidget *control)
{
    Tap(window, control->mapTo(window, control->rect().center()));
}

// The game filling the page of the phone's screen, as a browser shows it.
struct Phone : GameFixture
{
    Phone()
        : GameFixture(Start::Created)
    {
        window->setScreen(PhoneScreen());
        window->showFullScreen();
    }

    bool Ready() const
    {
        return QTest::qWaitForWindowExposed(window) && window->size() == PhoneScreen()->geometry().size();
    }

    // The phone turned over: the page takes the other screen's size, as a browser resizes it.
    void TurnOver(QScreen *to)
    {
        window->windowHandle()->setScreen(to);
        window->windowHandle()->setWindowStates(Qt::WindowFullScreen);
    }
};

// Every control where the layout rule puts it for the page and the net size.
void CheckArranged(QSize page, int n)
{
    const Arrangement::Layout layout = Arrangement::Arrange(page, n, true);
    QVERIFY(layout.compact);
    QCOMPARE(Part<QFrame>("paTool")->geometry(), layout.toolBar);
    const QList<PictureButton *> tools {Button("bbBegynd"), Button("bbBegyndIgen"), Button("bbLavOpgave"), Button("bbCheck"), Button("bbVis"),
                                        Button("bbPrint"), Button("bbIndstil"), Button("bbStatistik"), Button("bbHelp"), Button("bbAfslut")};
    for (int i = 0; i < Arrangement::ToolCount; ++i) {
        QCOMPARE(tools[i]->geometry(), layout.tools[i]);
        QVERIFY(tools[i]->isVisible());
    }
    QCOMPARE(BoardGrid()->geometry(), layout.BoardRect(n));
    QCOMPARE(BoardGrid()->DefaultColWidth(), layout.cell);
    QCOMPARE(BoardGrid()->font().pixelSize(), layout.targetFontPixels);
    QCOMPARE(SolutionGrid()->geometry(), layout.SolutionRect(n));
    const QRect screen(QPoint(0, 0), page);
    QVERIFY(screen.contains(BoardGrid()->geometry()));
    QVERIFY(screen.contains(SolutionGrid()->geometry()));
}

// What a finger needs of a control: a fingertip high, and as wide unless it holds a text.
void CheckFingerSized(const QWidget *control, bool square)
{
    const QString name = control->objectName() + QLatin1Char(' ') + Text(control->geometry());
    QVERIFY2(control->height() >= Arrangement::TouchTarget, qPrintable(name));
    if (square)
        QVERIFY2(control->width() >= Arrangement::TouchTarget, qPrintable(name));
}

// The dialog wholly on the screen, every button in it on the screen and large enough for a finger.
void CheckDialogFits(QWidget *dialog)
{
    QTest::qWait(50);
    const QRect available = dialog->screen()->availableGeometry();
    QVERIFY2(available.contains(dialog->frameGeometry()),
             qPrintable(dialog->windowTitle() + ": " + Text(dialog->frameGeometry())));
    for (const QAbstractButton *button : dialog->findChildren<QAbstractButton *>()) {
        if (!button->isVisible())
            continue;   // on a page of the notebook not shown, or the tab bar's unused scroll arrows
        QVERIFY2(available.contains(OnScreen(button)), qPrintable(button->text() + ": " + Text(OnScreen(button))));
        CheckFingerSized(button, true);
    }
}

} // namespace

class TestPhone : public QObject
{
    Q_OBJECT

private slots:
    void screenIsAPhoneAtRatioThree()
    {
        QCOMPARE(PhoneScreen()->geometry().size(), Landscape() ? TurnedOver() : Portrait());
        QCOMPARE(PhoneScreen()->devicePixelRatio(), 3.0);
        Phone phone;
        QVERIFY(phone.Ready());
        QVERIFY(phone.window->isFullScreen());
        QVERIFY(Arrangement::Arrange(phone.window->size(), Shown().N, true).compact);
        QVERIFY(Placement::CompactArrangement());
    }

    // All ten buttons, the board and the solution where the rule puts them, for every size.
    void pageTakesTheCompactLayout_data()
    {
        QTest::addColumn<int>("n");
        for (int n = MinNetSize; n <= MaxNetSize; ++n)
            QTest::addRow("size %d", n) << n;
    }

    void pageTakesTheCompactLayout()
    {
        QFETCH(int, n);
        Phone phone;
        QVERIFY(phone.Ready());
        phone.SetSize(n);
        Button("bbBegynd")->click();
        Button("bbVis")->click();
        QVERIFY(SolutionGrid()->isVisible());
        CheckArranged(phone.window->size(), n);
    }

    // A tap anywhere in a cell, to a pixel from its edge, toggles that cell and no other.
    void tapTogglesExactlyTheCellUnderTheFinger_data()
    {
        QTest::addColumn<QPoint>("cell");
        QTest::addColumn<QPoint>("corner");     // which corner of the cell: -1 left/top, 1 right/bottom
        QTest::newRow("first, top left") << QPoint(1, 1) << QPoint(-1, -1);
        QTest::newRow("first, bottom right") << QPoint(1, 1) << QPoint(1, 1);
        QTest::newRow("last, top right") << QPoint(9, 9) << QPoint(1, -1);
        QTest::newRow("middle, bottom left") << QPoint(5, 4) << QPoint(-1, 1);
    }

    void tapTogglesExactlyTheCellUnderTheFinger()
    {
        QFETCH(QPoint, cell);
        QFETCH(QPoint, corner);
        Phone phone;
        QVERIFY(phone.Ready());
        phone.SetSize(9);
        TfmBraet *w = phone.window;
        Button("bbBegynd")->click();
        const QRect rect = BoardGrid()->CellRect(cell.x(), cell.y());
        const QPoint at(corner.x() < 0 ? rect.left() + 1 : rect.right() - 1,
                        corner.y() < 0 ? rect.top() + 1 : rect.bottom() - 1);
        const QPoint inWindow = BoardGrid()->mapTo(w, at);
        Tap(w, inWindow);
        for (int col = 1; col <= 9; ++col) {
            for (int row = 1; row <= 9; ++row) {
                const QString expected = QPoint(col, row) == cell ? CellCode::Ball : CellCode::NoBall;
                QCOMPARE(Shown().Board.Cell(col, row).isEmpty() ? CellCode::NoBall : Shown().Board.Cell(col, row), expected);
            }
        }
        Tap(w, inWindow);
        QCOMPARE(Shown().Board.Cell(cell.x(), cell.y()), CellCode::NoBall);
    }

    // Turning the phone over and back mid-puzzle: everything moves where the rule says, and the
    // balls, the solution shown and the state stay; a design keeps its button in reach.
    void turningOverRearrangesInPlace()
    {
        Phone phone;
        QVERIFY(phone.Ready());
        phone.SetSize(7);
        TfmBraet *w = phone.window;
        Button("bbBegynd")->click();
        phone.Click(1, 1);
        phone.Click(3, 2);
        Button("bbVis")->click();
        const QString board = phone.Board();
        const QString solution = phone.Solution();
        for (QScreen *screen : {OtherScreen(), PhoneScreen()}) {
            phone.TurnOver(screen);
            QTRY_COMPARE(w->size(), screen->geometry().size());
            CheckArranged(screen->geometry().size(), 7);
            QCOMPARE(phone.Board(), board);
            QCOMPARE(phone.Solution(), solution);
            QVERIFY(SolutionGrid()->isVisible());
            QCOMPARE(Shown().GameState, gsPlaying);
        }

        Apply(Rules::AbandonPuzzle);
        Apply(Rules::BeginDesign);
        phone.Click(2, 2);
        for (QScreen *screen : {OtherScreen(), PhoneScreen()}) {
            phone.TurnOver(screen);
            QTRY_COMPARE(w->size(), screen->geometry().size());
            const Arrangement::Layout layout = Arrangement::Arrange(screen->geometry().size(), 7, true);
            QCOMPARE(Button("bbOK")->geometry(), layout.designButton);
            QVERIFY(Button("bbOK")->isVisible() && Button("bbOK")->isEnabled());
            CheckFingerSized(Button("bbOK"), false);
            QCOMPARE(Shown().GameState, gsDesigning);
        }
    }

    // Regression: the design button under the board read "✓.øs opgaver" for "Løs opgaven", the
    // glyph over the first letter and the last cut off. Its caption is drawn whole beside the
    // glyph, in both languages, enabled or not, in both arrangements.
    void designButtonShowsItsWholeCaption_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("turned");
        for (const Language language : {Language::Danish, Language::English}) {
            const char *name = language == Language::Danish ? "Danish" : "English";
            for (const bool enabled : {false, true}) {
                for (const bool turned : {false, true})
                    QTest::addRow("%s, %s%s", name, enabled ? "enabled" : "not yet enabled", turned ? ", turned over" : "")
                        << language << enabled << turned;
            }
        }
    }

    void designButtonShowsItsWholeCaption()
    {
        QFETCH(Language, language);
        QFETCH(bool, enabled);
        QFETCH(bool, turned);
        QVERIFY(InstallTranslation(*QCoreApplication::instance(), language));
        const auto danish = qScopeGuard([] { InstallTranslation(*QCoreApplication::instance(), Language::Danish); });
        Phone phone;
        QVERIFY(phone.Ready());
        if (turned) {
            phone.TurnOver(OtherScreen());
            QTRY_COMPARE(phone.window->size(), OtherScreen()->geometry().size());
        }
        Apply(Rules::BeginDesign);
        if (enabled)
            phone.Click(2, 2);
        PictureButton *button = Button("bbOK");
        QVERIFY(button->isVisible());
        QCOMPARE(button->isEnabled(), enabled);
        QCOMPARE(button->geometry(), Arrangement::Arrange(phone.window->size(), Shown().N, true).designButton);
        QCOMPARE(button->text(), language == Language::Danish ? QStringLiteral("Løs opgaven") : QStringLiteral("Solve puzzle"));
        button->clearFocus();
        const QImage image = button->grab().toImage();
        const double ratio = image.devicePixelRatio();
        const QColor text = button->palette().color(enabled ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText);
        const QColor face = image.pixelColor(image.width() / 2, int(4 * ratio));
        // The caption's ink: the band of its line, right of the glyph, inside the bevel.
        const QFontMetrics metrics(button->font());
        const int glyphEnd = int((2 + button->Glyph().width()) * ratio);
        const int bevel = int(3 * ratio);
        const QRect band(glyphEnd, int((button->height() - metrics.height()) / 2 * ratio), image.width() - bevel - glyphEnd,
                         int(metrics.height() * ratio));
        const auto distance = [](const QColor &a, const QColor &b) {
            return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
        };
        // Nearer the caption's colour than the face's.
        const auto nearText = [&](QRgb pixel) { return 2 * distance(QColor(pixel), text) < distance(face, text); };
        const QRect ink = InkExtent(image, band, nearText);
        const QString seen = QStringLiteral("ink %1 in a button of %2 device pixels, the glyph to %3, the caption %4 wide")
                                 .arg(Text(ink)).arg(image.width()).arg(glyphEnd).arg(metrics.horizontalAdvance(button->text()) * ratio);
        QVERIFY2(!ink.isEmpty(), qPrintable(seen));
        // Clear of the glyph and of the bevel on the right, and about as wide as the caption written
        // out: Windows draws it a little narrower than its metrics say (93 % under Wine), while a
        // caption short of a letter at each end is below 85 %.
        QVERIFY2(ink.left() > glyphEnd + ratio, qPrintable(seen));
        QVERIFY2(ink.right() < band.right() - ratio, qPrintable(seen));
        QVERIFY2(ink.width() >= 0.9 * (metrics.boundingRect(button->text()).width() - 2) * ratio, qPrintable(seen));
    }

    // Regression: a long press on a tool button clicked it, and nothing on a phone told its name.
    // A finger held on it shows the name below it, clear of the finger, and runs nothing; a tap
    // runs the command; a finger that slides off does neither. The mouse still gets the tool tip.
    void longPressNamesAToolButton_data()
    {
        QTest::addColumn<QString>("gesture");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("name");          // the tool tip shown, empty for none
        QTest::addColumn<bool>("runs");
        QTest::newRow("tap") << "tap" << "bbBegynd" << "" << true;
        QTest::newRow("held") << "hold" << "bbBegynd" << "Start opgave" << false;
        QTest::newRow("held, another") << "hold" << "bbVis" << "Vis løsning" << false;
        QTest::newRow("slid off") << "slide" << "bbBegynd" << "" << false;
        QTest::newRow("the mouse resting on it") << "hover" << "bbBegynd" << "Start opgave" << false;
    }

    void longPressNamesAToolButton()
    {
        QFETCH(QString, gesture);
        QFETCH(QString, button);
        QFETCH(QString, name);
        QFETCH(bool, runs);
        Phone phone;
        QVERIFY(phone.Ready());
        TfmBraet *w = phone.window;
        PictureButton *tool = Button(qPrintable(button));
        const QPoint on = tool->mapTo(w, tool->rect().center());
        QSignalSpy ran(tool->Command(), &QAction::triggered);
        if (gesture == u"hover") {
            QHelpEvent help(QEvent::ToolTip, tool->rect().center(), tool->mapToGlobal(tool->rect().center()));
            QCoreApplication::sendEvent(tool, &help);
        } else {
            QTest::touchEvent(w, Finger()).press(0, on, w);
            if (gesture == u"hold") {
                QTRY_VERIFY(QToolTip::isVisible());
                QVERIFY(!tool->isDown());
            } else if (gesture == u"slide") {
                QTest::touchEvent(w, Finger()).move(0, on + QPoint(0, tool->height() * 2), w);
                QVERIFY(!tool->isDown());
            }
            QTest::touchEvent(w, Finger()).release(0, gesture == u"slide" ? on + QPoint(0, tool->height() * 2) : on, w);
        }
        QCOMPARE(QToolTip::isVisible(), !name.isEmpty());
        if (!name.isEmpty()) {
            QCOMPARE(QToolTip::text(), name);
            // On the screen, and not under the finger on the button.
            QWidget *tip = nullptr;
            for (QWidget *window : QApplication::topLevelWidgets()) {
                if (window->windowType() == Qt::ToolTip && window->isVisible())
                    tip = window;
            }
            QVERIFY(tip);
            QVERIFY2(PhoneScreen()->geometry().contains(tip->geometry()), qPrintable(Text(tip->geometry())));
            if (gesture != u"hover")
                QVERIFY2(!tip->geometry().intersects(OnScreen(tool)), qPrintable(Text(tip->geometry())));
        }
        QCOMPARE(ran.count(), runs ? 1 : 0);
        QCOMPARE(Shown().GameState, runs ? gsPlaying : gsIdle);
        // The name goes a moment after the finger has lifted, sooner than a tip of its own would.
        if (gesture == u"hold")
            QTRY_VERIFY_WITH_TIMEOUT(!QToolTip::isVisible(), 5000);
        QToolTip::hideText();
    }

    // A tap on the design button hands the design over, and the board keeps the focus.
    void tapOnTheDesignButtonLeavesTheFocusOnTheBoard()
    {
        Phone phone;
        QVERIFY(phone.Ready());
        QVERIFY(QTest::qWaitForWindowActive(phone.window));
        Apply(Rules::BeginDesign);
        phone.Click(2, 2);
        QCOMPARE(QApplication::focusWidget(), BoardGrid());
        TapOn(phone.window, Button("bbOK"));
        QCOMPARE(Shown().GameState, gsPlayingOwn);
        QCOMPARE(QApplication::focusWidget(), BoardGrid());
    }

    // A ball at ratio 3 is drawn in whole device pixels, a picture pixel each the same square,
    // centred in the cell's inside with the cell's ground all round it.
    void ballsGrowByWholeDevicePixels_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("cell");
        QTest::addColumn<int>("scale");     // device pixels a picture pixel
        QTest::addColumn<int>("inset");     // device pixels from the inside's edge to the ball
        // The inside 50 logical pixels, 150 device pixels: the ball fills it, as on the desktop.
        QTest::newRow("size 3, the largest cell") << 3 << 54 << 6 << 0;
        // The inside 29, 87 device pixels: a ball of 75, 6 in.
        QTest::newRow("size 9") << 9 << 33 << 3 << 6;
    }

    void ballsGrowByWholeDevicePixels()
    {
        QFETCH(int, n);
        QFETCH(int, cell);
        QFETCH(int, scale);
        QFETCH(int, inset);
        Phone phone;
        QVERIFY(phone.Ready());
        phone.SetSize(n);
        Button("bbBegynd")->click();
        phone.Click(1, 1);
        QCOMPARE(BoardGrid()->DefaultColWidth(), cell);
        const QImage grid = BoardGrid()->grab().toImage();
        QCOMPARE(grid.devicePixelRatio(), 3.0);
        const QRect rect = BoardGrid()->CellRect(1, 1);
        const QPoint origin(rect.x() * 3 + 3 * 2 + inset, rect.y() * 3 + 3 * 2 + inset);
        const QImage redBall(QStringLiteral(":/images/REDBALL.bmp"));
        for (int y = 0; y < 25; ++y) {
            for (int x = 0; x < 25; ++x) {
                const QRgb art = redBall.pixel(x, y);
                for (int dy = 0; dy < scale; ++dy) {
                    for (int dx = 0; dx < scale; ++dx)
                        QCOMPARE(grid.pixel(origin.x() + scale * x + dx, origin.y() + scale * y + dy), art);
                }
            }
        }
        // The cell's ground shows all round the ball.
        const int ball = 25 * scale;
        QCOMPARE(grid.pixel(origin.x() - 1, origin.y() + ball / 2), QColor(Qt::white).rgb());
        QCOMPARE(grid.pixel(origin.x() + ball, origin.y() + ball / 2), QColor(Qt::white).rgb());
    }

    void helpMenuItemsFitAFinger()
    {
        Phone phone;
        QVERIFY(phone.Ready());
        TapOn(phone.window, Button("bbHelp"));
        QTRY_VERIFY(Part<QMenu>("Popup")->isVisible());
        QTest::qWait(200);
        QVERIFY(Part<QMenu>("Popup")->isVisible());
        QVERIFY(PhoneScreen()->geometry().contains(Part<QMenu>("Popup")->geometry()));
        for (QAction *action : {Command("Vejledning1"), Command("OmRundfang1")})
            QVERIFY2(Part<QMenu>("Popup")->actionGeometry(action).height() >= Arrangement::TouchTarget,
                     qPrintable(Text(Part<QMenu>("Popup")->actionGeometry(action))));
        Part<QMenu>("Popup")->close();
    }

    // Each dialog on the phone: on the screen, its buttons in reach and a fingertip large.
    void questionFits()
    {
        Phone phone;
        QVERIFY(phone.Ready());
        Button("bbBegynd")->click();
        ModalAnswers answers;
        answers.Then([](QWidget *dialog) {
            CheckDialogFits(dialog);
            // The whole dialog grew, its text too.
            auto *message = dialog->findChild<QLabel *>(QStringLiteral("Message"));
            QVERIFY(message->font().pointSizeF() > MsgMeasureFont().pointSizeF() * 1.3);
            Answer::Click(QStringLiteral("Nej"))(dialog);
        });
        Button("bbBegynd")->click();
        answers.Settle();
        QVERIFY(!answers.Unanswered());
        QCOMPARE(answers.Answered(), 1);
    }

    void settingsFitWithStepButtonsForAFinger()
    {
        Phone phone;
        QVERIFY(phone.Ready());
        ModalAnswers answers;
        answers.Then([](QWidget *dialog) {
            CheckDialogFits(dialog);
            auto *size = dialog->findChild<SpinEdit *>(QStringLiteral("sesize"));
            CheckFingerSized(size, false);
            QVERIFY(size->StepDownButton() && size->StepUpButton());
            QCOMPARE(size->buttonSymbols(), QAbstractSpinBox::NoButtons);
            QTabBar *tabs = dialog->findChild<QTabWidget *>()->tabBar();
            for (int i = 0; i < tabs->count(); ++i)
                QVERIFY2(tabs->tabRect(i).height() >= Arrangement::TouchTarget, qPrintable(Text(tabs->tabRect(i))));
            // The size set to 9 by taps alone: six on the right-hand step button, one too many.
            for (int i = 0; i < 7; ++i)
                TapOn(dialog, size->StepUpButton());
            QCOMPARE(size->text(), QStringLiteral("9"));
            TapOn(dialog, size->StepDownButton());
            TapOn(dialog, size->StepUpButton());
            auto *ok = dialog->findChild<QAbstractButton *>(QStringLiteral("OKBtn"));
            TapOn(dialog, ok);
        });
        Button("bbIndstil")->click();
        answers.Settle();
        QVERIFY(!answers.Unanswered());
        QCOMPARE(Shown().N, 9);
        CheckArranged(phone.window->size(), 9);
    }

    void namePromptFitsAboveTheKeyboardAndTakesAName()
    {
        Phone phone;
        QVERIFY(phone.Ready());
        ModalAnswers answers;
        answers.Then([](QWidget *dialog) {
            CheckDialogFits(dialog);
            auto *box = dialog->findChild<QLineEdit *>(QStringLiteral("edNavn"));
            CheckFingerSized(box, false);
            QCOMPARE(dialog->focusWidget(), box);
            // In the upper half, clear of a keyboard that opens from the bottom.
            const QRect available = dialog->screen()->availableGeometry();
            QVERIFY(dialog->frameGeometry().bottom() < available.center().y());
            QTest::keyClicks(box, QStringLiteral("Telefon"));
            auto *ok = dialog->findChild<QAbstractButton *>(QStringLiteral("OKBtn"));
            TapOn(dialog, ok);
        });
        QVERIFY(answers.Await<bool>([&](auto reply) { AskPlayerName(phone.window, reply); }));
        QVERIFY(!answers.Unanswered());
        QCOMPARE(PlayerName, QStringLiteral("Telefon"));
    }

    // The report keeps its columns: no line wraps, and the window is no wider than the screen.
    void statisticsFitUnwrapped()
    {
        Phone phone;
        QVERIFY(phone.Ready());
        ModalAnswers answers;
        answers.Then([](QWidget *dialog) {
            CheckDialogFits(dialog);
            auto *memo = dialog->findChild<QPlainTextEdit *>();
            QCOMPARE(memo->document()->blockCount(), 12);
            for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next())
                QCOMPARE(block.layout()->lineCount(), 1);
            QVERIFY(memo->font().pixelSize() >= 8);
            Answer::Click(QStringLiteral("Luk"))(dialog);
        });
        Button("bbStatistik")->click();
        answers.Settle();
        QVERIFY(!answers.Unanswered());
    }

    // Regression: the help left a third of a phone's screen unused below it, and its maximise
    // button did nothing. It fills the screen, in either orientation (the run with the phone
    // turned over), and has no maximise button.
    void helpAndAboutFit()
    {
        Phone phone;
        QVERIFY(phone.Ready());
        ModalAnswers answers;
        const auto fillsTheScreen = [](QWidget *dialog) {
            const QRect available = dialog->screen()->availableGeometry();
            QVERIFY2(dialog->frameGeometry() == available, qPrintable(Text(dialog->frameGeometry()) + " on " + Text(available)));
        };
        answers.Then([fillsTheScreen](QWidget *dialog) {
            CheckDialogFits(dialog);
            fillsTheScreen(dialog);
            QVERIFY(!(dialog->windowFlags() & Qt::WindowMaximizeButtonHint));
            Answer::Click(QStringLiteral("Luk"))(dialog);
        });
        Trigger("Vejledning1");
        answers.Settle();
        answers.Then([](QWidget *dialog) {
            CheckDialogFits(dialog);
            Answer::Click(QStringLiteral("OK"))(dialog);
        });
        Trigger("OmRundfang1");
        answers.Settle();
        QVERIFY(!answers.Unanswered());
        QCOMPARE(answers.Answered(), 2);
    }

    // Where the page is no longer a phone's, the dialogs laid out for a finger are as they were
    // made again: the settings and About, which live for the whole run.
    void dialogsTakeTheirOwnLayoutBackOffThePhone()
    {
        Phone phone;
        QVERIFY(phone.Ready());
        const QRect desktopOk = fmIndstil->OKBtn->geometry();
        const QRect desktopAboutOk = fmAbout->OKButton->geometry();
        const QFont desktopLabel = fmIndstil->Label1->font();
        QRect touchOk;
        ModalAnswers answers;
        answers.Then([&touchOk](QWidget *dialog) {
                   touchOk = fmIndstil->OKBtn->geometry();
                   Answer::Click(QStringLiteral("Fortryd"))(dialog);
               })
            .Then(Answer::Click(QStringLiteral("OK")));
        Button("bbIndstil")->click();
        answers.Settle();
        Trigger("OmRundfang1");
        answers.Settle();
        QCOMPARE(touchOk.height(), Arrangement::TouchTarget);

        phone.window->showNormal();
        QTRY_VERIFY(!Placement::CompactArrangement());
        QSize settingsClient;
        answers.Then([&settingsClient](QWidget *dialog) {
                   settingsClient = dialog->size();
                   QVERIFY(!fmIndstil->sesize->StepUpButton());
                   QCOMPARE(fmIndstil->sesize->buttonSymbols(), QAbstractSpinBox::UpDownArrows);
                   Answer::Click(QStringLiteral("Fortryd"))(dialog);
               })
            .Then(Answer::Click(QStringLiteral("OK")));
        Button("bbIndstil")->click();
        answers.Settle();
        Trigger("OmRundfang1");
        answers.Settle();
        QVERIFY(!answers.Unanswered());
        QCOMPARE(settingsClient, QSize(281, 110));
        QCOMPARE(fmIndstil->OKBtn->geometry(), desktopOk);
        QCOMPARE(fmIndstil->Label1->font(), desktopLabel);
        QCOMPARE(fmIndstil->OKBtn->font(), desktopLabel);    // taken from the dialog again
        QCOMPARE(fmAbout->OKButton->geometry(), desktopAboutOk);
        QCOMPARE(fmAbout->size(), QSize(298, 213));
    }

    // Regression: a swipe over the help text on a touch screen selected text and did not scroll.
    void helpScrollsUnderAFingerAndSelectsNothing()
    {
        HelpWindow help;
        QVERIFY(help.Open(HelpViewer::ContentResource(QStringLiteral("RUNDFANG.HLP")), QString()));
        help.show();
        QVERIFY(QTest::qWaitForWindowExposed(&help));
        QWidget *text = help.Browser->viewport();
        QScrollBar *bar = help.Browser->verticalScrollBar();
        QCOMPARE(bar->value(), 0);
        const QPoint start(text->width() / 2, text->height() * 3 / 4);
        QTest::touchEvent(text, Finger()).press(0, start, text);
        for (int step = 1; step <= 12; ++step) {
            QTest::qWait(16);
            QTest::touchEvent(text, Finger()).move(0, start - QPoint(0, step * 20), text);
        }
        QTest::touchEvent(text, Finger()).release(0, start - QPoint(0, 240), text);
        QTRY_VERIFY(bar->value() >= 200);
        QVERIFY(!help.Browser->textCursor().hasSelection());

        // A tap on a link of the contents follows it, as a click does (which marks the link).
        QScroller::scroller(text)->stop();
        bar->setValue(0);
        QTest::qWait(50);
        QCOMPARE(bar->value(), 0);
        QTextCursor link = help.Browser->document()->find(QStringLiteral("Indstillinger"));
        QVERIFY(!link.isNull() && link.charFormat().isAnchor());
        const QPoint on = help.Browser->cursorRect(link).center() - QPoint(8, 0);
        Tap(text, on);
        QTRY_VERIFY(bar->value() > 0);

        // The mouse still selects, as on the desktop.
        bar->setValue(0);
        QTest::qWait(50);
        QTest::mousePress(text, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
        QTest::mouseMove(text, QPoint(200, 60));
        QTest::mouseRelease(text, Qt::LeftButton, Qt::NoModifier, QPoint(200, 60));
        QVERIFY(help.Browser->textCursor().hasSelection());
    }
};

int main(int argc, char *argv[])
{
    // The phone and, beside it, the phone turned over; the first is the one the dialogs open on.
    const QSize first = Landscape() ? TurnedOver() : Portrait();
    const QSize second = Landscape() ? Portrait() : TurnedOver();
    return RunOnScreens<TestPhone>({{QStringLiteral("phone"), QPoint(0, 0), first, 3},
                                    {QStringLiteral("turned"), QPoint(1000, 0), second, 3}},
                                   argc, argv);
}

#include "tst_phone.moc"
