// A spin edit for whole numbers: typing is limited to the characters of a number, the arrows step
// within the bounds, and a value outside them becomes the nearer bound when the focus leaves.
// The text may read as no number at all (empty, a lone sign); it then counts as the minimum.
#pragma once
#include <QAbstractSpinBox>

#include <optional>

class QToolButton;

class SpinEdit : public QAbstractSpinBox
{
    Q_OBJECT

public:
    explicit SpinEdit(QWidget *parent = nullptr);

    int MinValue() const { return m_min; }
    int MaxValue() const { return m_max; }
    // Precondition: min <= max.
    void SetRange(int min, int max);
    int Increment() const { return m_increment; }
    void SetIncrement(int increment) { m_increment = increment; }

    // The whole number that the text reads as, which may lie outside the bounds (numbers beyond
    // the int range saturate); the minimum when the text reads as no whole number.
    int Value() const;
    // Writes the value, brought into the bounds, as the text.
    void SetValue(int value);

    // The text exactly as it stands, readable or not.
    void SetText(const QString &text);

    // Replaces a value outside the bounds by the nearer bound; an unreadable text stays.
    void CheckRange();

    // The width at which text fits beside the arrows in the box's own font and style, at the
    // box's present height.
    int WidthFor(const QString &text) const;

    // For a finger: a button each side of the number, as high and wide as the box is high, that
    // steps down (left) or up (right) as the small arrows do, in their place. False puts the
    // arrows back.
    void SetStepButtons(bool shown);
    // The two buttons, left and right; null while there are none.
    QToolButton *StepDownButton() const { return m_stepDown; }
    QToolButton *StepUpButton() const { return m_stepUp; }

    // Reads an optional sign followed by digits; anything else is no whole number.
    static std::optional<int> ReadWholeNumber(const QString &text);

    void stepBy(int steps) override;
    QValidator::State validate(QString &input, int &pos) const override;

protected:
    StepEnabled stepEnabled() const override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    bool Accepts(const QString &typed) const;
    void PlaceStepButtons();

    int m_min = 0;
    int m_max = 100;
    int m_increment = 1;
    QToolButton *m_stepDown = nullptr;
    QToolButton *m_stepUp = nullptr;
};
