#!/usr/bin/env bash
# Starts the built game on a bare X server as a new player would: plays and solves a puzzle,
# designs one and solves it, changes the size, opens the help and closes the game.
#   tools/xvfb_smoke.sh [path/to/rundfang] [--update-docs]
# Screenshots land in $SMOKE_OUT (a fresh temporary folder by default): the splash, the empty board,
# a puzzle in progress. --update-docs copies the last one to docs/screenshot.png. Then, where openbox
# is installed, the game runs again under that window manager: every question shows an empty title,
# and the question, the settings, the name prompt, the statistics and About stand centred on the
# screen by their outer size, frame included, and Enter while the splash shows closes it and begins
# no puzzle behind it. Last, the same program is started with the offscreen platform, where it
# must come up and wait without a crash.
# Needs Xvfb, xdpyinfo, xdotool, ImageMagick (import, convert) and dbus (dbus-run-session), and for
# the second run openbox, xwininfo and xprop.
set -euo pipefail
SELF=$(realpath "$0")
cd "$(dirname "$0")/.."
# shellcheck source=lib/desktop_helpers.sh
source tools/lib/desktop_helpers.sh

BIN=build/src/rundfang
UPDATE_DOCS=0
for arg in "$@"; do
    case "$arg" in
    --update-docs) UPDATE_DOCS=1 ;;
    *) BIN=$arg ;;
    esac
done
[ -x "$BIN" ] || { echo "no program at $BIN (build first, or name it)" >&2; exit 2; }
private_session "$SELF" "$@"
# A sanitizer build may be smoke-tested too; the system's D-Bus library leaks a buffer at exit.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
OUT=${SMOKE_OUT:-$(mktemp -d /tmp/rundfang-smoke.XXXXXX)}
mkdir -p "$OUT"

SCREEN_W=1024
SCREEN_H=768
XVFB_PID=
APP_PID=

WM_PID=

cleanup() {
    [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null || true
    [ -n "$WM_PID" ] && kill "$WM_PID" 2>/dev/null || true
    stop_x
    rm -rf "$XDG_RUNTIME_DIR"
}

# A server ended is forgotten, so that the clean-up never signals a process id used again.
stop_x() {
    stop_pid "$XVFB_PID"
    XVFB_PID=
}
trap cleanup EXIT

# A failure shows what the game and the window manager printed.
on_fail() {
    local log
    for log in "$OUT"/app*.log "$OUT"/openbox.log; do
        [ -s "$log" ] && { echo "--- $log:"; tail -n 20 "$log"; }
    done
}

# Whether a board cell (grid column, row) holds any pixel of the colour rrggbb.
cell_has() {    # cell_has <png> <client x> <client y> <col> <row> <rrggbb>
    convert "$1" -crop 27x27+$(($2 + 8 + $4 * 30 + 1))+$(($3 + 48 + $5 * 30 + 1)) +repage -format '%c' histogram:info: \
        | grep -qi "#$6"
}

start_xvfb "$OUT/xvfb.log" ${SCREEN_W}x${SCREEN_H}

# 1. The splash shows first, in the middle of the screen.
QT_QPA_PLATFORM=xcb "$BIN" >"$OUT/app.log" 2>&1 &
APP_PID=$!
WID=$(window Rundfang)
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
import -window "$WID" "$OUT/screenshot.png"
# shellcheck disable=SC2046
ball=$(pixel "$OUT/3-puzzle.png" $(cell "$X" "$Y" 2 1))
[ "$ball" = "ff0000" ] || [ "$ball" = "800000" ] || fail "no red ball in cell (2, 1) (#$ball)"
cell_has "$OUT/3-puzzle.png" "$X" "$Y" 0 1 ffffff || fail "no row target shown"
cell_has "$OUT/2-empty-board.png" "$X" "$Y" 0 1 ffffff && fail "a target before the first puzzle"
# The first puzzle of size 3 has the row targets 2, 1, 2: the balls satisfy rows 1 and 2.
cell_has "$OUT/3-puzzle.png" "$X" "$Y" 4 1 ffff00 || fail "no check mark for row 1"
cell_has "$OUT/3-puzzle.png" "$X" "$Y" 4 3 ffff00 && fail "a check mark for row 3"
echo "puzzle in progress: $OUT/3-puzzle.png"

# 4. The solution shown beside the board, then the last ball and a check: the puzzle is solved
#    (its solution is FTT/FFT/TTF) and the balls turn green.
click $((272 + 18)) $((2 + 18))                  # bbVis
xdotool mousemove --sync $((X + 500)) $((Y + 300))
sleep 0.4
shot 4-solution-shown
solution_ball=$(pixel "$OUT/4-solution-shown.png" $((X + 8 + 150 + 20 + 30 + 14)) $((Y + 80 + 14)))
[ "$solution_ball" = "00ff00" ] || [ "$solution_ball" = "008000" ] || fail "no green ball in the solution (#$solution_ball)"
click $((8 + 2 * 30 + 14)) $((48 + 3 * 30 + 14)) # cell (2, 3): the press hides the solution
click $((232 + 18)) $((2 + 18))                  # bbCheck
xdotool mousemove --sync $((X + 500)) $((Y + 300))
sleep 0.4
shot 5-solved
[ "$(pixel "$OUT/5-solved.png" $((X + 8 + 150 + 20 + 30 + 14)) $((Y + 80 + 14)))" = "008040" ] || fail "the solution is still shown"
# shellcheck disable=SC2046
winner=$(pixel "$OUT/5-solved.png" $(cell "$X" "$Y" 2 1))
[ "$winner" = "00ff00" ] || [ "$winner" = "008000" ] || fail "no winner ball after solving (#$winner)"
echo "solved: $OUT/5-solved.png"

# 5. A design of two balls, handed over with "Løs opgaven" (centred under the board) and solved.
click $((88 + 18)) $((2 + 18))                   # bbLavOpgave: no puzzle in play, no question
click $((8 + 1 * 30 + 14)) $((48 + 1 * 30 + 14)) # cell (1, 1)
click $((8 + 2 * 30 + 14)) $((48 + 2 * 30 + 14)) # cell (2, 2)
sleep 0.3
shot 6-design
cell_has "$OUT/6-design.png" "$X" "$Y" 0 3 ffffff || fail "no 0 target shown while designing"
click $((8 + (150 - 105) / 2 + 52)) $((48 + 150 + 8 + 13))   # bbOK
click $((8 + 1 * 30 + 14)) $((48 + 1 * 30 + 14))
click $((8 + 2 * 30 + 14)) $((48 + 2 * 30 + 14))
click $((232 + 18)) $((2 + 18))                  # bbCheck
xdotool mousemove --sync $((X + 500)) $((Y + 300))
sleep 0.4
shot 7-design-solved
# shellcheck disable=SC2046
winner=$(pixel "$OUT/7-design-solved.png" $(cell "$X" "$Y" 2 2))
[ "$winner" = "00ff00" ] || [ "$winner" = "008000" ] || fail "the design was not solved (#$winner)"
echo "design solved: $OUT/7-design-solved.png"

# 6. The size changed to 5 in the settings: OK clears the board and it grows to 7 x 30 pixels.
click $((WIDTH - 176 + 18)) $((2 + 18))          # bbIndstil
sleep 0.7
SWID=$(xdotool search --onlyvisible --name '^Indstillinger$' | head -1 || true)
[ -n "$SWID" ] || fail "no settings dialog"
shot 8-settings
eval "$(xdotool getwindowgeometry --shell "$SWID" | sed 's/^/S_/')"
xdotool key ctrl+a
xdotool type 5
xdotool mousemove --sync $((S_X + 192 + 38)) $((S_Y + 36 + 11)) click 1    # OKBtn
sleep 0.5
shot 9-size-five
# shellcheck disable=SC2046
[ "$(pixel "$OUT/9-size-five.png" $(cell "$X" "$Y" 5 5))" = "ffffff" ] || fail "the board did not grow to size 5"
echo "size 5: $OUT/9-size-five.png"

# 7. The help popup's "Vejledning" opens the help text.
click $((WIDTH - 84 + 18)) $((2 + 18))           # bbHelp
sleep 0.4
shot 10-help-popup
xdotool mousemove --sync $((X + WIDTH - 84 + 36 - 2 + 30)) $((Y + 2 + 36 + 2 + 12)) click 1
sleep 1
HWID=$(xdotool search --onlyvisible --name 'Vejledning' | head -1 || true)
[ -n "$HWID" ] || fail "no help window"
shot 11-help
xdotool key Escape
sleep 0.5
! xdotool search --onlyvisible --name 'Vejledning' >/dev/null 2>&1 || fail "Escape did not close the help"
echo "help shown: $OUT/11-help.png"

# 8. Closing asks "Ønsker du at lukke Rundfang?"; Enter answers Ja, the default, and the game ends.
click $((WIDTH - 44 + 18)) $((2 + 18))           # bbAfslut
sleep 0.7
shot 12-close-question
kill -0 "$APP_PID" 2>/dev/null || fail "the game ended without asking"
xdotool key Return
await_game_end "$APP_PID"
APP_PID=
echo "closed after Ja, status 0"

if [ "$UPDATE_DOCS" -eq 1 ]; then
    mkdir -p docs
    cp "$OUT/screenshot.png" docs/screenshot.png
    echo "docs/screenshot.png updated"
fi

stop_x

# 9. Under a window manager. xdotool counts a reparented window's frame twice, so positions come
#    from xwininfo (the client's corner) and _NET_FRAME_EXTENTS (the frame around it).
if command -v openbox >/dev/null && command -v xwininfo >/dev/null && command -v xprop >/dev/null; then
    start_xvfb "$OUT/xvfb.log" ${SCREEN_W}x${SCREEN_H}
    start_openbox "$OUT/openbox.log"

    # The window that has the focus once a new one, none of those named, has appeared and taken it.
    new_window() {     # new_window <window>...
        local w=
        for _ in $(seq 50); do
            w=$(xdotool getactivewindow 2>/dev/null || true)
            if [ -n "$w" ] && ! [[ " $* " == *" $w "* ]] && xprop -id "$w" _NET_FRAME_EXTENTS 2>/dev/null | grep -q =; then
                break
            fi
            w=
            sleep 0.1
        done
        [ -n "$w" ] || fail "no new window besides $*"
        sleep 0.3      # the frame settles; a window that would still move has moved by now
        echo "$w"
    }
    title() { xprop -id "$1" _NET_WM_NAME | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p'; }
    # centred <window> <what>: the outer rectangle, frame included, stands in the middle of the screen.
    # Leaves the client's corner and size in CX, CY, CW, CH and the outer size in OW, OH.
    centred() {
        client "$1"
        local l r t b
        IFS=', ' read -r l r t b < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //')
        local ox=$((CX - l)) oy=$((CY - t))
        OW=$((CW + l + r)) OH=$((CH + t + b))
        local dx=$((ox - (SCREEN_W / 2 - OW / 2))) dy=$((oy - (SCREEN_H / 2 - OH / 2)))
        echo "$2: client ${CW}x${CH} at $CX,$CY, frame $l,$r,$t,$b, outer ${OW}x${OH} at $ox,$oy, off centre by $dx,$dy"
        [ "${dx#-}" -le 1 ] && [ "${dy#-}" -le 1 ] || fail "$2 is not centred by its outer size"
    }

    QT_QPA_PLATFORM=xcb "$BIN" >"$OUT/app-wm.log" 2>&1 &
    APP_PID=$!
    MAIN=$(window Rundfang)
    [ -n "$MAIN" ] || fail "window manager: the main window did not appear"
    SPLASH=
    for w in $(xdotool search --onlyvisible --class rundfang 2>/dev/null); do
        client "$w"
        [ "${CW}x${CH}" = 270x220 ] && SPLASH=$w && break
    done
    [ -n "$SPLASH" ] || fail "window manager: no splash"
    centred "$SPLASH" "splash"
    [ "${OW}x${OH}" = 270x220 ] || fail "the splash has a frame"
    # Enter while the splash shows, where the window manager has given the main window the focus:
    # it closes the splash and goes no further; on the main window it would begin a puzzle.
    echo "focus while the splash shows: $(xdotool getwindowfocus getwindowname 2>/dev/null || true)"
    xdotool key Return
    for _ in $(seq 20); do
        xwininfo -id "$SPLASH" 2>/dev/null | grep -q IsViewable || break
        sleep 0.1
    done
    xwininfo -id "$SPLASH" 2>/dev/null | grep -q IsViewable && fail "Enter did not close the splash"
    sleep 0.5
    xprop -id "$MAIN" _NET_WM_STATE | grep -q MAXIMIZED_HORZ || fail "the main window is not maximised"
    client "$MAIN"
    MX=$CX MY=$CY MW=$CW
    echo "window manager: main window ${CW}x${CH} at $CX,$CY, maximised"
    shot 12-wm-after-enter
    cell_has "$OUT/12-wm-after-enter.png" "$MX" "$MY" 0 1 ffffff && fail "Enter on the splash began a puzzle behind it"
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$MAIN" ] || fail "a window opened after Enter on the splash"
    echo "Enter on the splash: closed it, the board still empty"
    press() {   # press <client x> <client y> of the main window
        xdotool mousemove --sync $((MX + $1)) $((MY + $2)) click 1
    }

    press $((8 + 18)) 20                         # bbBegynd: a puzzle in play
    sleep 0.3
    press $((8 + 18)) 20                         # again: "Ny opgave?"
    Q=$(new_window "$MAIN")
    shot 13-wm-question
    [ -z "$(title "$Q" | tr -d ' ')" ] || fail "the question's title reads \"$(title "$Q")\""
    echo "question: _NET_WM_NAME \"$(title "$Q")\""
    centred "$Q" "question"
    xdotool key Escape                           # Nej: the puzzle goes on

    press $((MW - 176 + 18)) 20                  # bbIndstil: "Indstillinger?" first
    Q2=$(new_window "$MAIN")
    xdotool key Return
    S=$(new_window "$MAIN" "$Q2")
    [ "$(title "$S")" = "Indstillinger" ] || fail "no settings dialog (\"$(title "$S")\")"
    shot 14-wm-settings
    centred "$S" "settings"
    xdotool key Escape

    press $((MW - 216 + 18)) 20                  # bbPrint: the name prompt first
    P=$(new_window "$MAIN")
    [ "$(title "$P")" = "Skriv dit navn" ] || fail "no name prompt (\"$(title "$P")\")"
    centred "$P" "name prompt"
    xdotool key Escape                           # cancelled: nothing is printed

    press $((MW - 136 + 18)) 20                  # bbStatistik
    T=$(new_window "$MAIN")
    [ "$(title "$T")" = "Spil statistik" ] || fail "no statistics (\"$(title "$T")\")"
    shot 15-wm-statistics
    centred "$T" "statistics"
    client "$T"
    xdotool mousemove --sync $((CX + CW - 88 + 40)) $((CY + 2 + 16)) click 1    # Luk
    sleep 0.3

    press $((MW - 84 + 18)) 20                   # bbHelp, then "Om Rundfang" at the menu's end
    sleep 0.4
    xdotool key Up Return
    A=$(new_window "$MAIN")
    [ "$(title "$A")" = "Om Rundfang" ] || fail "no About box (\"$(title "$A")\")"
    centred "$A" "About"
    xdotool key Return
    sleep 0.3
    shot 16-wm-after-about

    # Restored from maximised (a double click on the title bar), the main window is 640 x 480 with
    # its frame, centred.
    xdotool mousemove --sync $((SCREEN_W / 2 + 100)) $((MY / 2)) click --repeat 2 --delay 80 1
    for _ in $(seq 30); do
        xprop -id "$MAIN" _NET_WM_STATE | grep -q MAXIMIZED || break
        sleep 0.1
    done
    sleep 0.5
    shot 17-wm-restored
    centred "$MAIN" "main window restored"
    [ "${OW}x${OH}" = 640x480 ] || fail "the restored main window is not 640 x 480 with its frame"
    MX=$CX MY=$CY MW=$CW

    press $((MW - 44 + 18)) 20                   # bbAfslut: "Ønsker du at lukke Rundfang?"
    C=$(new_window "$MAIN")
    shot 18-wm-close-question
    [ -z "$(title "$C" | tr -d ' ')" ] || fail "the close question's title reads \"$(title "$C")\""
    echo "close question: _NET_WM_NAME \"$(title "$C")\""
    centred "$C" "close question"
    xdotool key Return
    await_game_end "$APP_PID"
    APP_PID=
    [ -s "$OUT/app-wm.log" ] && fail "window manager: the game warned: $(cat "$OUT/app-wm.log")"
    echo "window manager: closed after Ja, status 0"
    stop_pid "$WM_PID"
    WM_PID=
    stop_x
else
    echo "SKIP: no openbox, xwininfo or xprop: the run under a window manager is left out"
fi

# 10. The offscreen platform: the game comes up, reaches its event loop and waits quietly.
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
