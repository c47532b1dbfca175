# SPDX-FileCopyrightText: 2026 Quorvale developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the screen reader's end-to-end test: a private X server with a
# window manager (for focus), a private session bus with the accessibility
# bus enabled, and Orca speaking through speech-dispatcher's silent dummy
# module, every line it speaks read from its debug log.

source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/x11.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/program.sh"
# Orca refuses to start while it sees another Orca of the same user (it asks pgrep -u UID -x
# orca): a user's own, or another run's of this test.
in_own_pid_namespace "$@"

orca_log="$e2e_workdir/orca.log"

start_orca_session() {
    # Everything Orca and speech-dispatcher keep, in the scratch folder.
    export HOME="$e2e_workdir/home" XDG_CONFIG_HOME="$e2e_workdir/home/.config"
    export XDG_DATA_HOME="$e2e_workdir/home/.local/share" XDG_RUNTIME_DIR="$e2e_workdir/run"
    mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_DATA_HOME" "$e2e_workdir/orca-prefs"
    mkdir -m 700 -p "$XDG_RUNTIME_DIR"
    # The dummy module plays a sound file; ALSA's null device takes it silently. Without a sound
    # device that opens, speech-dispatcher refuses to start, and Orca, which starts it on demand,
    # tries again in its main loop each time it activates a script.
    printf '%s\n' 'AddModule "dummy" "sd_dummy" ""' 'DefaultModule dummy' \
        'AudioOutputMethod "alsa"' 'AudioALSADevice "null"' 'LogDir "'"$e2e_workdir"'"' \
        >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"

    start_session_bus
    start_x_server
    start_window_manager openbox
    start_accessibility_bus
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
        string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null
    # Toolkits read this when they start: every program from here on is accessible.
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 GTK_MODULES=gail:atk-bridge NO_AT_BRIDGE=0

    # Braille's start-up can hang without a display of its own; never --replace,
    # which ends every Orca of the user.
    /usr/bin/python3 -u "$(dirname "${BASH_SOURCE[0]}")/orca_for_test.py" --disable braille --disable braille-monitor \
        --disable main-window --user-prefs "$e2e_workdir/orca-prefs" --debug --debug-file "$orca_log" \
        >"$e2e_workdir/orca.out" 2>&1 &
    orca_pid=$!
    e2e_pids+=("$orca_pid")
    orca_speaks() {
        grep -q "SPEECH OUTPUT" "$orca_log" 2>/dev/null && return
        kill -0 "$orca_pid" 2>/dev/null || fail "Orca ended at start: $(why_orca_ended)"
        false
    }
    eventually orca_speaks || fail "Orca said nothing at start: $(tail -n 20 "$e2e_workdir/orca.out")"
    ! grep -q "Speech Dispatcher service failed to connect" "$orca_log" ||
        fail "Orca could not reach speech-dispatcher: $(grep -i error "$e2e_workdir/speech-dispatcher.log" | tail -n 5)"
}

# For a failure's message: another Orca that Orca saw, or else what it wrote.
why_orca_ended() {
    local others
    others=$(pgrep -u "$EUID" -x orca | paste -sd ' ')
    if [ -n "$others" ]; then
        echo "another Orca of this user runs on this machine (process $others), and Orca refuses to start" \
            "beside it. The test keeps its own Orca apart in a PID namespace, which this user may not make:" \
            "${e2e_shared_pid_namespace:-}"
    else
        tail -n 20 "$e2e_workdir/orca.out"
    fi
}

# The major version of the Orca that speaks, whose wording differs between releases.
orca_major_version() {
    /usr/bin/python3 -c 'import orca.orca_platform as platform; print(platform.version.split(".")[0])'
}

# Orca's utterances in its debug log on standard input, one a line, in their
# quotes: without the voice Orca logs after each, a Python dict that nests once
# speech-dispatcher names voices.
utterances() { sed -n "s/^.*SPEECH OUTPUT: //p" | sed "s/' *{'.*}\$/'/"; }

# Marks the point from which the next expectation looks: the end of Orca's debug log so far.
mark_speech() { orca_log_mark=$(wc -l <"$orca_log"); }

orca_log_since_mark() { tail -n +"$((orca_log_mark + 1))" "$orca_log"; }

# Everything spoken since the mark, as one line.
spoken_since_mark() { orca_log_since_mark | utterances | tr '\n' ' '; }

# For a failure's message: what Orca received and did since the mark, one line
# each (events, keys, what it ignored and why, where it put focus), which
# window has the keyboard, and what the program wrote.
orca_handled_since_mark() {
    echo "Orca since the mark:"
    orca_log_since_mark |
        grep -E 'EVENT MANAGER: (Ignoring|Dequeued)|PROCESS .* vvvvv|not active|ZOMBIE|DEAD|QT: |ORCA: |ERROR' |
        sed 's/ *vvvvv *//g' | cut -c1-200 | tail -n 40
    echo "The keyboard focus is on the window: $(xdotool getwindowfocus getwindowname 2>&1)"
    echo "The program wrote: $(program_wrote)"
}

# Waits (up to 30 seconds: a busy machine starts a program slowly) until Orca
# has spoken text matching the extended regular expression since the mark;
# fails with what it did say otherwise.
expect_speech() {
    local pattern=$1 what=$2
    spoken_matches() { spoken_since_mark | grep -Eq -- "$pattern"; }
    eventually spoken_matches ||
        fail "$what: expected Orca to speak /$pattern/; it spoke: $(spoken_since_mark)
$(orca_handled_since_mark)"
}
