#!/usr/bin/env bash
# The game as a screen reader meets it: on its own Xvfb server with a window manager (openbox, which
# gives the main window the keyboard as a desktop does), session bus and accessibility bus,
# tools/atspi_check.py finds the tool buttons, begins a puzzle, reads the board, moves the cursor
# and places a ball with the keys, shows the solution and closes the game, all through AT-SPI.
#   tools/atspi_check.sh [path/to/rundfang]
# Needs Xvfb, openbox, dbus (dbus-run-session), at-spi2-core and python3-pyatspi; what it read goes to
# standard output, the game's own output to $ATSPI_OUT (a fresh temporary folder by default).
# shellcheck source=lib/desktop_session.sh
source "$(dirname "$0")/lib/desktop_session.sh"

OUT=${ATSPI_OUT:-$(mktemp -d /tmp/rundfang-atspi.XXXXXX)}
mkdir -p "$OUT"

start_xvfb "$OUT/xvfb.log"
PIDS+=("$XVFB_PID")
# The window manager is up before the game, or nothing would give its window the keyboard.
start_openbox "$OUT/openbox.log"
PIDS+=("$WM_PID")
# The accessibility bus after the display: its registry synthesises the keys there.
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$OUT/at-spi.log" 2>&1 &
PIDS+=($!)

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$BIN" >"$OUT/app.log" 2>&1 &
APP=$!
PIDS+=("$APP")
/usr/bin/python3 tools/atspi_check.py x11 || fail "the check stopped; the game printed: $(tail -n 20 "$OUT/app.log")"

await_game_end "$APP"
echo "the game ended with status 0"
