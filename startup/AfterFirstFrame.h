// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

class QWidget;

// Runs the task once, as soon as the window's first frame has been painted
// and sent: for what no one sees before then, so that it does not delay that
// frame. In a window started minimized, as soon as the event loop runs.
void AfterFirstFrame(QWidget *window, std::function<void()> task);
