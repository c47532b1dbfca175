# SPDX-FileCopyrightText: 2026 Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs Orca with its debug file line-buffered, so that what it speaks can be
# read while it runs: Orca opens that file with the default block buffering.
# Usage: python3 orca_for_test.py ORCA-ARGUMENTS... --debug-file FILE
import builtins
import runpy
import sys

debug_file = sys.argv[sys.argv.index("--debug-file") + 1]
block_buffered_open = builtins.open


def open_debug_file_line_buffered(file, mode="r", *args, **kwargs):
    if file == debug_file and "w" in mode:
        kwargs["buffering"] = 1
        return block_buffered_open(file, mode, **kwargs)
    return block_buffered_open(file, mode, *args, **kwargs)


builtins.open = open_debug_file_line_buffered
sys.argv[0] = "orca"
runpy.run_path("/usr/bin/orca", run_name="__main__")
