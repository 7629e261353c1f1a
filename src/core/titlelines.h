// A printed title that may be longer than the page is wide: wrapped into lines, and shortened only
// where even the lines that its space holds are not enough. The width of a text is measured by
// the caller, in the font and on the device it prints on.
#pragma once
#include <QString>
#include <QStringList>

#include <functional>

namespace TitleLines {

using TextWidth = std::function<double(const QString &)>;

// text in lines no wider than width: broken at spaces where a line can be, else between two
// characters (a word wider than a line); the spaces at a break are dropped. Every line holds at
// least one character, so a width too small for one still makes progress. At most maxLines + 1
// lines, enough to tell that maxLines do not hold it.
QStringList Wrap(const QString &text, const TextWidth &measure, double width, int maxLines = 1 << 20);

// title(name) in at most maxLines lines of width. When it does not fit whole, the name is cut to
// the longest beginning that fits with "…" after it, so the brackets around it stay.
QStringList Fit(const std::function<QString(const QString &)> &title, const QString &name,
                const TextWidth &measure, double width, int maxLines);

// How many lines, lineSpacing apart and each lineHeight high, stand one under the other in
// height; at least one.
int LinesIn(double height, double lineHeight, double lineSpacing);

}
