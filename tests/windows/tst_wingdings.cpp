// The check mark drawn with a real "Wingdings" font on the screen and on paper alike, where one is
// installed (Debian: fonts-wine, outside fontconfig's path, so registered here by file).
#include "support/gamefixture.h"
#include "support/inkextent.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QPainter>

namespace {

const QRgb Grey = qRgb(0x80, 0x80, 0x80);

bool IsYellowInk(QRgb pixel)
{
    return pixel != Grey && qBlue(pixel) + 40 < qRed(pixel);
}

} // namespace

class TestWingdings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Windows has Wingdings installed; on Debian the font of fonts-wine lies outside fontconfig.
        const QString family = QStringLiteral("Wingdings");
        if (!QFontDatabase::families().contains(family)
            && QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/wine/fonts/wingding.ttf")) < 0)
            QSKIP("no Wingdings font on this machine (package fonts-wine)");
        QFont font(QStringLiteral("Wingdings"));
        QCOMPARE(QFontInfo(font).family(), QStringLiteral("Wingdings"));
    }

    void markIsWingdingsTick()
    {
        GameFixture game;
        ChangeGame([&](Game &g) { g.GameState = gsPlaying; });
        SetBoardCell(4, 2, CellCode::Satisfied);
        const QImage board = game.PaintedBoard();
        const QImage cell = board.copy(BoardGrid()->CellRect(4, 2));
        const QRect tick = InkExtent(cell, QRect(1, 1, 27, 27), IsYellowInk);
        QVERIFY(tick.width() >= 8 && tick.height() >= 8);
        // A tick's top is the end of its long stroke, on the right.
        for (int y = tick.top(); y < tick.top() + tick.height() / 4; ++y)
            for (int x = tick.left(); x < tick.center().x() - 1; ++x)
                QVERIFY2(!IsYellowInk(cell.pixel(x, y)), qPrintable(QStringLiteral("ink at %1,%2").arg(x).arg(y)));

        // It is character 0xFC of Wingdings itself, where a centred "8" of that font stands.
        QFont wingdings = BoardGrid()->font();
        wingdings.setFamily(QStringLiteral("Wingdings"));
        QImage expected(29, 29, QImage::Format_RGB32);
        expected.fill(qRgb(0xC0, 0xC0, 0xC0));
        {
            QPainter painter(&expected);
            painter.fillRect(1, 1, 27, 27, Grey);
            painter.setFont(wingdings);
            painter.setPen(QColor(0xFF, 0xFF, 0x00));
            const QFontMetrics metrics(wingdings, &expected);
            const int x = (29 - metrics.horizontalAdvance(QStringLiteral("8"))) / 2;
            const int y = (29 - metrics.height()) / 2;
            painter.drawText(x, y + metrics.ascent(), QString(QChar(0xFC)));
        }
        QCOMPARE(cell, expected);
    }

    // Regression: the printout took any font named "Wingdings" without asking for the glyph, while
    // the screen checked it; both now take the one check mark chosen for the program.
    void printedMarkIsWingdingsTick()
    {
        GameFixture game;
        ChangeGame([&](Game &g) { g.GameState = gsPlaying; });
        SetBoardCell(4, 2, CellCode::Satisfied);
        constexpr int Resolution = 300;
        const Page page = game.PrintedPage(Resolution);
        const QRect inside(1, 1, page.c - 2, page.c - 2);
        const QImage printed = page.image.copy(page.Square(4, 2)).copy(inside);

        // Character 0xFC of bold Wingdings in the digits' size, black, where a centred "8" stands.
        QImage expected = BlankPage(QSize(page.c, page.c), Resolution);
        {
            QPainter painter(&expected);
            painter.fillRect(expected.rect(), Grey);
            QFont wingdings(QStringLiteral("Wingdings"));
            wingdings.setBold(true);
            wingdings.setPointSizeF(page.d);
            painter.setFont(wingdings);
            painter.setPen(Qt::black);
            const QFontMetrics metrics(wingdings, &expected);
            const int x = (page.c - metrics.horizontalAdvance(QStringLiteral("8"))) / 2;
            const int y = (page.c - metrics.height()) / 2;
            painter.drawText(x, y + metrics.ascent(), QString(QChar(0xFC)));
        }
        QCOMPARE(printed, expected.copy(inside));
    }
};

QTEST_MAIN(TestWingdings)
#include "tst_wingdings.moc"
