#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks a Debian package with this release's lintian, as Debian does: any
# error or warning fails. Without DEBFULLNAME and DEBEMAIL the package names
# no maintainer's address, and lintian says so twice, once for the Maintainer
# field and once for the changelog's trailer: only then, those two findings pass.
# Usage: lintian.sh PACKAGE
set -euo pipefail
package=$1

options=(--fail-on error,warning --tag-display-limit 0)
if [ -z "${DEBFULLNAME:-}" ] || [ -z "${DEBEMAIL:-}" ]; then
    echo "DEBFULLNAME and DEBEMAIL are unset: the maintainer's missing address is passed over"
    options+=(--suppress-tags malformed-contact,bogus-mail-host-in-debian-changelog)
fi
# lintian warns when run as root, as CI runs; the check is the same.
lintian "${options[@]}" "$package" 2> >(grep -v 'running with root privileges' >&2)
echo "lintian $(lintian --print-version) finds nothing in $(basename "$package")"
