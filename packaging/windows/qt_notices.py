#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2027 Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints, one a line, the notices (folders that scripts/windows-qt keeps
beside Qt for Windows, one per piece of others' code in Qt's source) of the
code built into the given parts of Qt, as Qt's own SBOM records it: each
part's attributions and those of the bundled libraries it is made with,
followed through the SBOM's DEPENDS_ON and CONTAINS relationships.

Usage: qt_notices.py SBOM NOTICES PART...   (PART as the SBOM names it,
e.g. qt-module-Core or qt-plugin-QWindowsIntegrationPlugin)"""
import json
import pathlib
import re
import sys

PREFIX = "SPDXRef-Package-qtbase-"


def read_sbom(path):
    """Each package's name and source folders, and what each package uses."""
    packages, uses, current = {}, {}, None
    for line in pathlib.Path(path).read_text(encoding="utf-8").splitlines():
        if line.startswith("PackageName: "):
            current = {"name": line.split(": ", 1)[1], "folders": []}
        elif line.startswith("SPDXID: " + PREFIX) and current is not None:
            packages[line[len("SPDXID: " + PREFIX):]] = current
        elif line.startswith("ExternalRef: PACKAGE-MANAGER purl pkg:github/qt/qtbase") and current is not None:
            current["folders"] += re.findall(r"#(\S+)$", line)
        relation = re.match(r"Relationship: " + PREFIX + r"(\S+) (?:DEPENDS_ON|CONTAINS) " + PREFIX + r"(\S+)$", line)
        if relation:
            uses.setdefault(relation[1], set()).add(relation[2])
    return packages, uses


def main(sbom, notices, parts):
    packages, uses = read_sbom(sbom)
    folders = {}
    for attribution in pathlib.Path(notices).glob("*/qt_attribution.json"):
        entry = json.loads(attribution.read_text(encoding="utf-8"))
        folders.setdefault(entry["QtSourceFolder"], []).append(entry["Id"])

    missing = [part for part in parts if part not in packages]
    if missing:
        sys.exit(f"Qt's SBOM has no {', '.join(missing)}")
    reached, waiting = set(), list(parts)
    while waiting:
        package = waiting.pop()
        if package not in reached:
            reached.add(package)
            waiting += uses.get(package, ())

    chosen = set()
    for package in reached:
        name = packages.get(package, {}).get("name", "")
        if "_Attribution_" in name:
            chosen.add(name.split("_Attribution_", 1)[1])
        elif package.startswith("qt-bundled-3rdparty-module-"):
            # A library Qt bundles: the notices kept in its own folder.
            for folder in packages[package]["folders"]:
                chosen.update(folders.get(folder, []))
    unknown = sorted(notice for notice in chosen if not (pathlib.Path(notices) / notice).is_dir())
    if unknown:
        sys.exit(f"No notice kept for {', '.join(unknown)} in {notices}")
    print("\n".join(sorted(chosen)))


if __name__ == "__main__":
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2], sys.argv[3:])
