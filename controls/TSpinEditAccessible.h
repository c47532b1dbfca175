// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Lets screen readers meet a TSpinEdit as a spin button: its value and range,
// its text for reading and editing, and its step buttons as part of it.
void InstallSpinEditAccessible();
