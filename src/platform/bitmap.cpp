// Reading the program's bitmaps without probing Qt's image-format plugins, and stretching one.
#include "platform/bitmap.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>

QImage LoadBitmap(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QImageReader reader(&file, QByteArrayLiteral("bmp"));
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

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
