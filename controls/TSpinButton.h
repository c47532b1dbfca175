// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractButton>

// One of a field's two step buttons: it takes the clicks over its end of the
// field and, held down, repeats. The field paints it, on the same device
// pixels as its outline, so it paints nothing itself.
class TSpinButton : public QAbstractButton
{
    Q_OBJECT

public:
    static constexpr int RepeatDelayMs = 400;
    static constexpr int RepeatIntervalMs = 100;

    TSpinButton(Qt::ArrowType arrow, QWidget *field);

    Qt::ArrowType arrow() const { return m_arrow; }

protected:
    void paintEvent(QPaintEvent *) override { }

private:
    const Qt::ArrowType m_arrow;
};
