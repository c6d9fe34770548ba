#!/usr/bin/env bash
# Starts the built program on a virtual X server with a home of its own,
# checks the main window's title through the X server and, from the run's
# log, that start-up went through the plug-in loading, then saves a
# screenshot. The program is started as the README's run command starts it:
# no web engine switches, so run as root (as CI runs) it proves that the
# program starts for root.
#   xvfb_start.sh <bin folder> <screenshot.png>
set -euo pipefail

bin=$1
shot=$2
# Plug-ins that must have been linked onto their pages ("analogix",
# "expendix"); each linked plug-in leaves a record "plugin linked:" with its
# file.
required_plugins=(analogix expendix)

command -v Xvfb > /dev/null || { echo "Xvfb is missing: run scripts/install-deps.sh"; exit 1; }
command -v xprop > /dev/null || { echo "xprop is missing: run scripts/install-deps.sh"; exit 1; }

home=$(mktemp -d)
xvfb_pid=""
program_pid=""
cleanup() {
    local status=$?
    set +e
    if [ -n "$program_pid" ]; then
        kill "$program_pid" 2> /dev/null
        wait "$program_pid" 2> /dev/null
    fi
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2> /dev/null
        wait "$xvfb_pid" 2> /dev/null
    fi
    rm -rf "$home"
    exit "$status"
}
trap cleanup EXIT

# The server picks a free display and writes its number.
Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp 3> "$home/display" > "$home/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$home/display" ] && break
    sleep 0.1
done
[ -s "$home/display" ] || { echo "Xvfb did not start"; cat "$home/xvfb.log"; exit 1; }
export DISPLAY=":$(head -n1 "$home/display")"

mkdir -p "$home/run"
chmod 700 "$home/run"
(
    cd "$home"
    # Leaks are the unit tests' affair; this run is ended by a signal. The
    # web engine's switches are the user's, never the test's.
    unset QTWEBENGINE_DISABLE_SANDBOX QTWEBENGINE_CHROMIUM_FLAGS
    HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
        XDG_CACHE_HOME="$home/.cache" XDG_RUNTIME_DIR="$home/run" \
        LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8 QT_QPA_PLATFORM=xcb ASAN_OPTIONS=detect_leaks=0 \
        exec "$bin/Kelmora"
) > "$home/program.log" 2>&1 &
program_pid=$!

title_of_main_window() {
    local id
    for id in $(xwininfo -root -children 2> /dev/null | awk '/^ +0x/ { print $1 }'); do
        if xprop -id "$id" WM_CLASS 2> /dev/null | grep -q '"Kelmora"'; then
            xprop -id "$id" _NET_WM_NAME 2> /dev/null | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p'
        fi
    done
}

# The start window shows beside the main window; the main window is the one
# with the application's title.
title=""
for _ in $(seq 600); do
    title=$(title_of_main_window | grep -m1 -x "Кельмора" || true)
    [ -n "$title" ] && break
    kill -0 "$program_pid" 2> /dev/null || { echo "the program ended early"; cat "$home/program.log"; exit 1; }
    sleep 0.1
done
echo "window title: $title"
[ "$title" = "Кельмора" ] || { echo "expected the title Кельмора"; cat "$home/program.log"; exit 1; }

log="$home/.local/share/kelmora.ru/Kelmora/Kelmora.log"
# The window is shown at the end of the plug-in loading, which leaves one
# record per plug-in: linked, or the loader's error.
for record in Core KM Widgets; do
    grep -q "translation for $record loaded= true" "$log" || { echo "no translation record for $record"; cat "$log"; exit 1; }
done
outcomes=$(grep -cE "plugin linked:|pluginLoader error: " "$log" || true)
[ "$outcomes" -eq 2 ] || { echo "expected two plug-in records, found $outcomes"; cat "$log"; exit 1; }
for plugin in "${required_plugins[@]}"; do
    grep -q "plugin linked: .*lib$plugin.so" "$log" || { echo "$plugin was not linked"; cat "$log"; exit 1; }
done

# Let the window paint before the picture is taken; the program must still
# run then (started as root, the web engine would have ended it by now).
sleep 2
kill -0 "$program_pid" 2> /dev/null || { echo "the program ended after showing its window"; cat "$home/program.log"; exit 1; }
"$bin/kelmora_screengrab" "$shot"
echo "screenshot: $shot (run as user id $(id -u))"

# A normal start prints nothing. The line allowed is the environment's, not
# the program's: the shell's note when the pinned locale is not installed.
printed=$(grep -v -x -E '.*: warning: setlocale: .*' "$home/program.log" || true)
[ -z "$printed" ] || { echo "the program printed on a normal start:"; echo "$printed"; exit 1; }
