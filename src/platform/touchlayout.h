// A form's controls placed for a finger in the touch arrangement, and put back where the form's
// own layout had them once the desktop's arrangement is in force again.
#pragma once
#include <QFont>
#include <QList>
#include <QPointer>
#include <QRect>

class QWidget;

class TouchLayout
{
public:
    // Places widget at rect (a window: its client size, where it stands is the centring's), in
    // its font at fontPixels high where that is not 0, noting first how it was. Precondition for a
    // font: the widget has a font of its own; the others take their window's, as they did.
    void Place(QWidget *widget, const QRect &rect, int fontPixels = 0);
    // Puts every widget placed back as it was.
    void Restore();
    bool Placed() const { return !m_kept.isEmpty(); }

private:
    struct Kept
    {
        QPointer<QWidget> widget;
        QRect geometry;
        bool fixedSize = false;
        bool fontChanged = false;
        QFont font;
    };
    Kept &Keep(QWidget *widget);
    QList<Kept> m_kept;
};
