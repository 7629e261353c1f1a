# shellcheck shell=bash
# Sourced by the checks that run the game on an X server of their own (xvfb_smoke.sh,
# atspi_check.sh, windows_check.sh, deb_check.sh). Each defines fail() before calling these.

# start_xvfb <log> [WxH]: an Xvfb on a display it picks itself; sets XVFB_PID and exports DISPLAY.
# Returns once the server answers. -noreset: without it the server resets whenever its last client
# leaves, and a client that connects during the reset is turned away: a check's first probe
# leaving could cost the game or the window manager its display.
start_xvfb() {
    local number
    exec {XVFB_DISPLAY_FD}<> <(:)
    Xvfb -displayfd "$XVFB_DISPLAY_FD" -screen 0 "${2:-1024x768}x24" -nolisten tcp -noreset >"$1" 2>&1 &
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
