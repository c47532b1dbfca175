# SPDX-FileCopyrightText: 2026 Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts: the folder of what they keep between runs, outside
# the checkout. QUORVALE_CACHE sets it; otherwise it is the machine's for
# root and the user's own for anyone else, who could not write the machine's.
# decoration/CMakeLists.txt looks in both for the Wayland headers.
if [ -n "${QUORVALE_CACHE:-}" ]; then
    cache=$QUORVALE_CACHE
elif [ "$(id -u)" -eq 0 ]; then
    cache=/var/cache/quorvale
else
    cache=${XDG_CACHE_HOME:-$HOME/.cache}/quorvale
fi
