// Printed titles wrapped into the space they have.
#include "core/titlelines.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>
#include <vector>

namespace TitleLines {

namespace {

// The positions between characters as the reader sees them (a letter with its accents, a pair
// of surrogates), from 0 to the text's length.
std::vector<qsizetype> Boundaries(const QString &text)
{
    std::vector<qsizetype> positions {0};
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype p = finder.toNextBoundary(); p > 0; p = finder.toNextBoundary())
        positions.push_back(p);
    if (positions.back() != text.size())
        positions.push_back(text.size());
    return positions;
}

} // namespace

QStringList Wrap(const QString &text, const TextWidth &measure, double width, int maxLines)
{
    const std::vector<qsizetype> bounds = Boundaries(text);
    QStringList lines;
    std::size_t from = 0;   // index into bounds of the next line's start
    while (from + 1 < bounds.size() && lines.size() <= maxLines) {
        const qsizetype start = bounds[from];
        // The most characters from start that fit, and at least one.
        std::size_t to = from + 1;
        while (to + 1 < bounds.size() && measure(text.mid(start, bounds[to + 1] - start)) <= width)
            ++to;
        if (to + 1 == bounds.size() && measure(text.mid(start)) <= width) {
            lines << text.mid(start);
            break;
        }
        // Break at the last space that the fitting part reaches, the one just after it included.
        std::size_t end = to;
        while (end > from && (bounds[end] == text.size() || text[bounds[end]] != u' '))
            --end;
        QString line = text.mid(start, bounds[end] - start);
        while (line.endsWith(u' '))
            line.chop(1);
        if (end == from || line.isEmpty()) {
            end = to;   // no space to break at: between characters
            line = text.mid(start, bounds[end] - start);
        }
        lines << line;
        std::size_t next = end;
        while (next + 1 < bounds.size() && text[bounds[next]] == u' ')
            ++next;
        from = next;
    }
    if (lines.isEmpty())
        lines << QString();
    return lines;
}

QStringList Fit(const std::function<QString(const QString &)> &title, const QString &name,
                const TextWidth &measure, double width, int maxLines)
{
    maxLines = std::max(maxLines, 1);
    const QStringList whole = Wrap(title(name), measure, width, maxLines);
    if (whole.size() <= maxLines)
        return whole;
    if (name.isEmpty())
        return whole.mid(0, maxLines);
    const auto shortened = [&](qsizetype length) {
        QString cut = name.left(length);
        while (cut.endsWith(u' '))
            cut.chop(1);
        return Wrap(title(cut + QStringLiteral("…")), measure, width, maxLines);
    };
    // The longest beginning of the name, at a character boundary, that still fits.
    const std::vector<qsizetype> bounds = Boundaries(name);
    std::size_t low = 0;
    std::size_t high = bounds.size() - 1;   // the whole name, known not to fit
    if (shortened(bounds[low]).size() > maxLines)
        return shortened(0).mid(0, maxLines);   // not even the title without the name fits
    while (high - low > 1) {
        const std::size_t middle = low + (high - low) / 2;
        if (shortened(bounds[middle]).size() <= maxLines)
            low = middle;
        else
            high = middle;
    }
    return shortened(bounds[low]);
}

int LinesIn(double height, double lineHeight, double lineSpacing)
{
    if (lineSpacing <= 0 || height < lineHeight)
        return 1;
    return 1 + int(std::floor((height - lineHeight) / lineSpacing));
}

}
