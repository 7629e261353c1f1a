# shellcheck shell=bash
# Sourced by the checks that start the game on a display of their own (xvfb_smoke.sh,
# windows_check.sh, deb_check.sh, and through desktop_session.sh atspi_check.sh and
# wayland_smoke.sh): a private session bus, an X server, a window manager, a window awaited and
# measured, a screenshot, a pixel read, and the game's end after Ja.
# shellcheck source=common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

# private_session <command>...: a desktop session has a session bus and a private runtime folder,
# and the game gets both, so that nothing depends on whatever bus the machine may or may not start
# on demand. The first call runs <command> (the check itself, again, with its arguments) inside a
# private session bus, which ends with it, and does not return; inside, the call exports a fresh
# XDG_RUNTIME_DIR, which the check removes when it ends.
private_session() {
    if [ -z "${RUNDFANG_OWN_BUS:-}" ]; then
        RUNDFANG_OWN_BUS=1 exec dbus-run-session -- "$@"
    fi
    XDG_RUNTIME_DIR=$(mktemp -d /tmp/rundfang-runtime.XXXXXX)
    export XDG_RUNTIME_DIR
}

# start_xvfb <log> [WxH]: an Xvfb on a display it picks itself; sets XVFB_PID and exports DISPLAY.
# Returns once the server answers. -noreset: without it the server resets whenever its last client
# leaves, and a client that connects during the reset is turned away: a check's first probe
# leaving could cost the game or the window manager its display.
start_xvfb() {
    local number
    exec {XVFB_DISPLAY_FD}<> <(:)
    Xvfb -displayfd "$XVFB_DISPLAY_FD" -screen 0 "${2:-1024x768}x24" -nolisten tcp -noreset >"$1" 2>&1 &
    # shellcheck disable=SC2034  # read by the caller
    XVFB_PID=$!
    read -r -t 10 -u "$XVFB_DISPLAY_FD" number || fail "Xvfb did not start (see $1)"
    exec {XVFB_DISPLAY_FD}>&-
    export DISPLAY=:$number
    for _ in $(seq 50); do
        xdpyinfo >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    fail "Xvfb did not answer on $DISPLAY (see $1)"
}

# start_openbox <log>: openbox on $DISPLAY; sets WM_PID and returns once it manages the screen.
start_openbox() {
    openbox --sm-disable >"$1" 2>&1 &
    WM_PID=$!
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        kill -0 "$WM_PID" 2>/dev/null || break
        sleep 0.1
    done
    fail "openbox did not start on $DISPLAY: $(cat "$1")"
}

# stop_pid <pid>: ends a process of ours and waits until it is gone, so that a server shutting down
# cannot remove the socket of the next one, which may get the same display number.
stop_pid() {
    [ -n "${1:-}" ] || return 0
    kill "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}

# window <title> [tenths]: the visible window whose title is exactly <title>, waiting for it up to
# that many tenths of a second (5 s by default); nothing when none showed.
window() {
    local id=
    for _ in $(seq "${2:-50}"); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1 || true)
        [ -n "$id" ] && break
        sleep 0.1
    done
    echo "$id"
}

# client <window>: sets CX, CY, CW, CH, the client area's absolute corner and size, as xwininfo
# has them: without the window manager's frame. All four are empty when the window has gone.
client() {
    # shellcheck disable=SC2034  # read by the caller
    CX='' CY='' CW='' CH=''
    eval "$(xwininfo -id "$1" | awk '/Absolute upper-left X/{print "CX="$4} /Absolute upper-left Y/{print "CY="$4}
                                     /^ *Width:/{print "CW="$2} /^ *Height:/{print "CH="$2}')"
}

# shot <name>: the whole screen as $OUT/<name>.png.
shot() {
    import -window root "$OUT/$1.png"
}

# pixel <png> <x> <y>: the colour of one pixel as rrggbb.
pixel() {
    convert "$1" -format "%[hex:p{$2,$3}]" info: | cut -c1-6 | tr 'A-F' 'a-f'
}

# await_game_end <pid> [tenths]: the game, answered Ja to the close question, ends by itself with
# status 0 within that many tenths of a second (5 s by default).
await_game_end() {
    for _ in $(seq "${2:-50}"); do
        kill -0 "$1" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$1" 2>/dev/null; then
        fail "the game did not end after Ja"
    fi
    local status=0
    wait "$1" || status=$?
    [ "$status" -eq 0 ] || fail "the game ended with status $status"
}
