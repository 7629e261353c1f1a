// The message dialog's layout rule on measured text sizes, with and without an icon.
#include "core/msgarrangement.h"

#include <QTest>

// Checks the message dialog's geometry as plain arithmetic: a text size, an optional icon size and
// a button count go into ArrangeMsgDialog, and the rectangles that come back are compared with
// fixed figures. These figures follow one scheme: margins and gaps of 10, buttons centred across
// the client area, and a width that is the largest of 150, the button row and the text block. The
// remaining tests cover the row width alone, the counting of button bits and the choice of the
// larger value.
Q_DECLARE_METATYPE(std::optional<QSize>)

class TestMsgArrangement : public QObject
{
    Q_OBJECT

private slots:
    void layout_data()
    {
        QTest::addColumn<QSize>("text");
        QTest::addColumn<std::optional<QSize>>("icon");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QPoint>("iconAt");
        QTest::addColumn<QPoint>("textAt");
        QTest::addColumn<QList<QPoint>>("buttonsAt");

        // Declared as optionals because a row value must have exactly the column's type; a bare
        // QSize would not match.
        const std::optional<QSize> question = QSize(32, 32);
        const std::optional<QSize> none;
        // The text starts at 10 + 32 + 10 = 52 and needs 52 + 100 + 10 = 162, but two buttons need
        // 192. Heights are halved separately: 10 + 16 - 6 = 20, where halving the difference once
        // would give 19.
        QTest::newRow("one-line question") << QSize(100, 13) << question << 2 << QSize(192, 87)
                                           << QPoint(10, 10) << QPoint(52, 20)
                                           << QList<QPoint> {{15, 52}, {100, 52}};
        // The taller text sets the height, so the icon moves down to 10 + 19 - 16 = 13 and the
        // buttons to 10 + 39 + 10 = 59.
        QTest::newRow("three lines, text taller than icon")
            << QSize(300, 39) << question << 2 << QSize(362, 94) << QPoint(10, 13) << QPoint(52, 10)
            << QList<QPoint> {{100, 59}, {185, 59}};
        QTest::newRow("icon as tall as text") << QSize(100, 32) << question << 2 << QSize(192, 87)
                                              << QPoint(10, 10) << QPoint(52, 10)
                                              << QList<QPoint> {{15, 52}, {100, 52}};
        // Odd heights: both halvings truncate.
        QTest::newRow("odd heights") << QSize(100, 15) << std::optional<QSize>(QSize(32, 33)) << 1
                                     << QSize(162, 88) << QPoint(10, 10) << QPoint(52, 19)
                                     << QList<QPoint> {{43, 53}};
        // The minimum width of 150 applies, as the text needs 60 and the button row 107. The
        // button is at 75 - 38 = 37; halving the difference once would give 36.
        QTest::newRow("plain, OK only") << QSize(40, 13) << none << 1 << QSize(150, 68) << QPoint()
                                        << QPoint(10, 10) << QList<QPoint> {{37, 33}};
        // The height stays 68: the strip for the buttons is kept even when there are none.
        QTest::newRow("no buttons") << QSize(40, 13) << none << 0 << QSize(150, 68) << QPoint()
                                    << QPoint(10, 10) << QList<QPoint> {};
        QTest::newRow("empty text, minimum height") << QSize(0, 0) << none << 1 << QSize(150, 55)
                                                    << QPoint() << QPoint(10, 10)
                                                    << QList<QPoint> {{37, 20}};
        // A very wide word measures wider than half the screen and widens the text block.
        QTest::newRow("very wide word") << QSize(900, 13) << question << 2 << QSize(962, 87)
                                        << QPoint(10, 10) << QPoint(52, 20)
                                        << QList<QPoint> {{400, 52}, {485, 52}};
        // The button row decides the width: 4 * 77 + 3 * 8 + 30 = 362.
        QTest::newRow("four buttons wider than text")
            << QSize(100, 13) << question << 4 << QSize(362, 87) << QPoint(10, 10) << QPoint(52, 20)
            << QList<QPoint> {{15, 52}, {100, 52}, {185, 52}, {270, 52}};
    }

    void layout()
    {
        QFETCH(QSize, text);
        QFETCH(std::optional<QSize>, icon);
        QFETCH(int, buttons);
        QFETCH(QSize, client);
        QFETCH(QPoint, iconAt);
        QFETCH(QPoint, textAt);
        QFETCH(QList<QPoint>, buttonsAt);

        const MsgArrangement layout = ArrangeMsgDialog(text, icon, buttons);
        QCOMPARE(layout.client, client);
        QCOMPARE(layout.text, QRect(textAt, text));
        // Without an icon the row's iconAt is only a filler and is not compared.
        if (icon)
            QCOMPARE(layout.icon, QRect(iconAt, *icon));
        else
            QVERIFY(layout.icon.isNull());
        // Comparing the whole list also checks the number of buttons, which the loop alone would
        // not.
        QList<QPoint> at;
        for (const QRect &r : layout.buttons) {
            QCOMPARE(r.size(), QSize(MsgButtonWidth, MsgButtonHeight));
            at << r.topLeft();
        }
        QCOMPARE(at, buttonsAt);
    }

    void rowWidth_data()
    {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("width");
        // The formula is not special-cased for none: 0 * 77 - 8 + 30 = 22.
        QTest::newRow("none") << 0 << 22;
        QTest::newRow("one") << 1 << 107;
        QTest::newRow("two") << 2 << 192;
        QTest::newRow("eleven") << 11 << 11 * 77 + 10 * 8 + 30;
    }

    void rowWidth()
    {
        QFETCH(int, buttons);
        QFETCH(int, width);
        // The row width is reported as it is, not raised to the client's minimum of 150.
        QCOMPARE(ArrangeMsgDialog(QSize(10, 13), std::nullopt, buttons).rowWidth, width);
    }

    void buttonCountIgnoresUnknownBits()
    {
        QCOMPARE(MsgButtonCount(0), 0);
        QCOMPARE(MsgButtonCount(0b11), 2);
        // Eleven low bits are set here; the five higher ones in the next value must add nothing.
        QCOMPARE(MsgButtonCount(0x07FF), 11);
        QCOMPARE(MsgButtonCount(0xFFFF), 11);
    }

    void largerPrefersFirstOnTie()
    {
        QCOMPARE(Larger(3, 7), 7);
        QCOMPARE(Larger(-2, -9), -2);
        // On a tie the first argument itself comes back.
        const int first = 5;
        // Equal values in separate objects, so only their addresses tell which one came back.
        // Larger must therefore return a reference, and swapping the arguments shows that position
        // decides.
        const int second = 5;
        QCOMPARE(&Larger(first, second), &first);
        QCOMPARE(&Larger(second, first), &second);
    }
};

QTEST_GUILESS_MAIN(TestMsgArrangement)
#include "tst_msgarrangement.moc"
