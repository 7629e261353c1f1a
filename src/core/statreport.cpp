// The statistics report lines and the size of the window that shows them.
#include "core/statreport.h"

#include <QCoreApplication>

#include <algorithm>

namespace StatReport {

namespace {

// The three numbers stand under the middle of the heading's three words ("opgaver") while they have
// one digit: at columns 16, 29 and 43.
QString CounterLine(const QString &label, qint64 given, qint64 solved, qint64 seen)
{
    return label + QString(9, u' ') + QString::number(given) + QString(12, u' ') + QString::number(solved)
           + QString(13, u' ') + QString::number(seen);
}

}

QStringList Lines(const SizeStatArray &stats)
{
    QStringList lines;
    //: Fixed-pitch column heads over counters at columns 16, 29 and 43 (from 0): each word centred there.
    lines << QCoreApplication::translate("StatReport", "Størrelse   Antal givne  Antal løste   Antal sete");
    //: Second line of the column heads: each word centred over column 16, 29 or 43 (from 0).
    lines << QCoreApplication::translate("StatReport", "             opgaver      opgaver       opgaver");
    lines << QStringLiteral(" ");
    // The sums are wider than the counters so that a long run cannot overflow them.
    qint64 given = 0;
    qint64 solved = 0;
    qint64 seen = 0;
    for (int n = MinNetSize; n <= MaxNetSize; ++n) {
        const SizeStat &stat = stats[n];
        lines << CounterLine(QStringLiteral("  %1 x %1").arg(n), stat.Given, stat.Solved, stat.Seen);
        given += stat.Given;
        solved += stat.Solved;
        seen += stat.Seen;
    }
    lines << QStringLiteral(" ");
    //: Seven characters, as wide as "  3 x 3", so that the sums stand under the counters.
    lines << CounterLine(QCoreApplication::translate("StatReport", "  Total"), given, solved, seen);
    return lines;
}

QSize ClientSize(const QStringList &lines, int charHeight, int pointSize)
{
    const int height = std::max(int(lines.size()) * (std::abs(charHeight) + 4), 360);
    int longest = 0;
    for (const QString &line : lines)
        longest = std::max(longest, int(line.size()));
    longest = std::max(longest, 24);
    const int width = std::max(longest * (pointSize - 1) + 8, 400);
    return {width, height};
}

}
