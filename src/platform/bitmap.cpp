// Reading the program's bitmaps without probing Qt's image-format plugins.
#include "platform/bitmap.h"

#include <QFile>
#include <QImageReader>

QImage LoadBitmap(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QImageReader reader(&file, QByteArrayLiteral("bmp"));
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}
