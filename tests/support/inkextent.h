// Where the ink of a picture lies: the bounding box of the pixels a test accepts.
#pragma once
#include <QImage>
#include <QRect>

// The rows and columns of rect that hold a pixel for which ink(QRgb) is true; empty when none does.
template <typename InkTest>
QRect InkExtent(const QImage &image, const QRect &rect, InkTest ink)
{
    QRect extent;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (ink(image.pixel(x, y)))
                extent |= QRect(x, y, 1, 1);
    return extent;
}

template <typename InkTest>
QRect InkExtent(const QImage &image, InkTest ink)
{
    return InkExtent(image, image.rect(), ink);
}
