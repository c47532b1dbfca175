# SPDX-FileCopyrightText: 2026 Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts: apt-get that waits while another package manager
# runs (unattended-upgrades holds the locks for minutes on a freshly booted
# machine) and retries a failed download, instead of failing at once.
source "$(dirname "${BASH_SOURCE[0]}")/root.sh"

apt_lock_wait=900 # seconds: long enough for an upgrade run, short enough to notice a stuck one
apt_retries=(-o Acquire::Retries=3)

# apt-get as root (through sudo for a user); waits for the dpkg lock, saying who holds it.
apt_get() {
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -q \
        -o DPkg::Lock::Timeout=$apt_lock_wait "${apt_retries[@]}" "$@"
}

# Runs COMMAND, an apt-get update, again while another run holds the package
# lists' lock: update does not wait for it as install does for dpkg's.
until_unlocked() {
    local errors held shown="" waited=0
    errors=$(mktemp)
    until "$@" 2>"$errors"; do
        held=$(sed -n 's/^E: Could not get lock \(.*\)/\1/p' "$errors")
        if [ -z "$held" ] || [ "$waited" -ge "$apt_lock_wait" ]; then
            cat "$errors" >&2
            rm -f "$errors"
            return 1
        fi
        [ "$held" = "$shown" ] || echo "Waiting for the package lists' lock $held" >&2
        shown=$held
        sleep 5
        waited=$((waited + 5))
    done
    cat "$errors" >&2
    rm -f "$errors"
}

# Updates the machine's package lists.
apt_update() {
    until_unlocked "${as_root[@]}" apt-get -q "${apt_retries[@]}" update
}
