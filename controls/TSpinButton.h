// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "RepeatTimer.h"

#include <QAbstractButton>

#include <memory>

// One of a field's two step buttons: it takes the clicks over its end of the
// field and, held down, repeats: a step after a delay, then one every
// interval, paused while the pointer is off the button. The field paints it,
// on the same device pixels as its outline, so it paints nothing itself.
class TSpinButton : public QAbstractButton
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds RepeatDelay{400};
    static constexpr std::chrono::milliseconds RepeatInterval{100};

    TSpinButton(Qt::ArrowType arrow, QWidget *field);

    Qt::ArrowType arrow() const { return m_arrow; }
    void setRepeatTimer(std::unique_ptr<RepeatTimer> timer);

protected:
    void paintEvent(QPaintEvent *) override { }

private:
    void repeat();

    const Qt::ArrowType m_arrow;
    std::unique_ptr<RepeatTimer> m_repeatTimer;
};
