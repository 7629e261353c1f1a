// The statistics printout on real output: the page painted into a 300 ppi image, where the
// opaque white text backgrounds show every line's position, and printed as a PDF file.
#include "support/gamefixture.h"
#include "support/inkextent.h"
#include "support/longnames.h"
#include "support/pdfprinter.h"
#include "support/runprogram.h"

#include "core/printgeometry.h"
#include "core/statreport.h"
#include "dialogs/Faelles.h"
#include "dialogs/Visstat.h"
#include "platform/currentprinter.h"

#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr QRgb PageGrey = 0xff808080;

bool IsWhite(QRgb p) { return p == 0xffffffff; }
bool IsBlack(QRgb p) { return qRed(p) < 60 && qGreen(p) < 60 && qBlue(p) < 60; }

// The white text boxes met in column x, as (top, height): a box starts where white follows the
// page's grey and ends at grey again; the ink inside it does not split it.
QList<QPair<int, int>> WhiteBoxes(const QImage &image, int x)
{
    QList<QPair<int, int>> boxes;
    for (int y = 1; y < image.height(); ++y) {
        if (!IsWhite(image.pixel(x, y)) || image.pixel(x, y - 1) != PageGrey)
            continue;
        const int top = y;
        while (y < image.height() && image.pixel(x, y) != PageGrey)
            ++y;
        boxes << qMakePair(top, y - top);
    }
    return boxes;
}

int CountBlack(const QImage &image, const QRect &rect)
{
    int count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            count += IsBlack(image.pixel(x, y)) ? 1 : 0;
    return count;
}

} // namespace

class TestStatPrint : public QObject
{
    Q_OBJECT

    std::unique_ptr<TfmStatistik> form;
    SizeStatArray stats = {};

    QImage RenderPage()
    {
        QImage image(2480, 1200, QImage::Format_RGB32);
        image.setDotsPerMeterX(11811);      // 300 pixels per inch
        image.setDotsPerMeterY(11811);
        image.fill(PageGrey);
        QPainter painter(&image);
        form->PaintPage(painter, StatReport::Lines(stats), 2480, 300);
        return image;
    }

private slots:
    void init()
    {
        form = std::make_unique<TfmStatistik>();
        form->GameTitle = QStringLiteral("Rundfang");
        std::fill(std::begin(stats), std::end(stats), SizeStat());
        stats[4] = {10, 3, 1};
        PlayerName = QStringLiteral("Ea");
    }

    void cleanup()
    {
        form.reset();
    }

    void linePositions()
    {
        // A page 2480 pixels wide at 300 ppi: margins of 275, 12-point lines advancing 62 and
        // 10-point lines 54 pixels. The page comes from the report lines alone: the window's
        // memo was never filled.
        const QImage page = RenderPage();
        QVERIFY(form->meStat->toPlainText().isEmpty());
        const auto runs = WhiteBoxes(page, 276);
        QList<int> tops;
        for (const auto &run : runs)
            tops << run.first;
        const QList<int> expected = {275, 337, 399, 453, 507, 561, 615, 669, 723, 777, 831, 885, 939, 993, 1047};
        QCOMPARE(tops, expected);
        for (int top : expected) {
            // Every line starts at the left margin.
            QCOMPARE(page.pixel(274, top + 4), PageGrey);
            QVERIFY(IsWhite(page.pixel(275, top + 4)));
        }
        // The character heights are 50 and 42 pixels; the text boxes are a little taller.
        QVERIFY(runs[0].second >= 50 && runs[0].second < 62);
        QVERIFY(runs[2].second >= 42 && runs[2].second < 54);
        QCOMPARE(form->PrintX, 275);
        QCOMPARE(form->PrintY, 1109);
        QCOMPARE(form->LineHeight, 20);

        // Ink in the title and the report lines, none in the blank lines.
        QVERIFY(CountBlack(page, QRect(275, 275, 2000, 57)) > 0);
        QCOMPARE(CountBlack(page, QRect(275, 337, 2000, 57)), 0);
        QCOMPARE(CountBlack(page, QRect(275, 1047, 2000, 57)), 0);
        QCOMPARE(CountBlack(page, QRect(0, 0, 274, page.height())), 0);
        // The title is underlined: one row of black across most of its width.
        bool underlined = false;
        for (int y = 275 + 40; y < 275 + 57 && !underlined; ++y)
            underlined = CountBlack(page, QRect(280, y, 500, 1)) == 500;
        QVERIFY(underlined);
    }

    void textIsFixedPitch_data()
    {
        QTest::addColumn<int>("top");
        QTest::addColumn<QList<int>>("columns");
        // The character columns (from 1) where the three numbers start.
        QTest::newRow("3 x 3") << 561 << QList<int>{17, 30, 44};
        QTest::newRow("4 x 4, ten given") << 615 << QList<int>{17, 31, 45};
        QTest::newRow("total") << 993 << QList<int>{17, 31, 45};
    }

    void textIsFixedPitch()
    {
        // One character of 10-point fixed pitch is 0.6 x 41.67 = 25 pixels wide.
        QFETCH(int, top);
        QFETCH(QList<int>, columns);
        const QImage page = RenderPage();
        QList<int> starts;      // where each group of ink starts; groups are 15 pixels apart at least
        int lastInk = -100;
        for (int x = 275; x < page.width(); ++x) {
            if (CountBlack(page, QRect(x, top, 1, 42)) == 0)
                continue;
            if (x - lastInk > 15)
                starts << x;
            lastInk = x;
        }
        QVERIFY(starts.size() >= 3);
        QList<int> found;
        for (int x : starts.mid(starts.size() - 3))
            found << (x - 275) / 25 + 1;
        QCOMPARE(found, columns);
    }

    void twicePrintsTheSamePage()
    {
        const QImage first = RenderPage();
        QCOMPARE(RenderPage(), first);
    }

    void realPrinter()
    {
        // The page on the system's current printer: printing/tst_statprint_cups runs it on a CUPS
        // queue, and so does tools/cups_print_check.sh, which keeps a picture of the page.
        if (qEnvironmentVariableIsEmpty("RUNDFANG_PRINT_CHECK"))
            QSKIP("only with a real print queue: printing/tst_statprint_cups runs it");
        form->SetReport(StatReport::Lines(stats));
        QVERIFY(form->PrintPage(CurrentPrinter::Printer()));
    }

    // A long name wraps within the printable width, the report after it, and is shortened only
    // past what the page holds above the report; the printed text is read back from the PDF file.
    void longNameStaysOnThePage_data() { LongNames::AddRows(true, 6000); }

    void longNameStaysOnThePage()
    {
        QFETCH(QString, name);
        QFETCH(bool, whole);
        SKIP_WITHOUT_PROGRAM("pdftotext");
        PlayerName = name;
        form->SetReport(StatReport::Lines(stats));
        QTemporaryDir folder;
        const auto printer = MakePdfPrinter(folder.filePath(QStringLiteral("long.pdf")));
        QVERIFY(form->PrintPage(*printer));
        QCOMPARE(printer->docName(), PrintGeometry::StatisticsTitle(QStringLiteral("Rundfang"), name));
        const QString text = LongNames::WithoutSpaces(
            RunProgram(QStringLiteral("pdftotext"), {printer->outputFileName(), QStringLiteral("-")}));
        const QString title = LongNames::WithoutSpaces(PrintGeometry::StatisticsTitle(QStringLiteral("Rundfang"), name));
        qsizetype end = 0;
        if (whole) {
            QVERIFY2(text.contains(title), qPrintable(text.left(2000)));
            end = text.indexOf(title) + title.size();
        } else {
            end = text.indexOf(QStringLiteral("…)")) + 2;
            QVERIFY2(end > 1000, qPrintable(text.left(2000)));
            QVERIFY(title.startsWith(text.left(end - 2)));
        }
        // The whole report follows, down to its total.
        QVERIFY2(text.indexOf(QStringLiteral("Total"), end) > end, qPrintable(text.right(500)));
        QCOMPARE(text.count(QStringLiteral("opgaver")), 3);

        // On the printable page at 300 ppi: the title's ink right of the margin and inside the
        // right edge, the page's last line above its bottom.
        QImage page = BlankPage(QSize(printer->width(), printer->height()), 300);
        {
            QPainter painter(&page);
            form->PaintPage(painter, form->Lines(), CurrentPrinter::PageWidth(*printer), 300);
        }
        const QRect ink = InkExtent(page, IsBlack);
        QVERIFY(ink.left() >= form->PrintX);
        QVERIFY2(ink.right() < page.width() - 2, qPrintable(QString::number(ink.right())));
        QVERIFY2(form->PrintY <= page.height(), qPrintable(QString::number(form->PrintY)));
    }

    void pdfPage()
    {
        SKIP_WITHOUT_PROGRAM("pdftotext");
        QTemporaryDir folder;
        // A4 at 300 ppi is 2479 pixels wide: the same margins of 275 as a 2480-pixel page.
        const auto pdf = MakePdfPrinter(folder.filePath(QStringLiteral("stat.pdf")));
        QPrinter &printer = *pdf;
        printer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QCOMPARE(printer.paperRect(QPrinter::DevicePixel).toRect().width(), 2479);

        // The report the window was filled with is printed.
        form->SetReport(StatReport::Lines(stats));
        QVERIFY(form->PrintPage(printer));
        QCOMPARE(printer.docName(), QStringLiteral("Statistik for Rundfang (Ea)"));
        QCOMPARE(form->PrintX, 275);
        QCOMPARE(form->PrintY, 1109);

        const QString info = RunProgram(QStringLiteral("pdfinfo"), {printer.outputFileName()});
        QVERIFY2(info.contains(QStringLiteral("Statistik for Rundfang (Ea)")), qPrintable(info));
        // The words with their boxes, in points; a line is the words that share a bottom edge.
        const QString bbox = RunProgram(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), printer.outputFileName(), QStringLiteral("-")});
        const QRegularExpression wordTag(QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"[\\d.]+\" xMax=\"[\\d.]+\" yMax=\"([\\d.]+)\">"));
        QMap<qint64, double> leftByBottom;     // in hundredths of a point, top to bottom
        for (auto match = wordTag.globalMatch(bbox); match.hasNext();) {
            const auto m = match.next();
            const double left = m.captured(1).toDouble();
            const qint64 bottom = qRound64(m.captured(2).toDouble() * 100);
            leftByBottom[bottom] = leftByBottom.contains(bottom) ? std::min(leftByBottom[bottom], left) : left;
        }
        const QList<double> lefts = leftByBottom.values();
        QList<double> bottoms;
        for (qint64 bottom : leftByBottom.keys())
            bottoms << bottom / 100.0;
        // The title and the ten report lines that are not blank.
        QCOMPARE(bottoms.size(), 11);
        // Every line starts at the margin of 275 pixels (66 points); a 10-point character is
        // 0.6 of the 42-pixel font wide, and the size and total lines begin with two blanks.
        const double margin = 275 * 72.0 / 300;
        const double character = 0.6 * 42 * 72.0 / 300;
        for (int i = 0; i < lefts.size(); ++i) {
            const int blanks = i == 2 ? 13 : (i >= 3 ? 2 : 0);
            QVERIFY2(qAbs(lefts[i] - margin - blanks * character) < 0.1, qPrintable(QStringLiteral("line %1 at %2").arg(i).arg(lefts[i])));
        }
        // Report lines advance 54 pixels (12.96 points); blank lines stand before the first size
        // line and before the total.
        for (int i = 2; i < bottoms.size(); ++i)
            QVERIFY2(qAbs(bottoms[i] - bottoms[i - 1] - (i == 3 || i == 10 ? 2 * 12.96 : 12.96)) < 0.05,
                     qPrintable(QStringLiteral("line %1: %2").arg(i).arg(bottoms[i] - bottoms[i - 1])));

        // The report's text comes back character for character.
        const QString text = RunProgram(QStringLiteral("pdftotext"), {QStringLiteral("-fixed"), QStringLiteral("6"), printer.outputFileName(), QStringLiteral("-")});
        // With 6-point columns the margin of 66 points is 11 columns.
        QStringList printed;
        for (const QString &line : text.split(u'\n')) {
            if (!line.trimmed().isEmpty())
                printed << line;
        }
        QVERIFY(!printed.isEmpty());
        QCOMPARE(printed.takeFirst().simplified(), QStringLiteral("Statistik for Rundfang (Ea)"));
        for (QString &line : printed) {
            QVERIFY(line.startsWith(QString(11, u' ')));
            line = line.mid(11);
            while (line.endsWith(u' '))
                line.chop(1);
        }
        QStringList expected;
        for (const QString &line : StatReport::Lines(stats))
            if (!line.trimmed().isEmpty())
                expected << line;
        QCOMPARE(printed, expected);
    }
};

QTEST_MAIN(TestStatPrint)
#include "tst_statprint.moc"
