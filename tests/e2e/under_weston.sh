#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a widget test program on Qt's Wayland platform, under a private
# headless weston. Usage: under_weston.sh PROGRAM [ARGUMENTS]
source "$(dirname "$0")/../../scripts/lib/wayland.sh"

start_weston headless
# The headless weston has no seat, and Qt 6.4's Wayland text input reaches
# for one on every key event; Qt's compose input context needs none.
export QT_IM_MODULE=compose
"$@"
