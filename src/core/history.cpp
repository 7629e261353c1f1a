// The earlier positions of the puzzle or design in progress, to go back to and forward again.
#include "core/history.h"

#include <utility>

namespace {

// Drops the farthest positions until the two lists together hold at most the limit; the far end
// of the earlier ones goes first, as it is the oldest.
void Bound(std::vector<Position> &earlier, std::vector<Position> &later)
{
    while (earlier.size() + later.size() > History::Limit) {
        if (!earlier.empty())
            earlier.erase(earlier.begin());
        else
            later.erase(later.begin());
    }
}

} // namespace

History::History(std::vector<Position> earlier, std::vector<Position> later)
    : m_earlier(std::move(earlier)), m_later(std::move(later))
{
    Bound(m_earlier, m_later);
}

void History::Record(Position before)
{
    m_later.clear();
    m_earlier.push_back(std::move(before));
    Bound(m_earlier, m_later);
}

void History::Clear()
{
    m_earlier.clear();
    m_later.clear();
}

std::optional<Position> History::Undo(Position current)
{
    if (!CanUndo())
        return std::nullopt;
    Position back = std::move(m_earlier.back());
    m_earlier.pop_back();
    m_later.push_back(std::move(current));
    return back;
}

std::optional<Position> History::Redo(Position current)
{
    if (!CanRedo())
        return std::nullopt;
    Position forward = std::move(m_later.back());
    m_later.pop_back();
    m_earlier.push_back(std::move(current));
    return forward;
}
