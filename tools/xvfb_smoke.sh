#!/usr/bin/env bash
# Starts the built game on a bare X server as a new player would, plays a little and closes it.
#   tools/xvfb_smoke.sh [path/to/rundfang] [--update-docs]
# Screenshots land in $SMOKE_OUT (a fresh temporary folder by default): the splash, the empty board,
# a puzzle in progress. --update-docs copies the last one to docs/screenshot.png. The same program
# is then started with the offscreen platform, where it must come up and wait without a crash.
# Needs Xvfb, xdotool and ImageMagick (import, convert).
set -euo pipefail
cd "$(dirname "$0")/.."

BIN=build/src/rundfang
UPDATE_DOCS=0
for arg in "$@"; do
    case "$arg" in
    --update-docs) UPDATE_DOCS=1 ;;
    *) BIN=$arg ;;
    esac
done
[ -x "$BIN" ] || { echo "no program at $BIN (build first, or name it)" >&2; exit 2; }
# A sanitizer build may be smoke-tested too; the system's D-Bus library leaks a buffer at exit.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
OUT=${SMOKE_OUT:-$(mktemp -d /tmp/rundfang-smoke.XXXXXX)}
mkdir -p "$OUT"

DISPLAY_NUMBER=
SCREEN_W=1024
SCREEN_H=768
XVFB_PID=
APP_PID=

cleanup() {
    [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null || true
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The colour of one screen pixel as rrggbb.
pixel() {   # pixel <png> <x> <y>
    convert "$1" -format "%[hex:p{$2,$3}]" info: | cut -c1-6 | tr 'A-F' 'a-f'
}

# Whether a board cell (grid column, row) holds any pixel of the colour rrggbb.
cell_has() {    # cell_has <png> <client x> <client y> <col> <row> <rrggbb>
    convert "$1" -crop 27x27+$(($2 + 8 + $4 * 30 + 1))+$(($3 + 48 + $5 * 30 + 1)) +repage -format '%c' histogram:info: \
        | grep -qi "#$6"
}

shot() {    # shot <name>: the whole screen
    import -display "$DISPLAY_NUMBER" -window root "$OUT/$1.png"
}

# Xvfb picks a free display itself and tells its number.
exec {DISPLAY_FD}<> <(:)
Xvfb -displayfd "$DISPLAY_FD" -screen 0 ${SCREEN_W}x${SCREEN_H}x24 -nolisten tcp >"$OUT/xvfb.log" 2>&1 &
XVFB_PID=$!
read -r -t 10 -u "$DISPLAY_FD" number || fail "Xvfb did not start (see $OUT/xvfb.log)"
DISPLAY_NUMBER=:$number
export DISPLAY=$DISPLAY_NUMBER
for _ in $(seq 50); do
    xdotool getdisplaygeometry >/dev/null 2>&1 && break
    sleep 0.1
done
xdotool getdisplaygeometry >/dev/null 2>&1 || fail "Xvfb did not answer on $DISPLAY_NUMBER"

# 1. The splash shows first, in the middle of the screen.
QT_QPA_PLATFORM=xcb "$BIN" >"$OUT/app.log" 2>&1 &
APP_PID=$!
WID=
for _ in $(seq 50); do
    WID=$(xdotool search --onlyvisible --name '^Rundfang$' 2>/dev/null | head -1 || true)
    [ -n "$WID" ] && break
    sleep 0.1
done
[ -n "$WID" ] || fail "the main window did not appear"
sleep 0.5
shot 1-splash
# The splash picture's silver-grey, not the green main window, fills the screen's centre.
centre=$(pixel "$OUT/1-splash.png" $((SCREEN_W / 2)) $((SCREEN_H / 2 + 90)))
[ "$centre" != "008040" ] || fail "no splash over the main window (centre $centre)"
echo "splash: centre pixel #$centre"

# 2. After three seconds the splash has gone: the main window with an empty board of size 3.
sleep 3.2
shot 2-empty-board
eval "$(xdotool getwindowgeometry --shell "$WID")"     # X, Y, WIDTH, HEIGHT of the client area
echo "main window: ${WIDTH}x${HEIGHT} at $X,$Y"
[ "$WIDTH" -ge 640 ] && [ "$HEIGHT" -ge 480 ] || fail "main window smaller than 640 x 480"
[ "$(pixel "$OUT/2-empty-board.png" $((SCREEN_W / 2)) $((SCREEN_H / 2 + 90)))" = "008040" ] || fail "the splash is still up"
[ "$(pixel "$OUT/2-empty-board.png" $((X + 400)) $((Y + 300)))" = "008040" ] || fail "no green background"
# The board at (8, 48): inner cell (1, 1) white, target cell (0, 1) plain grey, the fifth column
# ends the board (size 3 is 5 x 5 cells of 30 pixels).
cell() { echo $(($1 + 8 + $3 * 30 + 14)) $(($2 + 48 + $4 * 30 + 14)); }
# shellcheck disable=SC2046
[ "$(pixel "$OUT/2-empty-board.png" $(cell "$X" "$Y" 1 1))" = "ffffff" ] || fail "inner cell not white"
# shellcheck disable=SC2046
[ "$(pixel "$OUT/2-empty-board.png" $(cell "$X" "$Y" 0 1))" = "808080" ] || fail "target cell not plain grey"
[ "$(pixel "$OUT/2-empty-board.png" $((X + 8 + 150 + 5)) $((Y + 48 + 60)))" = "008040" ] || fail "board wider than 150"

# 3. "Start opgave", a few balls and a check.
click() {   # click <client x> <client y>
    xdotool mousemove --sync $((X + $1)) $((Y + $2)) click 1
    sleep 0.3
}
click $((8 + 18)) $((2 + 18))                    # bbBegynd
click $((8 + 2 * 30 + 14)) $((48 + 30 + 14))     # cell (2, 1)
click $((8 + 3 * 30 + 14)) $((48 + 30 + 14))     # cell (3, 1)
click $((8 + 3 * 30 + 14)) $((48 + 2 * 30 + 14)) # cell (3, 2)
click $((8 + 1 * 30 + 14)) $((48 + 3 * 30 + 14)) # cell (1, 3)
click $((232 + 18)) $((2 + 18))                  # bbCheck
xdotool mousemove --sync $((X + 500)) $((Y + 300))
sleep 0.5
shot 3-puzzle
import -display "$DISPLAY_NUMBER" -window "$WID" "$OUT/screenshot.png"
# shellcheck disable=SC2046
ball=$(pixel "$OUT/3-puzzle.png" $(cell "$X" "$Y" 2 1))
[ "$ball" = "ff0000" ] || [ "$ball" = "800000" ] || fail "no red ball in cell (2, 1) (#$ball)"
cell_has "$OUT/3-puzzle.png" "$X" "$Y" 0 1 ffffff || fail "no row target shown"
cell_has "$OUT/2-empty-board.png" "$X" "$Y" 0 1 ffffff && fail "a target before the first puzzle"
# The first puzzle of size 3 has the row targets 2, 1, 2: the balls satisfy rows 1 and 2.
cell_has "$OUT/3-puzzle.png" "$X" "$Y" 4 1 ffff00 || fail "no check mark for row 1"
cell_has "$OUT/3-puzzle.png" "$X" "$Y" 4 3 ffff00 && fail "a check mark for row 3"
echo "puzzle in progress: $OUT/3-puzzle.png"

# 4. Closing asks "Ønsker du at lukke Rundfang?"; Enter answers Ja, the default, and the game ends.
click $((WIDTH - 44 + 18)) $((2 + 18))           # bbAfslut
sleep 0.7
shot 4-close-question
kill -0 "$APP_PID" 2>/dev/null || fail "the game ended without asking"
xdotool key Return
for _ in $(seq 50); do
    kill -0 "$APP_PID" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$APP_PID" 2>/dev/null; then
    fail "the game did not end after Ja"
fi
wait "$APP_PID" && status=0 || status=$?
APP_PID=
[ "$status" -eq 0 ] || fail "the game ended with status $status"
echo "closed after Ja, status 0"

if [ "$UPDATE_DOCS" -eq 1 ]; then
    mkdir -p docs
    cp "$OUT/screenshot.png" docs/screenshot.png
    echo "docs/screenshot.png updated"
fi

# 5. The offscreen platform: the game comes up, reaches its event loop and waits quietly.
kill "$XVFB_PID" 2>/dev/null || true
XVFB_PID=
QT_QPA_PLATFORM=offscreen "$BIN" >"$OUT/offscreen.log" 2>&1 &
APP_PID=$!
sleep 5
kill -0 "$APP_PID" 2>/dev/null || fail "offscreen: the game ended by itself (see $OUT/offscreen.log)"
state=$(awk '{print $3}' "/proc/$APP_PID/stat")
ticks1=$(awk '{print $14 + $15}' "/proc/$APP_PID/stat")
sleep 1
ticks2=$(awk '{print $14 + $15}' "/proc/$APP_PID/stat")
[ $((ticks2 - ticks1)) -lt 50 ] || fail "offscreen: the game is busy instead of waiting"
kill "$APP_PID"
wait "$APP_PID" 2>/dev/null || true
APP_PID=
echo "offscreen: up and waiting (state $state)"
echo "PASS: screenshots in $OUT"
