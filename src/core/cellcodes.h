// The one-letter texts in which the board and the solution live, one a cell (core/cellgrid.h).
#pragma once
#include <QString>

namespace CellCode {
inline const QString Ball = QStringLiteral("T");        // a ball placed by the player
inline const QString NoBall = QStringLiteral("F");      // no ball, no mark
inline const QString Winner = QStringLiteral("V");      // a ball of a solved board
inline const QString Satisfied = QStringLiteral("H");   // the row or column matched at the last check
}
