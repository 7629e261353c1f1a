// The program's pictures, all of them Windows bitmaps among the resources: reading them, and
// stretching one onto a page.
#pragma once
#include <QImage>
#include <QString>

class QPainter;
class QRect;

// The bitmap at path (":/images/splash.bmp" and the like); a null image when it cannot be read.
// Read by Qt's own BMP reader alone: asked to guess, Qt first loads every image-format plugin
// installed (GIF, ICO, JPEG and whatever else the machine has) to probe the file, which at
// start-up costs more than showing the splash and stays in memory for the whole run.
QImage LoadBitmap(const QString &path);

// Paints the whole bitmap stretched into rect of the canvas.
void StretchBitmap(QPainter &canvas, const QRect &rect, const QImage &bitmap);
