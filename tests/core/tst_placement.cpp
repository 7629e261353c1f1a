// The placing rule of every window, without a window: fitted into the screen's available area,
// centred on the screen by its outer size, and kept clear of panels and docks.
#include "core/placement.h"

#include <QTest>

class TestPlacement : public QObject
{
    Q_OBJECT

private slots:
    void place_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QSize>("minimum");
        QTest::addColumn<QSize>("fitted");
        QTest::addColumn<QPoint>("corner");     // the frame's top-left corner

        const QRect small(0, 0, 640, 480);
        const QRect belowPanel(0, 30, 640, 450);    // a panel of 30 pixels along the top
        const QMargins frame(4, 24, 4, 4);
        const QMargins none;
        const QSize noMinimum;

        QTest::newRow("fits: centred on the screen")
            << small << small << QSize(300, 200) << frame << noMinimum << QSize(300, 200) << QPoint(166, 126);
        QTest::newRow("odd sizes: halves truncated")
            << small << small << QSize(301, 201) << none << noMinimum << QSize(301, 201) << QPoint(170, 140);
        // Regression: the vertical clamp's lower bound was the screen's top, not the available
        // area's, so a window whose centred place reaches above the panel stood under it.
        QTest::newRow("centred place under a top panel: moved below it")
            << small << belowPanel << QSize(600, 400) << frame << noMinimum << QSize(600, 400) << QPoint(16, 30);
        QTest::newRow("taller than the area below a top panel: shrunk to it")
            << small << belowPanel << QSize(600, 470) << frame << noMinimum << QSize(600, 422) << QPoint(16, 30);
        QTest::newRow("minimum taller than the area: the title bar below the panel")
            << small << belowPanel << QSize(300, 500) << frame << QSize(300, 480) << QSize(300, 480) << QPoint(166, 30);
        QTest::newRow("a dock along the bottom: moved up above it")
            << small << QRect(0, 0, 640, 440) << QSize(300, 430) << none << noMinimum << QSize(300, 430) << QPoint(170, 10);
        QTest::newRow("a panel along the left: moved right of it")
            << small << QRect(50, 0, 590, 480) << QSize(560, 200) << none << noMinimum << QSize(560, 200) << QPoint(50, 140);
        QTest::newRow("wider than the screen: narrowed, frame and all")
            << small << small << QSize(700, 200) << frame << noMinimum << QSize(632, 200) << QPoint(0, 126);
        QTest::newRow("minimum wins over the area")
            << small << small << QSize(700, 200) << frame << QSize(660, 100) << QSize(660, 200) << QPoint(0, 126);
        QTest::newRow("second screen, right of the first, panel at its top")
            << QRect(640, 0, 800, 600) << QRect(640, 30, 800, 570) << QSize(400, 560) << frame << noMinimum
            << QSize(400, 542) << QPoint(836, 30);
        // Screens beside and above one another: the bounds are the area's own, wherever it lies.
        // Below a first screen: centred at 1080 + 540 - (300 + 28) / 2.
        const QRect lower(0, 1080, 1920, 1080);
        QTest::newRow("screen below another: centred on it")
            << lower << lower << QSize(400, 300) << frame << noMinimum << QSize(400, 300) << QPoint(756, 1456);
        QTest::newRow("screen below another, dock at its bottom: moved up above it")
            << lower << QRect(0, 1080, 1920, 1040) << QSize(400, 1000) << frame << noMinimum
            << QSize(400, 1000) << QPoint(756, 1092);
        QTest::newRow("screen above another: centred on it")
            << QRect(0, -768, 1024, 768) << QRect(0, -768, 1024, 768) << QSize(300, 200) << frame << noMinimum
            << QSize(300, 200) << QPoint(358, -498);
        // Left of the first screen: centred at -1280 + 640 - 401 / 2.
        const QRect left(-1280, 0, 1280, 1024);
        QTest::newRow("screen left of another: centred on it")
            << left << left << QSize(401, 301) << none << noMinimum << QSize(401, 301) << QPoint(-840, 362);
        QTest::newRow("screen left of another, panel at its right: moved left of it")
            << left << QRect(-1280, 0, 1230, 1024) << QSize(1200, 300) << none << noMinimum
            << QSize(1200, 300) << QPoint(-1250, 362);
        QTest::newRow("screen left of another, panel at its left: moved right of it")
            << left << QRect(-1230, 0, 1230, 1024) << QSize(1200, 300) << none << noMinimum
            << QSize(1200, 300) << QPoint(-1230, 362);
    }

    void place()
    {
        QFETCH(QRect, screen);
        QFETCH(QRect, available);
        QFETCH(QSize, client);
        QFETCH(QMargins, frame);
        QFETCH(QSize, minimum);
        QFETCH(QSize, fitted);
        QFETCH(QPoint, corner);
        const Placement::Placed placed = Placement::Place(screen, available, client, frame, minimum);
        QCOMPARE(placed.client, fitted);
        QCOMPARE(placed.corner, corner);
        // Whatever fits stands wholly inside the available area.
        const QRect outer(placed.corner, placed.client.grownBy(frame));
        if (fitted.grownBy(frame).height() <= available.height() && fitted.grownBy(frame).width() <= available.width())
            QVERIFY(available.contains(outer));
        else
            QVERIFY(available.contains(placed.corner));
    }
};

QTEST_GUILESS_MAIN(TestPlacement)
#include "tst_placement.moc"
