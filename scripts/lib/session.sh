# SPDX-FileCopyrightText: 2026 Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests and scripts that start processes for their own
# duration: a scratch folder, the processes started, ended with the caller,
# and a private session bus with the accessibility bus beside it.

set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"

# Sourced once, whichever parts of the library a caller combines.
[ -z "${e2e_workdir:-}" ] || return 0
e2e_workdir=$(mktemp -d)
e2e_pids=()

e2e_cleanup() {
    for pid in "${e2e_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    # Gone before the caller ends: what it started neither outlives it nor weighs on the next.
    for _ in $(seq 50); do
        local pid alive=0
        for pid in "${e2e_pids[@]}"; do kill -0 "$pid" 2>/dev/null && alive=1; done
        [ "$alive" = 0 ] && break
        sleep 0.1
    done
    rm -rf "$e2e_workdir"
}
trap e2e_cleanup EXIT

# Runs the caller again from its start as the first process of a PID namespace of its own, with a
# /proc of its own: what it starts sees only its processes, not another run's or the user's, and
# whatever is left when it ends goes with it. Call it with the caller's arguments before starting
# anything. Where the user may not make one (root may; others need user namespaces), the caller
# goes on in the machine's, and e2e_shared_pid_namespace says why.
in_own_pid_namespace() {
    [ "$$" != 1 ] || return 0
    local namespaces refused
    for namespaces in "--pid" "--user --map-current-user --pid"; do
        if refused=$(unshare $namespaces --fork --mount-proc true 2>&1); then
            rm -rf "$e2e_workdir"
            # Ended from outside (ctest's time limit), unshare takes the caller with it.
            exec unshare $namespaces --fork --mount-proc --kill-child "$BASH" "$0" "$@"
        fi
        e2e_shared_pid_namespace+="unshare $namespaces --fork --mount-proc: $refused. "
    done
}

# Starts a private session bus and exports its address.
start_session_bus() {
    local bus
    bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1) || fail "no session bus"
    export DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p <<<"$bus")
    e2e_pids+=("$(sed -n 2p <<<"$bus")")
}

# Starts the accessibility bus (AT-SPI) for the session bus and waits until
# it answers there. Whether toolkits then speak to it is org.a11y.Status's
# IsEnabled, off as on a desktop without a screen reader.
start_accessibility_bus() {
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$e2e_workdir/at-spi.log" 2>&1 &
    e2e_pids+=($!)
    eventually dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null 2>&1 || fail "the accessibility bus did not start: $(cat "$e2e_workdir/at-spi.log")"
}
