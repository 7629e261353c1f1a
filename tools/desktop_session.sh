# Sourced by the checks that play the game over AT-SPI on a server of their own (atspi_check.sh,
# wayland_smoke.sh): the program to check ($1, default build/src/rundfang) as BIN, a private
# session bus, a private runtime folder, and every process in PIDS ended when the check ends.
set -euo pipefail
cd "$(dirname "$0")/.."
BIN=$(realpath "${1:-build/src/rundfang}")
[ -x "$BIN" ] || { echo "no program at $BIN (build first, or name it)" >&2; exit 2; }

# Everything runs inside a private session bus, which ends with the check.
if [ -z "${RUNDFANG_OWN_BUS:-}" ]; then
    RUNDFANG_OWN_BUS=1 exec dbus-run-session -- "$0" "$BIN"
fi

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

# The game, answered Ja to the close question, ends by itself with status 0.
await_game_end() {   # await_game_end <pid>
    for _ in $(seq 50); do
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
