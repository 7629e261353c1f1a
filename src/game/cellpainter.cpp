// The one cell painter of the board, the solution grid and the printed page.
#include "game/cellpainter.h"

#include "core/cellcodes.h"
#include "dialogs/Faelles.h"
#include "platform/margintext.h"

#include <QPainter>

void PaintCell(QPainter &canvas, const QRect &rect, CellKind kind, const QString &text, bool marked,
               const CellLook &look)
{
    // Two fills rather than an outlined rectangle: exact at any scale of the screen or the page.
    const bool inner = kind == CellKind::Inner;
    const QColor &fill = inner ? look.innerFill : look.marginFill;
    canvas.fillRect(rect, look.outline);
    canvas.fillRect(rect.adjusted(1, 1, -1, -1), fill);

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
