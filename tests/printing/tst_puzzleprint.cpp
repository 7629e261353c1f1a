// The puzzle printout on real output: pages painted into images at printer resolutions and
// printed as PDF files, in every game state, and the prompt and failure paths of the print command.
#include "support/gamefixture.h"
#include "support/inkextent.h"
#include "support/longnames.h"
#include "support/modalanswers.h"
#include "support/pdfprinter.h"
#include "support/runprogram.h"

#include "dialogs/Faelles.h"
#include "platform/currentprinter.h"

#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QTemporaryDir>

namespace {

bool IsRed(QRgb p) { return qRed(p) > qGreen(p) + 60 && qRed(p) > qBlue(p) + 60; }
bool IsGreen(QRgb p) { return qGreen(p) > qRed(p) + 40 && qGreen(p) > qBlue(p) + 20; }
bool IsWhite(QRgb p) { return qRed(p) > 230 && qGreen(p) > 230 && qBlue(p) > 230; }
bool IsBlack(QRgb p) { return qRed(p) < 40 && qGreen(p) < 40 && qBlue(p) < 40; }
bool IsGrey(QRgb p) { return qRed(p) == 128 && qGreen(p) == 128 && qBlue(p) == 128; }

int Count(const QImage &image, const QRect &rect, bool (*test)(QRgb))
{
    int count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            count += test(image.pixel(x, y)) ? 1 : 0;
    return count;
}

} // namespace

class TestPuzzlePrint : public QObject
{
    Q_OBJECT

    std::unique_ptr<GameFixture> game;
    QTemporaryDir folder;

    // A solved 3 x 3 board in gsIdle: winner balls, every mark cell "H".
    void Solve()
    {
        Apply(Rules::BeginPuzzle, true);
        const QStringList rows = [] {
            QStringList solution;
            for (int r = 1; r <= 3; ++r) {
                QString row;
                for (int c = 1; c <= 3; ++c)
                    row += Shown().SolutionMatrix[r][c] ? u'T' : u'F';
                solution << row;
            }
            return solution;
        }();
        game->SetBoard(rows.join(u'/'));
        Trigger("acCheck");
        QCOMPARE(Shown().GameState, gsIdle);
    }

private slots:
    void init() { game = std::make_unique<GameFixture>(); }
    void cleanup() { game.reset(); }

    void squaresAndBalls_data()
    {
        QTest::addColumn<int>("resolution");
        QTest::newRow("75") << 75;
        QTest::newRow("150") << 150;
        QTest::newRow("300") << 300;
        QTest::newRow("600") << 600;
        // 0.6 inch is 121.8 pixels: the square rounds to 122.
        QTest::newRow("203") << 203;
    }

    void squaresAndBalls()
    {
        QFETCH(int, resolution);
        Apply(Rules::BeginPuzzle, true);
        game->SetBoard(QStringLiteral("TFF/FTF/FFF"));
        SetBoardCell(2, 2, CellCode::Winner);
        const Page page = game->PrintedPage(resolution);
        QCOMPARE(page.c, (resolution * 6 + 5) / 10);

        for (int col = 0; col <= 4; ++col) {
            for (int row = 0; row <= 4; ++row) {
                const QRect square = page.Square(col, row);
                // Black outline on all four sides, exactly the square's edge.
                QVERIFY(IsBlack(page.image.pixel(square.left(), square.center().y())));
                QVERIFY(IsBlack(page.image.pixel(square.right(), square.center().y())));
                QVERIFY(IsBlack(page.image.pixel(square.center().x(), square.top())));
                QVERIFY(IsBlack(page.image.pixel(square.center().x(), square.bottom())));
                const bool inner = col >= 1 && col <= 3 && row >= 1 && row <= 3;
                const QPoint corner = square.topLeft() + QPoint(2, 2);
                QVERIFY2(inner ? IsWhite(page.image.pixel(corner)) : IsGrey(page.image.pixel(corner)),
                         qPrintable(QStringLiteral("square %1,%2").arg(col).arg(row)));
            }
        }
        // Balls fill the square shrunk by e, stretched from 25 x 25, and nothing outside it.
        const QRect ballArea = page.Square(1, 1).adjusted(page.e, page.e, -page.e, -page.e);
        const QRect red = InkExtent(page.image, page.Inside(1, 1), IsRed);
        QVERIFY(!red.isEmpty());
        QVERIFY2(ballArea.contains(red), qPrintable(QStringLiteral("%1 %2").arg(red.width()).arg(ballArea.width())));
        QVERIFY(red.width() >= ballArea.width() * 3 / 4);
        const QRect green = InkExtent(page.image, page.Inside(2, 2), IsGreen);
        QVERIFY(!green.isEmpty() && ballArea.translated(page.c, page.c).contains(green));
        QCOMPARE(Count(page.image, page.Inside(3, 3), IsRed) + Count(page.image, page.Inside(3, 3), IsGreen), 0);
        QCOMPARE(Count(page.image, page.Inside(2, 1), IsRed), 0);
    }

    void ballIsAStraightCopy()
    {
        // At 75 ppi the ball is 37 x 37 pixels made only of the bitmap's own colours.
        Apply(Rules::BeginPuzzle, true);
        game->SetBoard(QStringLiteral("TFF/FFF/FFF"));
        const Page page = game->PrintedPage(75);
        const QRect ballArea = page.Square(1, 1).adjusted(page.e, page.e, -page.e, -page.e);
        QCOMPARE(ballArea.size(), QSize(37, 37));
        QSet<QRgb> colours;
        const QImage ball = QImage(QStringLiteral(":/images/REDBALL.bmp")).convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < ball.height(); ++y)
            for (int x = 0; x < ball.width(); ++x)
                colours.insert(ball.pixel(x, y));
        for (int y = ballArea.top(); y <= ballArea.bottom(); ++y)
            for (int x = ballArea.left(); x <= ballArea.right(); ++x)
                QVERIFY(colours.contains(page.image.pixel(x, y)));
    }

    void targetsAndMarksByState_data()
    {
        QTest::addColumn<int>("resolution");
        QTest::newRow("75") << 75;
        QTest::newRow("300") << 300;
    }

    void targetsAndMarksByState()
    {
        QFETCH(int, resolution);

        // Solved: winner balls, marks in every mark cell, but no targets or marks on the page.
        Solve();
        Page page = game->PrintedPage(resolution);
        for (int i = 0; i <= 4; ++i) {
            for (const QPoint cell : {QPoint(0, i), QPoint(i, 0), QPoint(4, i), QPoint(i, 4)})
                QCOMPARE(Count(page.image, page.Inside(cell.x(), cell.y()), IsGrey), (page.c - 2) * (page.c - 2));
        }
        QVERIFY(Count(page.image, page.Inside(1, 1), IsGreen) + Count(page.image, page.Inside(2, 1), IsGreen)
                + Count(page.image, page.Inside(3, 1), IsGreen) > 0);

        // Playing after an unsuccessful check: targets everywhere, marks exactly at the "H" cells.
        Apply(Rules::BeginPuzzle, true);
        game->SetBoard(QStringLiteral("FFF/FFF/FFF"));
        for (int i = 1; i <= 3; ++i) {
            SetBoardCell(4, i, i == 2 ? CellCode::Satisfied : QString());
            SetBoardCell(i, 4, i == 3 ? CellCode::Satisfied : QStringLiteral("F"));
        }
        page = game->PrintedPage(resolution);
        const int digitPixels = qRound(21.0 * resolution / 72);
        for (int i = 1; i <= 3; ++i) {
            for (const QPoint cell : {QPoint(0, i), QPoint(i, 0)}) {
                const QRect digit = InkExtent(page.image, page.Inside(cell.x(), cell.y()), IsWhite);
                QVERIFY2(!digit.isEmpty(), qPrintable(QStringLiteral("target %1,%2").arg(cell.x()).arg(cell.y())));
                // 21-point digits: a digit is well over half the font's pixel size tall.
                QVERIFY2(digit.height() > digitPixels / 2 && digit.height() < digitPixels,
                         qPrintable(QStringLiteral("digit height %1 of %2").arg(digit.height()).arg(digitPixels)));
                // Centred as an "8" is: the middle of the digit near the middle of the square.
                QVERIFY(qAbs(digit.center().y() - page.Square(cell.x(), cell.y()).center().y()) <= page.c / 8);
            }
            const bool rowMark = i == 2;
            const bool colMark = i == 3;
            QCOMPARE(Count(page.image, page.Inside(4, i), IsBlack) > 0, rowMark);
            QCOMPARE(Count(page.image, page.Inside(i, 4), IsBlack) > 0, colMark);
        }
        for (const QPoint corner : {QPoint(0, 0), QPoint(4, 0), QPoint(0, 4), QPoint(4, 4)})
            QCOMPARE(Count(page.image, page.Inside(corner.x(), corner.y()), IsGrey), (page.c - 2) * (page.c - 2));
    }

    void designShowsZeroTargets()
    {
        Apply(Rules::BeginDesign);
        game->Click(1, 1);
        QCOMPARE(Shown().GameState, gsDesigning);
        QCOMPARE(int(Shown().RowTargets[1]), 1);
        QCOMPARE(int(Shown().RowTargets[2]), 0);
        const Page page = game->PrintedPage(300);
        // Every target square carries a digit, the zeros of the empty rows and columns included.
        for (int i = 1; i <= 3; ++i) {
            QVERIFY(Count(page.image, page.Inside(0, i), IsWhite) > 0);
            QVERIFY(Count(page.image, page.Inside(i, 0), IsWhite) > 0);
        }
        // A "1" and a "0" differ: the two target squares are not painted alike.
        QVERIFY(page.image.copy(page.Inside(0, 1)) != page.image.copy(page.Inside(0, 2)));
        QCOMPARE(page.image.copy(page.Inside(0, 2)), page.image.copy(page.Inside(0, 3)));
        QVERIFY(Count(page.image, page.Inside(1, 1), IsRed) > 0);
    }

    void titleAtOneSquare()
    {
        PlayerName = QStringLiteral("Ea");
        const Page page = game->PrintedPage(300);
        // The title's ink starts right of and below (c, c) and stays above the net.
        const QRect ink = InkExtent(page.image, QRect(0, 0, page.image.width(), page.c * 3), IsBlack);
        QVERIFY(!ink.isEmpty());
        QVERIFY(ink.left() >= page.c && ink.left() < page.c + 20);
        QVERIFY(ink.top() >= page.c && ink.bottom() < page.c + qRound(16.0 * 300 / 72 * 1.3));
        // "Rundfang (Ea)" in 16-point fixed pitch: 13 characters of 0.6 em each.
        const double em = 16.0 * 300 / 72;
        QVERIFY(ink.width() > 12 * 0.6 * em && ink.width() < 13 * 0.6 * em + 6);
    }

    // A long name wraps in the two squares above the net and within the printable width, and
    // is shortened only past what they hold; the printed text is read back from the PDF file.
    void longNameStaysOnThePage_data() { LongNames::AddRows(false, 0); }

    void longNameStaysOnThePage()
    {
        QFETCH(QString, name);
        QFETCH(bool, whole);
        SKIP_WITHOUT_PROGRAM("pdftotext");
        Apply(Rules::BeginPuzzle, true);
        PlayerName = name;
        auto printer = MakePdfPrinter(folder.filePath(QStringLiteral("long.pdf")));
        QVERIFY(PrintShownPage(*printer));
        QCOMPARE(printer->docName(), PrintGeometry::PuzzleTitle(name));
        const QString text = LongNames::WithoutSpaces(
            RunProgram(QStringLiteral("pdftotext"), {printer->outputFileName(), QStringLiteral("-")}));
        const QString title = LongNames::WithoutSpaces(PrintGeometry::PuzzleTitle(name));
        if (whole) {
            QVERIFY2(text.contains(title), qPrintable(text));
        } else {
            const qsizetype shown = text.indexOf(QStringLiteral("…)"));
            QVERIFY2(shown > 100, qPrintable(text));
            QVERIFY2(title.startsWith(text.left(shown)), qPrintable(text));
        }

        // On the printable page at 300 ppi: the title's ink right of the left margin, inside the
        // right edge and above the net.
        const PrintGeometry::PuzzleSizes sizes = PrintGeometry::Puzzle(300, 14);
        QImage page = BlankPage(QSize(printer->width(), printer->height()), 300);
        {
            QPainter painter(&page);
            PaintShownPage(painter, 300);
        }
        const QRect ink = InkExtent(page, QRect(0, 0, page.width(), sizes.c * 3), IsBlack);
        QVERIFY(ink.left() >= sizes.c);
        QVERIFY2(ink.right() < page.width() - 2, qPrintable(QString::number(ink.right())));
        QVERIFY2(ink.bottom() < sizes.c * 3, qPrintable(QString::number(ink.bottom())));
        // More than one line.
        QVERIFY(ink.height() > 2 * 16 * 300 / 72);
    }

    void pdfPage()
    {
        SKIP_WITHOUT_PROGRAM("pdftotext");
        Apply(Rules::BeginPuzzle, true);
        SetBoardCell(4, 1, CellCode::Satisfied);
        PlayerName = QStringLiteral("Ea");
        auto printer = MakePdfPrinter(folder.filePath(QStringLiteral("puzzle.pdf")));
        QVERIFY(PrintShownPage(*printer));
        QCOMPARE(printer->docName(), QStringLiteral("Rundfang (Ea)"));
        const QString info = RunProgram(QStringLiteral("pdfinfo"), {printer->outputFileName()});
        QVERIFY2(info.contains(QStringLiteral("Rundfang (Ea)")), qPrintable(info));
        const QString text = RunProgram(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), printer->outputFileName(), QStringLiteral("-")});
        QVERIFY2(text.contains(QStringLiteral("Rundfang (Ea)")), qPrintable(text));
        for (int i = 1; i <= 3; ++i) {
            QVERIFY(text.contains(QString::number(Shown().RowTargets[i])));
            QVERIFY(text.contains(QString::number(Shown().ColTargets[i])));
        }
        // The check mark is a check mark, never the "ü" of its code.
        QVERIFY(!text.contains(u'ü'));
    }

    void printCommand()
    {
        Apply(Rules::BeginPuzzle, true);
        auto printer = MakePdfPrinter(folder.filePath(QStringLiteral("command.pdf")));
        const CurrentPrinter::PrinterForTesting substitute(printer.get());

        // Cancelling the name prompt starts no job.
        {
            ModalAnswers answers;
            answers.Then(Answer::Click(QStringLiteral("Annullér")));
            Trigger("acPrint");
            answers.Settle();
            QVERIFY(!answers.Unanswered());
            QCOMPARE(answers.Answered(), 1);
            QVERIFY(!QFile::exists(printer->outputFileName()));
        }
        // An empty name gives the title without brackets.
        {
            ModalAnswers answers;
            answers.Then(Answer::EnterName(QString()));
            Trigger("acPrint");
            answers.Settle();
            QVERIFY(!answers.Unanswered());
            QCOMPARE(answers.Answered(), 1);
            QVERIFY(QFile::exists(printer->outputFileName()));
            QCOMPARE(printer->docName(), QStringLiteral("Rundfang"));
        }
    }

    void realPrinter()
    {
        // A page in play on the system's current printer, with balls, a winner ball, targets and
        // marks: printing/tst_puzzleprint_cups runs it on a CUPS queue, and so does
        // tools/cups_print_check.sh, which measures the page that the queue writes.
        if (qEnvironmentVariableIsEmpty("RUNDFANG_PRINT_CHECK"))
            QSKIP("only with a real print queue: printing/tst_puzzleprint_cups runs it");
        Apply(Rules::BeginPuzzle, true);
        game->SetBoard(QStringLiteral("TFT/FTF/FFV"));
        SetBoardCell(4, 2, CellCode::Satisfied);
        SetBoardCell(1, 4, CellCode::Satisfied);
        PlayerName = QStringLiteral("Prøve");
        QVERIFY(PrintShownPage(CurrentPrinter::Printer()));
    }

    void printWithoutPrinter_data()
    {
        QTest::addColumn<bool>("pdf");
        QTest::newRow("no printer") << false;
        QTest::newRow("PDF without a file") << true;
    }

    void printWithoutPrinter()
    {
        // Regression: a job that could not start ended without a word and looked like a printout.
        QFETCH(bool, pdf);
        Apply(Rules::BeginPuzzle, true);
        game->Click(1, 1);
        const QString board = game->Board();
        // As on a machine with no printer installed: no printer name and no file.
        const auto printer = MakeNoPrinter(pdf);
        QVERIFY(printer->printerName().isEmpty() && printer->outputFileName().isEmpty());
        const CurrentPrinter::PrinterForTesting substitute(printer.get());

        ModalAnswers answers;
        QString message;
        answers.Then(Answer::EnterName(QStringLiteral("Ea"))).Then([&message](QWidget *dialog) {
            message = DialogText(dialog);
            Answer::Click(QStringLiteral("OK"))(dialog);
        });
        Trigger("acPrint");
        answers.Settle();
        QVERIFY(!answers.Unanswered());
        QCOMPARE(answers.Answered(), 2);
        QVERIFY2(message.contains(QStringLiteral("Udskriften kunne ikke")), qPrintable(message));
        QCOMPARE(Shown().GameState, gsPlaying);
        QCOMPARE(game->Board(), board);
        QCOMPARE(PlayerName, QStringLiteral("Ea"));
    }
};

QTEST_MAIN(TestPuzzlePrint)
#include "tst_puzzleprint.moc"
