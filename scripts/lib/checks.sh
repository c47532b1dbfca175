# SPDX-FileCopyrightText: 2026 Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests and by the scripts that check what they start: fail
# says what failed and ends; within and eventually wait for what is expected,
# up to a bound read off the clock.

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Waits until a command succeeds, for up to the given number of seconds by the
# clock. Not a count of tries: on a busy machine each try takes longer, and a
# failure must still report itself within the test's time limit.
within() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

# Thirty seconds: long enough for a machine busy with other work, and only a failure waits that long.
eventually() { within 30 "$@"; }
