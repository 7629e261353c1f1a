// The statistics report: its twelve fixed-pitch lines and the window size that fits them.
#pragma once
#include "core/spildef.h"

#include <QSize>
#include <QStringList>

namespace StatReport {

// The report of puzzles given, solved and seen for net sizes 3..9 and their totals, twelve lines.
// stats is indexed by net size like a game's SizeStats.
QStringList Lines(const SizeStatArray &stats);

// The client size that fits lines: lineCount x (charHeight + 4) high, at least 360; the longest
// line (at least 24 characters) x (pointSize - 1) + 8 wide, at least 400.
// charHeight is the memo font's character height in screen pixels, pointSize its point size.
QSize ClientSize(const QStringList &lines, int charHeight, int pointSize);

}
