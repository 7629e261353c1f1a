#!/usr/bin/env bash
# The game on Wayland, natively: on a headless Weston compositor it starts, the splash closes by
# its timer, a puzzle is begun, its board read and its solution shown, and the game ends through
# the close question. A headless compositor has no keyboard or mouse, so the game is driven over
# AT-SPI (tools/atspi_check.py wayland). The game must say nothing on the way: no warning at all.
#   tools/wayland_smoke.sh [path/to/rundfang]
# Needs weston, qt6-wayland, dbus (dbus-run-session), at-spi2-core and python3-pyatspi; the game's
# output goes to $WAYLAND_OUT (a fresh temporary folder by default).
# shellcheck source=lib/desktop_session.sh
source "$(dirname "$0")/lib/desktop_session.sh"

OUT=${WAYLAND_OUT:-$(mktemp -d /tmp/rundfang-wayland.XXXXXX)}
mkdir -p "$OUT"

# No X server here: Qt must not fall back to one.
unset DISPLAY
SOCKET=rundfang-$$
weston --backend=headless-backend.so --socket="$SOCKET" --idle-time=0 >"$OUT/weston.log" 2>&1 &
PIDS+=($!)
for _ in $(seq 100); do
    [ -S "$XDG_RUNTIME_DIR/$SOCKET" ] && break
    sleep 0.1
done
[ -S "$XDG_RUNTIME_DIR/$SOCKET" ] || fail "weston did not start (see $OUT/weston.log)"
echo "weston: headless, socket $SOCKET"

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$OUT/at-spi.log" 2>&1 &
PIDS+=($!)

WAYLAND_DISPLAY=$SOCKET QT_QPA_PLATFORM=wayland QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$BIN" >"$OUT/app.log" 2>&1 &
APP=$!
PIDS+=("$APP")
/usr/bin/python3 tools/atspi_check.py wayland || fail "the check stopped; the game printed: $(tail -n 20 "$OUT/app.log")"

await_game_end "$APP"
if [ -s "$OUT/app.log" ]; then
    cat "$OUT/app.log" >&2
    fail "the game printed warnings on Wayland"
fi
echo "PASS: played on Wayland and ended with status 0, nothing printed"
