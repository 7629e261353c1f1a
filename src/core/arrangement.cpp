// The main window's layout rule: the desktop's fixed one, and the compact one for a small page.
#include "core/arrangement.h"

#include <algorithm>
#include <cmath>

namespace Arrangement {

namespace {

// The desktop's numbers.
constexpr int ToolBarHeight = 40;
constexpr int DesktopTool = 36;
constexpr int ToolTop = 2;
constexpr int DesktopCell = 29;
constexpr int BoardLeft = 8;
constexpr int BoardTop = 48;
constexpr int SolutionGap = 20;
constexpr int SolutionTop = 80;
constexpr int DesignGap = 8;
constexpr QSize DesignButton(105, 27);
constexpr int BoardFontPixels = 19;
constexpr std::array<int, LeftGroupCount> LeftGroupX {8, 48, 88, 232, 272};
// The right-hand group from the right edge: each button's gap to the one after it.
constexpr int RightMargin = 8;
constexpr std::array<int, LeftGroupCount> RightGroupGapAfter {4, 4, 16, 4, RightMargin};

// The compact layout's numbers.
constexpr int Pad = 6;              // around and between the tool buttons
constexpr int Edge = 8;             // around the board and the solution
constexpr int GroupGap = 16;        // between the groups when they share a row
constexpr int CompactGap = 12;      // between the board and the solution
// The desktop's design button grown as a whole to a fingertip high, so that its caption, in the
// font grown alike, fits beside the glyph as it does on the desktop.
constexpr QSize CompactDesignButton((DesignButton.width() * TouchTarget + DesignButton.height() / 2) / DesignButton.height(),
                                    TouchTarget);

int Clamped(int netSize)
{
    return std::clamp(netSize, 3, 9);
}

int FontFor(int cell)
{
    return std::max(1, int(std::lround(double(BoardFontPixels) * cell / DesktopCell)));
}

Layout Desktop(QSize client, int n)
{
    Layout layout;
    const int width = client.width();
    layout.toolBar = QRect(0, 0, width, ToolBarHeight);
    for (int i = 0; i < LeftGroupCount; ++i)
        layout.tools[i] = QRect(LeftGroupX[i], ToolTop, DesktopTool, DesktopTool);
    int right = width;
    for (int i = ToolCount - 1; i >= LeftGroupCount; --i) {
        right -= RightGroupGapAfter[i - LeftGroupCount] + DesktopTool;
        layout.tools[i] = QRect(right, ToolTop, DesktopTool, DesktopTool);
    }
    layout.board = QPoint(BoardLeft, BoardTop);
    layout.cell = DesktopCell;
    const int side = Layout::GridSide(n + 2, DesktopCell);
    layout.solution = QPoint(BoardLeft + side + SolutionGap, SolutionTop);
    layout.solutionCell = DesktopCell;
    layout.designButton = QRect(QPoint(BoardLeft + (side - DesignButton.width()) / 2, BoardTop + side + DesignGap),
                                DesignButton);
    layout.targetFontPixels = BoardFontPixels;
    return layout;
}

// The buttons of one group in a line from start, along x (a row) or y (a column).
void PlaceGroup(Layout &layout, int first, QPoint start, int side, bool row)
{
    for (int i = 0; i < LeftGroupCount; ++i) {
        const int step = i * (side + Pad);
        layout.tools[first + i] = QRect(start + (row ? QPoint(step, 0) : QPoint(0, step)), QSize(side, side));
    }
}

// Cells fit in length as count cells with their grid lines; the pitch is a cell and its line.
int PitchFitting(int length, int count)
{
    return count > 0 ? std::max(2, length / count) : 2;
}

// The pitch of the board (and of its twin, the solution) in a room of along x across, the board
// and the solution (or the design button, of length button) one after the other along.
int TwinPitch(int along, int across, int n, int button)
{
    const int boardCells = n + 2;
    return std::min({MaxCell + 1, PitchFitting(across, boardCells), PitchFitting(along - CompactGap, boardCells + n),
                     PitchFitting(along - CompactGap - button, boardCells)});
}

Layout Compact(QSize client, int n)
{
    Layout layout;
    layout.compact = true;
    const int w = client.width();
    const int h = client.height();
    const bool portrait = h >= w;
    // A group of five buttons in a line.
    const auto lineLength = [](int side) { return LeftGroupCount * side + (LeftGroupCount - 1) * Pad; };
    const int across = portrait ? w : h;
    // The buttons as large as a fingertip where a group of five fits across, never below 36.
    const int side = std::clamp((across - 2 * Pad - (LeftGroupCount - 1) * Pad) / LeftGroupCount, MinToolSide,
                                TouchTarget);
    const int boardCells = n + 2;
    const QSize button = CompactDesignButton;

    if (portrait) {
        const bool oneRow = 2 * Pad + 2 * lineLength(side) + GroupGap <= w;
        const int rows = oneRow ? 1 : 2;
        const int strip = 2 * Pad + rows * side + (rows - 1) * Pad;
        layout.toolBar = QRect(0, 0, w, strip);
        if (oneRow) {
            const int x = (w - 2 * lineLength(side) - GroupGap) / 2;
            PlaceGroup(layout, 0, QPoint(x, Pad), side, true);
            PlaceGroup(layout, LeftGroupCount, QPoint(x + lineLength(side) + GroupGap, Pad), side, true);
        } else {
            const int x = (w - lineLength(side)) / 2;
            PlaceGroup(layout, 0, QPoint(x, Pad), side, true);
            PlaceGroup(layout, LeftGroupCount, QPoint(x, 2 * Pad + side), side, true);
        }
        const QRect area(Edge, strip + Edge, w - 2 * Edge, h - strip - 2 * Edge);
        // Below the board: the solution, or the design button 8 under it.
        const int pitch = TwinPitch(area.height(), area.width(), n, Edge + button.height() - CompactGap);
        const int boardSide = boardCells * pitch;
        const int below = std::max(CompactGap + n * pitch, Edge + button.height());
        layout.board = QPoint(area.x() + (area.width() - boardSide) / 2,
                              area.y() + std::max(0, (area.height() - boardSide - below) / 2));
        layout.solution = QPoint(layout.board.x() + pitch, layout.board.y() + boardSide + CompactGap);
        const int buttonX = std::clamp(layout.board.x() + (boardSide - button.width()) / 2, 0, std::max(0, w - button.width()));
        layout.designButton = QRect(QPoint(buttonX, layout.board.y() + boardSide + Edge), button);
        layout.cell = pitch - 1;
    } else {
        const int strip = 3 * Pad + 2 * side;
        layout.toolBar = QRect(0, 0, strip, h);
        const int y = std::max(Pad, (h - lineLength(side)) / 2);
        PlaceGroup(layout, 0, QPoint(Pad, y), side, false);
        PlaceGroup(layout, LeftGroupCount, QPoint(2 * Pad + side, y), side, false);
        const QRect area(strip + Edge, Edge, w - strip - 2 * Edge, h - 2 * Edge);
        // Beside the board: the solution, and the design button in its place; or, on a page
        // nearly square, where that leaves the board larger, the design button under the board.
        const int besidePitch = TwinPitch(area.width(), area.height(), n, button.width());
        const int underPitch = std::min(TwinPitch(area.width(), area.height(), n, 0),
                                        PitchFitting(area.height() - Edge - button.height(), boardCells));
        const bool under = underPitch > besidePitch;
        const int pitch = under ? underPitch : besidePitch;
        const int boardSide = boardCells * pitch;
        const int beside = CompactGap + std::max(n * pitch, under ? 0 : button.width());
        const int high = boardSide + (under ? Edge + button.height() : 0);
        layout.board = QPoint(area.x() + std::max(0, (area.width() - boardSide - beside) / 2),
                              area.y() + std::max(0, (area.height() - high) / 2));
        layout.solution = QPoint(layout.board.x() + boardSide + CompactGap, layout.board.y() + pitch);
        const int underX = std::clamp(layout.board.x() + (boardSide - button.width()) / 2, area.x(),
                                      std::max(area.x(), w - Edge - button.width()));
        layout.designButton = under ? QRect(QPoint(underX, layout.board.y() + boardSide + Edge), button)
                                    : QRect(layout.solution, button);
        layout.cell = pitch - 1;
    }
    layout.solutionCell = layout.cell;
    layout.targetFontPixels = FontFor(layout.cell);
    return layout;
}

} // namespace

bool IsCompact(QSize client, bool fillsPage)
{
    return fillsPage && (client.width() < DesktopFloor.width() || client.height() < DesktopFloor.height());
}

Layout Arrange(QSize client, int netSize, bool fillsPage)
{
    const int n = Clamped(netSize);
    return IsCompact(client, fillsPage) ? Compact(client, n) : Desktop(client, n);
}

int WholePixelSide(int available, double dpr, int art)
{
    const int device = int(std::floor(available * dpr + 1e-9));
    if (art <= 0 || device < art)
        return std::max(0, device);
    return device / art * art;
}

}
