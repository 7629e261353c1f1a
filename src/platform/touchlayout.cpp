// A form's touch layout, kept apart from its own so that the desktop's comes back unchanged.
#include "platform/touchlayout.h"

#include <QWidget>

// Only the first call for a widget notes its state; later ones find that entry. A button 80 wide,
// placed at 160 and then at 200, thus goes back to 80. The reference holds only until the next
// append to m_kept.
TouchLayout::Kept &TouchLayout::Keep(QWidget *widget)
{
    for (Kept &kept : m_kept) {
        if (kept.widget == widget)
            return kept;
    }
    Kept kept;
    kept.widget = widget;
    kept.geometry = widget->geometry();
    // Equal limits mean a fixed size, which a plain resize could not change.
    kept.fixedSize = widget->minimumSize() == widget->maximumSize();
    kept.font = widget->font();
    m_kept << kept;
    return m_kept.last();
}

void TouchLayout::Place(QWidget *widget, const QRect &rect, int fontPixels)
{
    Kept &kept = Keep(widget);
    if (widget->isWindow()) {
        if (kept.fixedSize)
            widget->setFixedSize(rect.size());
        else
            widget->resize(rect.size());
    } else {
        widget->setGeometry(rect);
    }
    if (fontPixels > 0) {
        // Restore sets a font only where this is set, so that other widgets go on inheriting their
        // window's.
        kept.fontChanged = true;
        QFont font = widget->font();
        font.setPixelSize(fontPixels);
        widget->setFont(font);
    }
}

void TouchLayout::Restore()
{
    // Fonts first: a child's inherited font follows its window's.
    for (const Kept &kept : std::as_const(m_kept)) {
        if (kept.widget && kept.fontChanged)
            kept.widget->setFont(kept.font);
    }
    for (const Kept &kept : std::as_const(m_kept)) {
        if (!kept.widget)
            continue;
        // A window gets back only its size, not its position.
        if (!kept.widget->isWindow())
            kept.widget->setGeometry(kept.geometry);
        else if (kept.fixedSize)
            kept.widget->setFixedSize(kept.geometry.size());
        else
            kept.widget->resize(kept.geometry.size());
    }
    // The next Place then notes each widget's state afresh.
    m_kept.clear();
}
