// The one cell painter of the board, the solution grid and the printed page.
#include "game/cellpainter.h"

#include "core/arrangement.h"
#include "core/cellcodes.h"
#include "platform/bitmap.h"
#include "platform/margintext.h"

#include <QPaintDevice>
#include <QPainter>

#include <cmath>

namespace {

// The ball as large as whole device pixels allow within inside, centred, each of its pixels a
// square of device pixels; a ball too large for even one device pixel a pixel is shrunk smoothly.
void DrawWholePixels(QPainter &canvas, const QRect &inside, const QImage &ball)
{
    const double dpr = canvas.device() ? canvas.device()->devicePixelRatio() : 1.0;
    const int side = Arrangement::WholePixelSide(std::min(inside.width(), inside.height()), dpr, ball.width());
    // Drawn in device pixels, from the device pixel where the inside begins.
    const int left = int(std::floor(inside.x() * dpr + 1e-9));
    const int top = int(std::floor(inside.y() * dpr + 1e-9));
    const int across = int(std::floor(inside.width() * dpr + 1e-9));
    const int down = int(std::floor(inside.height() * dpr + 1e-9));
    canvas.save();
    canvas.scale(1 / dpr, 1 / dpr);
    canvas.setRenderHint(QPainter::SmoothPixmapTransform, side < ball.width());
    canvas.drawImage(QRect(left + (across - side) / 2, top + (down - side) / 2, side, side), ball);
    canvas.restore();
}

} // namespace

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
        const QImage *ball = text == CellCode::Ball ? &look.ball : text == CellCode::Winner ? &look.winner : nullptr;
        if (ball && !ball->isNull()) {
            const QRect inside = rect.adjusted(look.ballInset, look.ballInset, -look.ballInset, -look.ballInset);
            // A picture that fits is copied as it is, which is what stretching it would give.
            if (inside.size() == ball->size())
                canvas.drawImage(inside.topLeft(), *ball);
            else if (look.wholePixels)
                DrawWholePixels(canvas, inside, *ball);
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
