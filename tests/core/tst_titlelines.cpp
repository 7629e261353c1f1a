// Printed titles wrapped into the width and the lines they have, measured here in a fixed pitch of
// 10 units a UTF-16 code unit, so that a cut inside a character (between a letter and its accent,
// inside a surrogate pair) would fit where the whole character does not.
#include "core/printgeometry.h"
#include "core/titlelines.h"

#include <QTest>

namespace {

// Checks how a printed title is broken into lines, shortened when the lines run out, and how many
// lines a height can hold. Wrap and Fit take the measuring function as an argument, and Pitch
// stands in for real font metrics, so the widths in the tables can be counted by hand: 12
// characters are 120 units. Fit is also given the function that builds the title, so that it can
// be built around a shorter name. LinesIn works on plain heights and needs no text.
double Pitch(const QString &text)
{
    return 10.0 * double(text.size());
}

} // namespace

class TestTitleLines : public QObject
{
    Q_OBJECT

private slots:
    void wrap_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("characters");    // a line's width
        QTest::addColumn<QStringList>("lines");
        // The title is exactly 13 characters: a line that fills the width still fits.
        QTest::newRow("fits") << "Rundfang (Ea)" << 13 << QStringList {"Rundfang (Ea)"};
        QTest::newRow("at spaces") << "Rundfang (Anne Marie Hansen)" << 12
                                   << QStringList {"Rundfang", "(Anne Marie", "Hansen)"};
        // "Rundfang (Ea" takes all 12 characters. The space after it would be the 13th, but a
        // space at a break is dropped and needs no room.
        QTest::newRow("a space just past the line") << "Rundfang (Ea Bo)" << 12 << QStringList {"Rundfang (Ea", "Bo)"};
        // The long word starts on a line of its own instead of filling up the first, and is then
        // cut after 10 characters.
        QTest::newRow("a word wider than a line") << "Rundfang (Abcdefghijklmnop)" << 10
                                                  << QStringList {"Rundfang", "(Abcdefghi", "jklmnop)"};
        QTest::newRow("runs of spaces at a break go") << "Rundfang   (Ea)" << 9 << QStringList {"Rundfang", "(Ea)"};
        QTest::newRow("spaces inside a line stay") << "Rundfang ( Ea )" << 15 << QStringList {"Rundfang ( Ea )"};
        const QString accented = QString("a") + QChar(0x0301);
        // "B" and "a" would fill the width of 2 and leave the accent for the next line, so the
        // break comes before the "a".
        QTest::newRow("an accent stays with its letter") << "B" + accented + "rd" << 2
                                                         << QStringList {"B", accented, "rd"};
        // Each line takes at least one character even when none fits; otherwise the wrapping could
        // not get any further.
        QTest::newRow("narrower than one character") << "Ab" << 0 << QStringList {"A", "b"};
        // An empty title gives one empty line, not an empty list.
        QTest::newRow("empty") << "" << 5 << QStringList {""};
    }

    void wrap()
    {
        QFETCH(QString, text);
        QFETCH(int, characters);
        QFETCH(QStringList, lines);
        QCOMPARE(TitleLines::Wrap(text, Pitch, characters * 10.0), lines);
        // A letter with its accent measures two units of pitch and is not split, so a line may be
        // two characters wide even where the width asked for is less.
        for (const QString &line : lines)
            QVERIFY(Pitch(line) <= std::max(characters, 2) * 10.0);
    }

    // Only a name that the lines cannot hold is shortened, by as little as it takes, and the
    // title's closing bracket stays.
    void fit_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("characters");
        QTest::addColumn<int>("maxLines");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("no name") << "" << 20 << 1 << QStringList {"Rundfang"};
        QTest::newRow("fits on one line") << "Ea" << 20 << 1 << QStringList {"Rundfang (Ea)"};
        QTest::newRow("wrapped, not shortened") << "Anne Marie Hansen" << 12 << 3
                                                << QStringList {"Rundfang", "(Anne Marie", "Hansen)"};
        // "(Anne Mari…)" is exactly 12 characters, with the dots and the bracket counted.
        QTest::newRow("shortened on the last line") << "Anne Marie Hansen" << 12 << 2
                                                    << QStringList {"Rundfang", "(Anne Mari…)"};
        QTest::newRow("a long word shortened") << "Abcdefghijklmnopqrstuvwxyz" << 10 << 3
                                               << QStringList {"Rundfang", "(Abcdefghi", "jklmnopq…)"};
        // "Ea B…" would need 16 characters. "Ea …" would fit the 15, but the space before the dots
        // goes, which leaves 14.
        QTest::newRow("no space before the dots") << "Ea Bo" << 15 << 1 << QStringList {"Rundfang (Ea…)"};
        const QString smiley = QString::fromUcs4(U"\U0001F600");
        // The title up to "Ab" has 12 units, the pair 2, and the dots with the bracket 2: 16 in
        // all. At 15 half the pair would fit, so the whole character is left out.
        QTest::newRow("a surrogate pair is never split") << "Ab" + smiley + "cd" << 15 << 1
                                                         << QStringList {"Rundfang (Ab…)"};
        QTest::newRow("a surrogate pair kept whole") << "Ab" + smiley + "cd" << 16 << 1
                                                     << QStringList {"Rundfang (Ab" + smiley + "…)"};
        // The bare title already takes both lines at four characters each, so the result ends
        // there, without name or bracket.
        QTest::newRow("not even the dots fit") << "Ea" << 4 << 2 << QStringList {"Rund", "fang"};
    }

    void fit()
    {
        QFETCH(QString, name);
        QFETCH(int, characters);
        QFETCH(int, maxLines);
        QFETCH(QStringList, lines);
        QCOMPARE(TitleLines::Fit(PrintGeometry::PuzzleTitle, name, Pitch, characters * 10.0, maxLines), lines);
    }

    void aVeryLongNameFitsItsLines()
    {
        // The name has no limit: 100000 characters come out as the lines that hold them.
        const QString name(100000, u'x');
        const QStringList lines = TitleLines::Fit(PrintGeometry::PuzzleTitle, name, Pitch, 600, 4);
        // 600 units are 60 characters. The bracket leaves 59 for the name on the second line, and
        // the dots with the closing bracket leave 58 on the last.
        QCOMPARE(lines, QStringList({"Rundfang", "(" + name.left(59), name.left(60), name.left(58) + "…)"}));
    }

    void linesIn_data()
    {
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("lineHeight");
        QTest::addColumn<double>("spacing");
        QTest::addColumn<int>("lines");
        QTest::newRow("two squares at 300 ppi, 16 points") << 360.0 << 75.0 << 78.0 << 4;
        // The first line needs its own height and each further one the spacing: 75 + 3 * 78 = 309.
        QTest::newRow("the last line just fits") << 309.0 << 75.0 << 78.0 << 4;
        QTest::newRow("one pixel short") << 308.0 << 75.0 << 78.0 << 3;
        // At least one line is granted, however low the space is.
        QTest::newRow("no room at all") << 10.0 << 75.0 << 78.0 << 1;
    }

    void linesIn()
    {
        QFETCH(double, height);
        QFETCH(double, lineHeight);
        QFETCH(double, spacing);
        QFETCH(int, lines);
        QCOMPARE(TitleLines::LinesIn(height, lineHeight, spacing), lines);
    }
};

QTEST_GUILESS_MAIN(TestTitleLines)
#include "tst_titlelines.moc"
