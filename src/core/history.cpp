// The toggles of the puzzle or design in progress, to take back and do again.
#include "core/history.h"

void MoveHistory::Record(const Rules::Toggle &toggle, const QString &after)
{
    m_moves.erase(m_moves.begin() + std::ptrdiff_t(m_done), m_moves.end());
    m_moves.push_back({toggle, after});
    m_done = m_moves.size();
}

void MoveHistory::Clear()
{
    m_moves.clear();
    m_done = 0;
}

std::optional<MoveHistory::Move> MoveHistory::TakeUndo()
{
    if (!CanUndo())
        return std::nullopt;
    return m_moves[--m_done];
}

std::optional<MoveHistory::Move> MoveHistory::TakeRedo()
{
    if (!CanRedo())
        return std::nullopt;
    return m_moves[m_done++];
}
