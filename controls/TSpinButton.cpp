// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TSpinButton.h"

#include <QTimer>

namespace {

class QtRepeatTimer : public RepeatTimer
{
public:
    QtRepeatTimer()
    {
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { m_due(); });
    }
    void start(std::chrono::milliseconds wait, std::function<void()> due) override
    {
        m_due = std::move(due);
        m_timer.start(wait);
    }
    void stop() override { m_timer.stop(); }

private:
    QTimer m_timer;
    std::function<void()> m_due;
};

} // namespace

TSpinButton::TSpinButton(Qt::ArrowType arrow, QWidget *field)
    : QAbstractButton(field)
    , m_arrow(arrow)
    , m_repeatTimer(std::make_unique<QtRepeatTimer>())
{
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::ArrowCursor);
    // Going down, also when the held pointer comes back, waits the delay first;
    // coming up (off the button, or let go) stops the repeat. The release over
    // the button is a click, the last step.
    connect(this, &TSpinButton::pressed, this, [this] { m_repeatTimer->start(RepeatDelay, [this] { repeat(); }); });
    connect(this, &TSpinButton::released, this, [this] { m_repeatTimer->stop(); });
}

void TSpinButton::setRepeatTimer(std::unique_ptr<RepeatTimer> timer)
{
    m_repeatTimer->stop();
    m_repeatTimer = std::move(timer);
}

void TSpinButton::repeat()
{
    if (!isDown())
        return;
    m_repeatTimer->start(RepeatInterval, [this] { repeat(); });
    Q_EMIT clicked();
}
