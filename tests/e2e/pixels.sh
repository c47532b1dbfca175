# SPDX-FileCopyrightText: 2026 Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the end-to-end tests on X11, beside the library's x11.sh and
# program.sh: a window's size, and what it shows, compared through
# fingerprints of its pixels.

# A window's inside as WIDTHxHEIGHT.
window_size() { xwininfo -id "$1" | sed -n 's/^  Width: \(.*\)$/\1/p; s/^  Height: \(.*\)$/\1/p' | paste -sd x; }

# A fingerprint of a rectangle of the program's window: WIDTHxHEIGHT+X+Y.
pixels() {
    import -window "$app_window" -crop "$1" +repage rgb:- | md5sum | cut -d' ' -f1
}

same_pixels() { [ "$(pixels "$1")" = "$(pixels "$2")" ]; }
different_pixels() { [ "$(pixels "$1")" != "$(pixels "$2")" ]; }
# Whether a rectangle shows, or no longer shows, a fingerprint taken before. As
# predicates for eventually they look again each time; "$(pixels ...)" written
# in eventually's arguments would be read once, before the first look.
shows() { [ "$(pixels "$1")" = "$2" ]; }
no_longer_shows() { [ "$(pixels "$1")" != "$2" ]; }
