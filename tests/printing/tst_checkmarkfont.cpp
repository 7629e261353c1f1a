// The check mark where a font calls itself "Wingdings" but has no check mark at 0xFC (made by
// tests/data/make_notwingdings.py). Regression: the printout took the font by its name alone and
// printed the u-umlaut that another font lends for 0xFC, while the screen showed a tick.
#include "support/gamefixture.h"
#include "support/inkextent.h"

#include "platform/margintext.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QRawFont>

namespace {

// A tick's top is the end of its long stroke, on the right; a u-umlaut has a dot on the left there.
bool LooksLikeATick(const QImage &image, bool (*ink)(QRgb))
{
    const QRect tick = InkExtent(image, ink);
    if (tick.width() < 6 || tick.height() < 6)
        return false;
    for (int y = tick.top(); y < tick.top() + tick.height() / 4; ++y)
        for (int x = tick.left(); x < tick.center().x() - 1; ++x)
            if (ink(image.pixel(x, y)))
                return false;
    return true;
}

bool IsYellow(QRgb p) { return qRed(p) > 0x80 && qBlue(p) + 40 < qRed(p); }
bool IsBlack(QRgb p) { return qRed(p) < 0x60 && qGreen(p) < 0x60 && qBlue(p) < 0x60; }

} // namespace

class TestCheckMarkFont : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The stand-in can take the name only where no real Wingdings is installed (Windows has one).
        QFont installed(QStringLiteral("Wingdings"));
        if (QFontInfo(installed).family() == QStringLiteral("Wingdings") && QRawFont::fromFont(installed).supportsCharacter(0xF0FC))
            QSKIP("a real Wingdings is installed; a font may not take its name");
        const QString file = QFINDTESTDATA("data/notwingdings.ttf");
        QVERIFY(QFontDatabase::addApplicationFont(file) >= 0);
        QFont font(QStringLiteral("Wingdings"));
        font.setPixelSize(19);
        QCOMPARE(QFontInfo(font).family(), QStringLiteral("Wingdings"));
        QVERIFY(!QRawFont::fromFont(font).supportsCharacter(0xFC));
        QVERIFY(!QRawFont::fromFont(font).supportsCharacter(0xF0FC));
    }

    void markIsNotTakenFromThatFont()
    {
        QVERIFY(CheckMark().family != QLatin1String("Wingdings"));
        QVERIFY(CheckMark().text == QString(QChar(0x2714)) || CheckMark().text == QString(QChar(0x2713)));
    }

    void screenShowsATick()
    {
        GameFixture game;
        ChangeGame([&](Game &g) { g.GameState = gsPlaying; });
        SetBoardCell(4, 2, CellCode::Satisfied);
        const QImage board = game.PaintedBoard();
        QVERIFY(LooksLikeATick(board.copy(BoardGrid()->CellRect(4, 2).adjusted(1, 1, -1, -1)), IsYellow));
    }

    void paperShowsATick()
    {
        GameFixture game;
        ChangeGame([&](Game &g) { g.GameState = gsPlaying; });
        SetBoardCell(4, 2, CellCode::Satisfied);
        const Page page = game.PrintedPage(300);
        const QImage square = page.image.copy(page.Square(4, 2).adjusted(2, 2, -2, -2));
        QVERIFY(LooksLikeATick(square, IsBlack));
    }
};

QTEST_MAIN(TestCheckMarkFont)
#include "tst_checkmarkfont.moc"
