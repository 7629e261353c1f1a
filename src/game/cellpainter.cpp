// The one cell painter of the board, the solution grid and the printed page.
#include "game/cellpainter.h"

#include "core/cellcodes.h"
#include "dialogs/Faelles.h"
#include "platform/margintext.h"

#include <QPainter>

void PaintCell(QPainter &canvas, const QRect &rect, CellKind kind, const QString &text, bool marked,
               const CellLook &look)
{
    // A 1-pixel outline of the rectangle one pixel smaller covers exactly the cell's edge. It is
    // drawn as a line, not filled: on a page of 1200 dots per inch a filled edge is so thin that a
    // PDF viewer leaves it out, where a line keeps at least one pixel of the screen.
    const bool inner = kind == CellKind::Inner;
    const QColor &fill = inner ? look.innerFill : look.marginFill;
    canvas.save();
    canvas.setPen(QPen(look.outline, 1));
    canvas.setBrush(fill);
    canvas.drawRect(rect.adjusted(0, 0, -1, -1));
    canvas.restore();

    if (inner) {
        const QImage *ball = text == CellCode::Ball ? look.ball : text == CellCode::Winner ? look.winner : nullptr;
        if (ball) {
            const QRect inside = rect.adjusted(look.ballInset, look.ballInset, -look.ballInset, -look.ballInset);
            // A picture that fits is copied as it is, which is what stretching it would give.
            if (inside.size() == ball->size())
                canvas.drawImage(inside.topLeft(), *ball);
            else
                StretchBitmap(canvas, inside, *ball);
        }
        return;
    }
    if (!marked && text.isEmpty())
        return;
    canvas.setFont(marked ? look.markFont : look.targetFont);
    canvas.setPen(marked ? look.markInk : look.targetInk);
    // The text is written on the cell's own ground.
    canvas.setBackgroundMode(Qt::OpaqueMode);
    canvas.setBackground(fill);
    DrawAtCentredEight(canvas, rect, marked ? CheckMark().text : text);
}
