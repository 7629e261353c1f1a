// Prints where the layout rule puts the main window's controls on a page of the given size, as
// JSON, for the checks that find them by their pixels in a browser: the tool bar, the ten buttons
// in the tool bar's order, the board and the solution grid with their cells, the design button.
//   page_layout 390 844 9     a phone's page in portrait, with a net of size 9
#include "core/arrangement.h"

#include <QStringList>

#include <cstdio>
#include <cstdlib>

namespace {

QString Rect(const QRect &r)
{
    return QStringLiteral("[%1, %2, %3, %4]").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: page_layout WIDTH HEIGHT NETSIZE\n");
        return 2;
    }
    const QSize page(std::atoi(argv[1]), std::atoi(argv[2]));
    const int n = std::atoi(argv[3]);
    if (page.isEmpty() || n < 3 || n > 9) {
        std::fprintf(stderr, "a page of %s x %s and net size %s: no such layout\n", argv[1], argv[2], argv[3]);
        return 2;
    }
    const Arrangement::Layout layout = Arrangement::Arrange(page, n, true);
    QStringList tools;
    for (const QRect &tool : layout.tools)
        tools << Rect(tool);
    std::printf("{\"compact\": %s, \"toolBar\": %s, \"tools\": [%s],\n \"board\": %s, \"cell\": %d, "
                "\"solution\": %s, \"solutionCell\": %d, \"designButton\": %s}\n",
                layout.compact ? "true" : "false", qPrintable(Rect(layout.toolBar)),
                qPrintable(tools.join(QStringLiteral(", "))), qPrintable(Rect(layout.BoardRect(n))), layout.cell,
                qPrintable(Rect(layout.SolutionRect(n))), layout.solutionCell, qPrintable(Rect(layout.designButton)));
    return 0;
}
