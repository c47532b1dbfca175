#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What a Windows screen reader reads of Quorvale.exe through UI Automation,
# from another process under Wine: a window named Quorvale that has the
# keyboard focus. Wine 8 serves no more than that element's own properties
# to another process (docs/windows.md); what lies below it is checked on
# the Qt side by tst_accessibility, which runs on the Windows build too.
# Usage: uia.sh QUORVALE-UNDER-WINE UIA-ROOT
program=$1
uia_root=$2
source "$(dirname "$0")/session.sh"

start_x_server
start_program "$program"
element=$(wine "$uia_root" Quorvale | tr -d '\r')
# 50032: the window control type.
for property in controltype=50032 name=Quorvale focusable=true focused=true; do
    grep -qx "$property" <<<"$element" || fail "UI Automation does not read $property: $element"
done
close_program "$request_close"
echo "1 passed, 0 failed"
