// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QString;
class QWidget;

// Has a screen reader speak a message about the window, politely (after what
// it is saying) and without moving the focus. Each Qt release does it in the
// way its screen readers speak.
void Announce(QWidget *window, const QString &message);
