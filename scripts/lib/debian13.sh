# SPDX-FileCopyrightText: 2027 Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the Windows scripts. Quorvale for Windows is built from Debian
# 13's Qt source with its mingw-w64 and tested under its Wine; on any other
# release, run_on_debian13 runs the calling script again in a Debian 13 root
# (scripts/debian-root), with Qt for Windows kept in this machine's cache and
# build-windows/ copied back. Call it first, from the checkout's top.
run_on_debian13() {
    [ "$(. /etc/os-release && echo "$VERSION_CODENAME")" != trixie ] || return 0
    local root
    root=$(scripts/debian-root trixie build)
    echo "Building for Windows in a Debian 13 root"
    exec scripts/in-root --layer --cache windows --copy-back build-windows "$root" "scripts/$(basename "$0")" "$@"
}
