#!/usr/bin/env bash
# Proves the Windows build on Windows' interfaces under Wine, after tools/windows_build.sh:
#   1. every test program under Wine on the offscreen platform (CTest through tools/wine_run.sh);
#   2. the zip unpacked into an empty folder and the game started from there in a fresh Wine
#      prefix, on Xvfb with a window manager: the splash, a puzzle begun, its solution shown, the
#      solved board checked, the size changed in the settings, the statistics, the help, and
#      closing through the question, with screenshots; then, on an English Windows, the English
#      name prompt and closing question;
#   3. a puzzle printed from the game to a CUPS PDF queue, which Wine offers as a Windows printer,
#      and the page's squares measured: 0.6 inch.
#   tools/windows_check.sh [stage...]    stages: tests game (default: both)
# Screenshots and pages land in $CHECK_OUT (a fresh temporary folder by default).
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
# shellcheck source=lib/windows_env.sh
source tools/lib/windows_env.sh
# shellcheck source=lib/desktop_helpers.sh
source tools/lib/desktop_helpers.sh
# shellcheck source=lib/cups.sh
source tools/lib/cups.sh
ZIP=$BUILD/rundfang-windows.zip
OUT=${CHECK_OUT:-$(mktemp -d /tmp/rundfang-windows-check.XXXXXX)}
mkdir -p "$OUT"

PACKAGES=(wine wine64 fonts-wine xvfb xauth openbox xdotool x11-utils imagemagick unzip python3
          "${CUPS_PACKAGES[@]}")

install_packages() { install_missing "${PACKAGES[@]}"; }

check_tests() {
    [ -f "$BUILD/CTestTestfile.cmake" ] || fail "no cross build in $BUILD (run tools/windows_build.sh)"
    "$ROOT/tools/windows_build.sh" test | tee "$OUT/ctest.log"
}

# --- the game on Xvfb with openbox ---------------------------------------------------------

XVFB_PID=
WM_PID=
GAME_PID=
cleanup() {
    [ -n "$GAME_PID" ] && kill "$GAME_PID" 2>/dev/null || true
    [ -n "${WINEPREFIX:-}" ] && wineserver -k 2>/dev/null || true
    [ -n "$WM_PID" ] && kill "$WM_PID" 2>/dev/null || true
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
    stop_cups
}
trap cleanup EXIT
# What the screen showed and what the game wrote when a step failed.
on_fail() {
    [ -n "$XVFB_PID" ] && shot failed && echo "screen: $OUT/failed.png"
    [ -f "$OUT/game.log" ] && tail -n 20 "$OUT/game.log"
}

start_desktop() {
    start_xvfb "$OUT/xvfb.log"
    start_openbox "$OUT/openbox.log"
}

click() { xdotool mousemove --sync $((X + $1)) $((Y + $2)) click 1; sleep 0.5; }
away() { xdotool mousemove --sync $((X + 600)) $((Y + 400)); sleep 0.5; }
cell() { echo $((X + 8 + $1 * 30 + 14)) $((Y + 48 + $2 * 30 + 14)); }
green_or_red() { case "$1" in 00ff00 | 008000 | ff0000 | 800000) return 0 ;; esac; return 1; }

# Windows has Arial and Courier New; Wine stands in the metric-compatible Liberation fonts for them,
# as the game's Debian package does through fontconfig.
windows_fonts() {
    local key='HKCU\Software\Wine\Fonts\Replacements'
    wine reg add "$key" /v Arial /d 'Liberation Sans' /f >/dev/null 2>&1
    wine reg add "$key" /v 'Courier New' /d 'Liberation Mono' /f >/dev/null 2>&1
}

check_game() {
    [ -f "$ZIP" ] || fail "no $ZIP (run tools/windows_build.sh)"
    start_cups
    mkdir -p "$HOME/PDF"
    rm -f "$HOME"/PDF/*.pdf
    start_desktop

    say "unpacking the zip into an empty folder and starting rundfang.exe from there"
    local folder=$OUT/unpacked
    rm -rf "$folder"
    mkdir -p "$folder"
    (cd "$folder" && unzip -q "$ZIP")
    # A fresh Windows: its own prefix, nothing on the DLL path but the program's own folder.
    unset WINEDEBUG WINEDLLOVERRIDES WINEPATH QT_PLUGIN_PATH QT_QPA_PLATFORM LC_ALL LC_MESSAGES LANGUAGE
    wine_prefix "$OUT/wineprefix"
    windows_fonts
    wineserver -w
    # A Danish Windows: Wine takes its user and interface language from LANG, and the game speaks
    # English on an English one (Wine's choice for the C locale).
    (cd "$folder/rundfang-windows" && LANG=da_DK.UTF-8 exec wine rundfang.exe) >"$OUT/game.log" 2>&1 &
    GAME_PID=$!

    # 1. The splash first, then the maximised main window with an empty board of size 3. Both
    #    carry the program's name on Windows, so the main window is the larger one.
    [ -n "$(window Rundfang 300)" ] || fail "no window appeared (see $OUT/game.log)"
    sleep 1
    shot 01-splash
    local centre
    centre=$(pixel "$OUT/01-splash.png" 512 474)
    [ "$centre" != "008040" ] || fail "no splash over the main window"
    sleep 3.5
    shot 02-empty-board
    local main='' candidate
    for candidate in $(xdotool search --onlyvisible --name '^Rundfang$'); do
        client "$candidate"
        [ "$CW" -ge 640 ] && main=$candidate
    done
    [ -n "$main" ] || fail "no main window of at least 640 pixels"
    client "$main"
    X=$CX Y=$CY WIDTH=$CW HEIGHT=$CH
    echo "main window: ${WIDTH}x${HEIGHT} at $X,$Y"
    [ "$WIDTH" -ge 640 ] && [ "$HEIGHT" -ge 480 ] || fail "main window smaller than 640 x 480"
    # shellcheck disable=SC2046
    [ "$(pixel "$OUT/02-empty-board.png" $(cell 1 1))" = ffffff ] || fail "no empty board"

    # 2. A puzzle begun, its solution shown, the solution played in and checked: winner balls.
    click 26 20                                      # bbBegynd
    click 290 20                                     # bbVis
    away
    shot 03-solution-shown
    local solution_ball
    solution_ball=$(pixel "$OUT/03-solution-shown.png" $((X + 8 + 150 + 20 + 30 + 14)) $((Y + 80 + 14)))
    green_or_red "$solution_ball" || fail "no ball in the solution (#$solution_ball)"
    # The first size-3 puzzle's solution is FTT/FFT/TTF.
    for c in "2 1" "3 1" "3 2" "1 3" "2 3"; do
        # shellcheck disable=SC2086
        set -- $c
        click $((8 + $1 * 30 + 14)) $((48 + $2 * 30 + 14))
    done
    click 250 20                                     # bbCheck
    away
    shot 04-solved
    local winner
    # shellcheck disable=SC2046
    winner=$(pixel "$OUT/04-solved.png" $(cell 2 1))
    [ "$winner" = 00ff00 ] || [ "$winner" = 008000 ] || fail "no winner ball after solving (#$winner)"

    # 3. A new puzzle printed to the default printer, the CUPS queue.
    click 26 20                                      # bbBegynd
    click $((WIDTH - 216 + 18)) 20                   # bbPrint
    local prompt
    prompt=$(window 'Skriv dit navn' 50)
    [ -n "$prompt" ] || fail "no name prompt"
    xdotool type --delay 50 'Ea'
    shot 05-name-prompt
    xdotool key Return
    sleep 2
    shot 06-printed
    [ -z "$(window 'Skriv dit navn' 1)" ] || fail "the name prompt is still open"
    # Every dialog opens in the middle of the screen: green there means none is left open.
    [ "$(pixel "$OUT/06-printed.png" 512 384)" = 008040 ] || fail "a window left open after printing (see $OUT/06-printed.png)"

    # 4. The settings, after the question that a puzzle in play asks (a blank title bar) answered
    #    Ja: the printer setup opened and closed, then the size changed to 5.
    click $((WIDTH - 176 + 18)) 20                   # bbIndstil
    shot 07-settings-question
    [ "$(pixel "$OUT/07-settings-question.png" 512 384)" != 008040 ] || fail "no question before the settings"
    xdotool key Return
    local settings
    settings=$(window Indstillinger 50)
    [ -n "$settings" ] || { shot 07-no-settings-dialog; fail "no settings dialog"; }
    shot 07-settings-dialog
    local sx sy
    client "$settings"
    sx=$CX sy=$CY
    # The page "Printer": its button opens Windows' own print dialog; Escape closes it unchanged.
    local before after
    before=$(xdotool search --onlyvisible --name '.' 2>/dev/null | wc -l)
    xdotool mousemove --sync $((sx + 68)) $((sy + 12)) click 1                  # tab "Printer"
    sleep 0.5
    xdotool mousemove --sync $((sx + 70)) $((sy + 57)) click 1                  # bbPrinterSetup
    sleep 2
    after=$(xdotool search --onlyvisible --name '.' 2>/dev/null | wc -l)
    shot 07-printer-setup
    [ "$after" -gt "$before" ] || fail "no print dialog (see $OUT/07-printer-setup.png)"
    xdotool key Escape
    sleep 1
    [ -n "$(window Indstillinger 10)" ] || fail "the settings closed with the print dialog"
    xdotool mousemove --sync $((sx + 20)) $((sy + 12)) click 1                  # tab "Net"
    sleep 0.5
    xdotool mousemove --sync $((sx + 95)) $((sy + 47)) click 1                  # sesize
    xdotool key ctrl+a
    xdotool type 5
    xdotool mousemove --sync $((sx + 192 + 38)) $((sy + 36 + 11)) click 1    # OKBtn
    sleep 0.7
    shot 08-size-five
    # shellcheck disable=SC2046
    [ "$(pixel "$OUT/08-size-five.png" $(cell 5 5))" = ffffff ] || fail "the board did not grow to size 5"

    # 5. The statistics window, closed by Luk.
    click $((WIDTH - 136 + 18)) 20                   # bbStatistik
    local stats
    stats=$(window 'Spil statistik' 50)
    [ -n "$stats" ] || fail "no statistics window"
    shot 09-statistics
    client "$stats"
    sx=$CX sy=$CY
    xdotool mousemove --sync $((sx + 377 + 40)) $((sy + 2 + 16)) click 1       # bbClose
    sleep 0.5
    [ -z "$(window 'Spil statistik' 1)" ] || fail "Luk did not close the statistics"

    # 6. The help through the question-mark button's "Vejledning".
    click $((WIDTH - 84 + 18)) 20                    # bbHelp
    shot 10-help-popup
    # The popup opens under the button, kept inside the screen: its first item "Vejledning".
    click $((WIDTH - 64)) $((2 + 36 + 2 + 12))
    sleep 1
    local help
    help=$(xdotool search --onlyvisible --name 'Vejledning' 2>/dev/null | head -1 || true)
    [ -n "$help" ] || fail "no help window"
    shot 11-help
    xdotool key Escape
    sleep 0.5

    # 7. Closing asks first; Enter answers Ja and the game ends.
    click $((WIDTH - 44 + 18)) 20                    # bbAfslut
    sleep 0.5
    shot 12-close-question
    kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended without asking"
    xdotool key Return
    await_game_end "$GAME_PID" 100
    GAME_PID=
    echo "closed after Ja, status 0"

    check_printed_page
    check_english
}

# 8. On an English Windows the game speaks English: the print button's prompt is "Enter your
#    name". Escape cancels it, and closing still asks first.
check_english() {
    say "starting rundfang.exe again on an English Windows"
    (cd "$OUT/unpacked/rundfang-windows" && LANG=en_US.UTF-8 exec wine rundfang.exe) >"$OUT/game-en.log" 2>&1 &
    GAME_PID=$!
    [ -n "$(window Rundfang 300)" ] || fail "no window appeared (see $OUT/game-en.log)"
    sleep 4.5                                        # past the splash
    click 26 20                                      # bbBegynd
    click $((WIDTH - 216 + 18)) 20                   # bbPrint
    [ -n "$(window 'Enter your name' 50)" ] || fail "no English name prompt"
    shot 13-english-name-prompt
    xdotool key Escape
    sleep 0.5
    [ -z "$(window 'Enter your name' 1)" ] || fail "Escape did not cancel the name prompt"
    click $((WIDTH - 44 + 18)) 20                    # bbAfslut
    sleep 0.5
    shot 14-english-close-question
    kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended without asking"
    xdotool key Return
    await_game_end "$GAME_PID" 100
    GAME_PID=
    echo "English: the name prompt and the closing question, status 0"
}

# The printed puzzle: the queue's PDF kept with a small picture of it to look at, the board's
# squares measured along the grid lines.
check_printed_page() {
    local pdf=
    for _ in $(seq 120); do
        pdf=$(find "$HOME/PDF" -name '*.pdf' | head -1)
        [ -n "$pdf" ] && [ -z "$(lpstat -o 2>/dev/null)" ] && break
        sleep 1
    done
    [ -n "$pdf" ] || fail "nothing reached the print queue"
    say "printers Wine saw: $(wine reg query 'HKLM\System\CurrentControlSet\Control\Print\Printers' 2>/dev/null | tr -d '\r' | sed -n 's/.*\\Printers\\//p' | tr '\n' ' ')"
    cp "$pdf" "$OUT/printed-puzzle.pdf"
    pdfinfo "$OUT/printed-puzzle.pdf" | grep -E '^(Title|Page size|Pages):'
    pdftoppm -r 75 -png "$OUT/printed-puzzle.pdf" "$OUT/printed-puzzle-small" 2>/dev/null
    python3 "$ROOT/tools/measure_squares.py" "$OUT/printed-puzzle.pdf"
}

case_stage() {
    case "$1" in
    tests) check_tests ;;
    game) check_game ;;
    *) fail "unknown stage $1" ;;
    esac
}

install_packages
run_stages "tests game" "$@"
echo "PASS: screenshots and pages in $OUT"
