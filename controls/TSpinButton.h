#pragma once

#include <QAbstractButton>

// One of a field's two step buttons: a flat face with an arrow, drawn
// directly rather than through the style, as it repaints with every
// keystroke into its field. Held down, it repeats.
class TSpinButton : public QAbstractButton
{
    Q_OBJECT

public:
    static constexpr int RepeatDelayMs = 400;
    static constexpr int RepeatIntervalMs = 100;

    TSpinButton(Qt::ArrowType arrow, QWidget *field);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const Qt::ArrowType m_arrow;
};
