// Typing any text into a widget as the keyboard sends it, a character at a time; unlike
// QTest::keyClicks it takes characters beyond Latin-1.
#pragma once
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

inline void TypeText(QWidget *widget, const QString &text)
{
    for (QChar ch : text) {
        const int key = ch.isDigit() ? Qt::Key_0 + ch.digitValue() : ch == u'-' ? Qt::Key_Minus
                      : ch == u'+' ? Qt::Key_Plus
                      : ch.toUpper() >= u'A' && ch.toUpper() <= u'Z' ? Qt::Key_A + (ch.toUpper().unicode() - u'A') : 0;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(ch));
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }
}
