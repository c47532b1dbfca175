// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <functional>

// What a held spin button waits on before each step. The program's waits on
// a QTimer; a test gives the button a clock of its own to check the delay and
// the repeat by the times asked for, whatever the machine's speed.
class RepeatTimer
{
public:
    virtual ~RepeatTimer() = default;
    // Calls due once, after the wait, unless stopped or started anew before.
    virtual void start(std::chrono::milliseconds wait, std::function<void()> due) = 0;
    virtual void stop() = 0;
};
