#pragma once

#include "FontHeight.h"

#include <QLineEdit>

class QToolButton;

// An integer field whose text may be anything while the user edits it: the
// value is read from the text every time (an unreadable text reads as the
// minimum) and a value written is clamped to the range. Up and down buttons
// at the right-hand end step it by one.
class TSpinEdit : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(int minValue READ minValue WRITE setMinValue)
    Q_PROPERTY(int maxValue READ maxValue WRITE setMaxValue)
    Q_PROPERTY(int value READ value WRITE setValue)
    Q_PROPERTY(int fontHeight READ fontHeight WRITE setFontHeight)

public:
    static constexpr int ButtonWidth = 15;

    explicit TSpinEdit(QWidget *parent = nullptr);

    int minValue() const { return m_minValue; }
    void setMinValue(int minValue) { m_minValue = minValue; }
    int maxValue() const { return m_maxValue; }
    void setMaxValue(int maxValue) { m_maxValue = maxValue; }

    // Not clamped: while the user types, the text may lie outside the range.
    int value() const;
    // Clamped to the range; writing the text already shown changes nothing.
    void setValue(int value);

    int fontHeight() const { return FontHeight(this); }
    void setFontHeight(int pixels) { SetFontHeight(this, pixels); }

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QToolButton *m_upButton;
    QToolButton *m_downButton;
    int m_minValue = 0;
    int m_maxValue = 100;
    // Focus went to another window or a popup, and comes back without the field being entered anew.
    bool m_focusOnLoan = false;
};
