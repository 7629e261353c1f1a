// A spin edit for whole numbers with the typing rules of a number box.
#include "platform/spinedit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QToolButton>

#include <algorithm>
#include <limits>

SpinEdit::SpinEdit(QWidget *parent)
    : QAbstractSpinBox(parent)
{
    // The text is ours: the base class must neither correct it nor replace it.
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    setKeyboardTracking(true);
    setAccelerated(false);
    SetValue(m_min);
}

void SpinEdit::SetRange(int min, int max)
{
    m_min = min;
    m_max = max;
}

std::optional<int> SpinEdit::ReadWholeNumber(const QString &text)
{
    const QString trimmed = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < trimmed.size() && (trimmed[i] == u'+' || trimmed[i] == u'-')) {
        negative = trimmed[i] == u'-';
        ++i;
    }
    if (i == trimmed.size())
        return std::nullopt;
    // Accumulated in 64 bits and held just beyond the int range, so twenty digits cannot overflow.
    constexpr long long Limit = static_cast<long long>(std::numeric_limits<int>::max()) + 1;
    long long magnitude = 0;
    for (; i < trimmed.size(); ++i) {
        const char16_t c = trimmed[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        magnitude = std::min(magnitude * 10 + (c - u'0'), Limit);
    }
    const long long value = negative ? -magnitude : magnitude;
    return static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

int SpinEdit::Value() const
{
    return ReadWholeNumber(text()).value_or(m_min);
}

void SpinEdit::SetValue(int value)
{
    SetText(QString::number(std::clamp(value, m_min, m_max)));
}

void SpinEdit::SetText(const QString &text)
{
    lineEdit()->setText(text);
}

void SpinEdit::CheckRange()
{
    const std::optional<int> value = ReadWholeNumber(text());
    if (value && (*value < m_min || *value > m_max))
        SetValue(*value);
}

int SpinEdit::WidthFor(const QString &text) const
{
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    option.rect = QRect(QPoint(0, 0), size());
    const QRect field = style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxEditField, this);
    // The line edit keeps a margin of 2 pixels each side of its text and needs one more for the
    // text cursor after the last character.
    const QMargins margins = lineEdit()->textMargins() + lineEdit()->contentsMargins();
    const int needed = lineEdit()->fontMetrics().horizontalAdvance(text) + 2 * 2 + 1 + margins.left() + margins.right();
    return width() - field.width() + needed;
}

void SpinEdit::stepBy(int steps)
{
    // One step a press, also for Page Up and Page Down.
    steps = steps > 0 ? 1 : steps < 0 ? -1 : 0;
    const long long next = static_cast<long long>(Value()) + static_cast<long long>(steps) * m_increment;
    SetValue(static_cast<int>(std::clamp<long long>(next, m_min, m_max)));
    selectAll();
}

QValidator::State SpinEdit::validate(QString &, int &) const
{
    // What may be typed is decided key by key; whatever stands is kept.
    return QValidator::Acceptable;
}

QAbstractSpinBox::StepEnabled SpinEdit::stepEnabled() const
{
    return StepUpEnabled | StepDownEnabled;
}

bool SpinEdit::Accepts(const QString &typed) const
{
    const QString decimalPoint = QLocale().decimalPoint();
    for (const QChar c : typed) {
        if (!(c >= u'0' && c <= u'9') && c != u'+' && c != u'-' && !decimalPoint.contains(c))
            return false;
    }
    return true;
}

void SpinEdit::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers commands = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const QString typed = event->text();
    const bool character = !typed.isEmpty() && typed[0].isPrint() && !(event->modifiers() & commands);
    if (enter || (character && !Accepts(typed))) {
        QApplication::beep();
        event->accept();
        return;
    }
    QAbstractSpinBox::keyPressEvent(event);
}

void SpinEdit::focusOutEvent(QFocusEvent *event)
{
    QAbstractSpinBox::focusOutEvent(event);
    CheckRange();
}

void SpinEdit::SetStepButtons(bool shown)
{
    if (shown == (m_stepDown != nullptr))
        return;
    if (!shown) {
        delete m_stepDown;
        delete m_stepUp;
        m_stepDown = m_stepUp = nullptr;
        setButtonSymbols(QAbstractSpinBox::UpDownArrows);
        lineEdit()->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        return;
    }
    const auto make = [this](const QString &symbol, const QString &name, int steps) {
        auto *button = new QToolButton(this);
        button->setText(symbol);
        button->setAccessibleName(name);
        // The number keeps the focus; a held finger steps on.
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoRepeat(true);
        connect(button, &QToolButton::clicked, this, [this, steps] { stepBy(steps); });
        button->show();
        return button;
    };
    m_stepDown = make(QStringLiteral("\u2212"), tr("Mindre"), -1);
    m_stepUp = make(QStringLiteral("+"), tr("Større"), 1);
    setButtonSymbols(QAbstractSpinBox::NoButtons);
    lineEdit()->setAlignment(Qt::AlignCenter);
    PlaceStepButtons();
}

void SpinEdit::PlaceStepButtons()
{
    if (!m_stepDown)
        return;
    // Over the ends of the number's field, inside the box's frame.
    const int side = height();
    m_stepDown->setGeometry(0, 0, side, side);
    m_stepUp->setGeometry(width() - side, 0, side, side);
}

void SpinEdit::resizeEvent(QResizeEvent *event)
{
    QAbstractSpinBox::resizeEvent(event);
    PlaceStepButtons();
}
