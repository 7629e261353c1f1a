// The earlier positions of the puzzle or design in progress, to go back to and forward again: a
// bounded history of values. The rules record a position before every toggle and start the history
// afresh wherever a puzzle or a design begins or ends (core/rules.h).
#pragma once
#include "core/cellgrid.h"
#include "core/spildef.h"

#include <cstddef>
#include <optional>
#include <vector>

// What a toggle changes and an undo gives back: the inner cells and the targets. The margins'
// marks, the states and the counters are no part of it.
struct Position
{
    CellGrid Inner;     // N columns and rows: the board's inner cells [1..N][1..N]
    TargetArray RowTargets {};
    TargetArray ColTargets {};
    bool operator==(const Position &) const = default;
};

class History
{
public:
    // The oldest positions are forgotten beyond this many: more toggles than a puzzle of the
    // largest size ever needs, a few kilobytes each.
    static constexpr std::size_t Limit = 500;

    History() = default;
    // A history as it was kept: the earlier positions and the later ones (taken back, to do
    // again), each list nearest last. Beyond Limit in all the farthest are dropped.
    History(std::vector<Position> earlier, std::vector<Position> later);

    // The position a toggle is about to leave: it becomes the one an undo goes back to, and what
    // had been taken back is gone.
    void Record(Position before);
    void Clear();

    bool CanUndo() const { return !m_earlier.empty(); }
    bool CanRedo() const { return !m_later.empty(); }

    // The position to go back to, or forward to again, from current, which the history keeps for
    // the way back; nothing, with nothing kept, when there is none.
    std::optional<Position> Undo(Position current);
    std::optional<Position> Redo(Position current);

    // Nearest last, both.
    const std::vector<Position> &Earlier() const { return m_earlier; }
    const std::vector<Position> &Later() const { return m_later; }

    bool operator==(const History &) const = default;

private:
    // Both nearest last, so that a step back or forward moves one position from one end to the
    // other; together never more than Limit.
    std::vector<Position> m_earlier;
    std::vector<Position> m_later;
};
