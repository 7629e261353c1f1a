// One toggled cell, as the rules do it and the move history keeps it; a header of its own so that
// the history need not include the rules that record into it.
#pragma once
#include <QString>

namespace Rules {

// A toggled cell: what it held and the step its targets took (+1, -1, or 0 outside a design).
// Writing `before` back and stepping the targets back by targetStep undoes it.
struct Toggle
{
    int col = 0;
    int row = 0;
    QString before;
    int targetStep = 0;
    bool operator==(const Toggle &) const = default;
};

}
