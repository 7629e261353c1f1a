// The toggles of the puzzle or design in progress, to take back and do again. The rules record
// every toggle here and start the history afresh wherever a puzzle or a design begins or ends
// (core/rules.h); the history itself knows nothing of states or boards.
#pragma once
#include "core/toggle.h"

#include <QString>

#include <cstddef>
#include <optional>
#include <vector>

class MoveHistory
{
public:
    // A toggle and the text it left in its cell.
    struct Move
    {
        Rules::Toggle toggle;
        QString after;
        bool operator==(const Move &) const = default;
    };

    // A toggle just done becomes the last one to take back; whatever had been taken back is gone.
    void Record(const Rules::Toggle &toggle, const QString &after);
    void Clear();

    bool CanUndo() const { return m_done > 0; }
    bool CanRedo() const { return m_done < m_moves.size(); }

    // The move to take back, or to do again, and the history steps over it; nothing when there
    // is none.
    std::optional<Move> TakeUndo();
    std::optional<Move> TakeRedo();

    bool operator==(const MoveHistory &) const = default;

private:
    std::vector<Move> m_moves;
    std::size_t m_done = 0;     // m_moves[0, m_done) are done, the rest taken back
};
