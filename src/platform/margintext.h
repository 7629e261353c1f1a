// The texts in the board's margins, shared by the screen and the printout: the check mark's font
// and character, and the place where every margin text stands.
#pragma once
#include <QString>

class QPainter;
class QRect;

struct CheckMarkGlyph
{
    QString family;
    QString text;
};

// Character 0xFC of "Wingdings" where that font itself is installed and has the glyph; a stand-in
// would show a u-umlaut there, so elsewhere a font with a real check-mark character takes its place.
const CheckMarkGlyph &CheckMark();

// Draws text in the painter's font with its top-left corner where an "8" of that font stands
// centred in rect (halves truncated), whatever the text's own width.
void DrawAtCentredEight(QPainter &canvas, const QRect &rect, const QString &text);
