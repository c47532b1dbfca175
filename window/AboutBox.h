// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// "About Quorvale": the version, the licence and where the source is, in a
// small box over the window that leaves it as it was once closed.
void ShowAboutBox(QWidget *window);
