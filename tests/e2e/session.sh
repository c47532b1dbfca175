# SPDX-FileCopyrightText: 2026 Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the end-to-end tests: a scratch folder and the processes started
# for the duration of the test, and small helpers.

set -euo pipefail

# Sourced once, whichever sessions a test combines.
[ -z "${e2e_workdir:-}" ] || return 0
e2e_workdir=$(mktemp -d)
e2e_pids=()

e2e_cleanup() {
    for pid in "${e2e_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    # Gone before the test ends: what it started neither outlives it nor weighs on the next.
    for _ in $(seq 50); do
        local pid alive=0
        for pid in "${e2e_pids[@]}"; do kill -0 "$pid" 2>/dev/null && alive=1; done
        [ "$alive" = 0 ] && break
        sleep 0.1
    done
    rm -rf "$e2e_workdir"
}
trap e2e_cleanup EXIT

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

# Runs the test again from its start as the first process of a PID namespace of its own, with a
# /proc of its own: what it starts sees only the test's processes, not another run's or the
# user's, and whatever is left when the test ends goes with it. Call it with the test's arguments
# before starting anything. Where the user may not make one (root may; others need user
# namespaces), the test goes on in the machine's, and e2e_shared_pid_namespace says why.
in_own_pid_namespace() {
    [ "$$" != 1 ] || return 0
    local namespaces refused
    for namespaces in "--pid" "--user --map-current-user --pid"; do
        if refused=$(unshare $namespaces --fork --mount-proc true 2>&1); then
            rm -rf "$e2e_workdir"
            # Ended from outside (ctest's time limit), unshare takes the test with it.
            exec unshare $namespaces --fork --mount-proc --kill-child "$BASH" "$0" "$@"
        fi
        e2e_shared_pid_namespace+="unshare $namespaces --fork --mount-proc: $refused. "
    done
}

# For a program on Wayland in the sanitizer run: Mesa's EGL, which Qt's
# Wayland client asks for a GPU, keeps an allocation made by a driver module
# it unloads again. Only unwinding in full reaches, below it, what lsan.supp
# passes over.
unwind_allocations_fully() { [ -z "${ASAN_OPTIONS:-}" ] || export ASAN_OPTIONS=$ASAN_OPTIONS:fast_unwind_on_malloc=0; }

# Starts a private session bus for the duration of the test and exports its address.
start_session_bus() {
    local bus
    bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1) || fail "no session bus"
    export DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p <<<"$bus")
    e2e_pids+=("$(sed -n 2p <<<"$bus")")
}

# Whether the program started as app_pid has ended.
program_ended() { ! kill -0 "$app_pid" 2>/dev/null; }
