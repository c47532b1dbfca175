# SPDX-FileCopyrightText: 2026 Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts: what needs root goes through sudo when a user with
# sudo rights runs them, and nothing else does.

# The prefix of a command that needs root: nothing for root, sudo for a user.
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)

# Runs the calling script again through sudo unless it already runs as root.
# Call it first, before the script changes folder. Passes on what the scripts
# read from the environment; the rest sudo resets, HOME included, so that
# nothing root makes lands in the user's home.
become_root() {
    [ "$(id -u)" -ne 0 ] || return 0
    local kept=() name
    for name in $(compgen -e); do
        case $name in QUORVALE_* | DEBFULLNAME | DEBEMAIL | SOURCE_DATE_EPOCH | DISPLAY | XAUTHORITY | TERM)
            kept+=("$name=${!name}") ;;
        esac
    done
    exec sudo env "${kept[@]}" "$(realpath "$0")" "$@"
}
