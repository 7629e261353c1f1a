// The painter that stretches a bitmap into a rectangle of a page.
#include "dialogs/Faelles.h"

#include <QImage>
#include <QPainter>

void StretchBitmap(QPainter &canvas, const QRect &rect, const QImage &bitmap)
{
    if (bitmap.isNull() || rect.isEmpty())
        return;
    canvas.save();
    // A straight copy: every source pixel becomes a block of page pixels, with no blending of
    // neighbours; an opaque format so that nothing of the page shows through.
    canvas.setRenderHint(QPainter::SmoothPixmapTransform, false);
    canvas.drawImage(rect, bitmap.convertToFormat(QImage::Format_RGB32), bitmap.rect());
    canvas.restore();
}
