#!/usr/bin/env bash
# The game as a screen reader meets it: on its own Xvfb server with a window manager (openbox, which
# gives the main window the keyboard as a desktop does), session bus and accessibility bus,
# tools/atspi_check.py finds the tool buttons, begins a puzzle, reads the board, moves the cursor
# and places a ball with the keys, shows the solution and closes the game, all through AT-SPI.
#   tools/atspi_check.sh [path/to/rundfang]
# Needs Xvfb, openbox, dbus (dbus-run-session), at-spi2-core and python3-pyatspi; what it read goes to
# standard output, the game's own output to $ATSPI_OUT (a fresh temporary folder by default).
set -euo pipefail
cd "$(dirname "$0")/.."
BIN=$(realpath "${1:-build/src/rundfang}")
[ -x "$BIN" ] || { echo "no program at $BIN (build first, or name it)" >&2; exit 2; }

# Everything runs inside a private session bus, which ends with this script.
if [ -z "${RUNDFANG_OWN_BUS:-}" ]; then
    RUNDFANG_OWN_BUS=1 exec dbus-run-session -- "$0" "$BIN"
fi

OUT=${ATSPI_OUT:-$(mktemp -d /tmp/rundfang-atspi.XXXXXX)}
mkdir -p "$OUT"
XDG_RUNTIME_DIR=$(mktemp -d /tmp/rundfang-runtime.XXXXXX)
export XDG_RUNTIME_DIR
PIDS=()
cleanup() {
    for pid in "${PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
    # Gone before the next check starts a server of its own, perhaps on the same display number.
    for pid in "${PIDS[@]}"; do wait "$pid" 2>/dev/null || true; done
    rm -rf "$XDG_RUNTIME_DIR"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

exec {DISPLAY_FD}<> <(:)
Xvfb -displayfd "$DISPLAY_FD" -screen 0 1024x768x24 -nolisten tcp >"$OUT/xvfb.log" 2>&1 &
PIDS+=($!)
read -r -t 10 -u "$DISPLAY_FD" number || fail "Xvfb did not start (see $OUT/xvfb.log)"
export DISPLAY=:$number
openbox --sm-disable >"$OUT/openbox.log" 2>&1 &
PIDS+=($!)
# The accessibility bus after the display: its registry synthesises the keys there.
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$OUT/at-spi.log" 2>&1 &
PIDS+=($!)

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$BIN" >"$OUT/app.log" 2>&1 &
APP=$!
PIDS+=($APP)
/usr/bin/python3 tools/atspi_check.py x11 || fail "the check stopped (game output in $OUT/app.log)"

for _ in $(seq 50); do
    kill -0 "$APP" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$APP" 2>/dev/null && fail "the game did not end after Ja"
wait "$APP" && status=0 || status=$?
[ "$status" -eq 0 ] || fail "the game ended with status $status"
echo "the game ended with status 0"
