# SPDX-FileCopyrightText: 2026 Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs Orca as the test needs it. Its debug file is line-buffered, so that
# what it speaks can be read while it runs: Orca opens that file with the
# default block buffering. Its process keeps the name python3: Orca names
# itself orca, the name by which an Orca started later finds it, to refuse to
# start or, with --replace, to end it; a user's own Orca goes on beside this one.
# Usage: python3 orca_for_test.py ORCA-ARGUMENTS... --debug-file FILE
import builtins
import runpy
import sys
import types

debug_file = sys.argv[sys.argv.index("--debug-file") + 1]
block_buffered_open = builtins.open


def open_debug_file_line_buffered(file, mode="r", *args, **kwargs):
    if file == debug_file and "w" in mode:
        kwargs["buffering"] = 1
        return block_buffered_open(file, mode, **kwargs)
    return block_buffered_open(file, mode, *args, **kwargs)


builtins.open = open_debug_file_line_buffered
# Orca renames itself through this module where it is installed, otherwise through prctl.
unnamed = types.ModuleType("setproctitle")
unnamed.setproctitle = lambda name: None
sys.modules["setproctitle"] = unnamed
sys.argv[0] = "orca"
runpy.run_path("/usr/bin/orca", run_name="__main__")
