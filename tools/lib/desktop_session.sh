# shellcheck shell=bash
# Sourced by the checks that play the game over AT-SPI on a server of their own (atspi_check.sh,
# wayland_smoke.sh): the program to check ($1, default build/src/rundfang) as BIN, a private
# session bus and runtime folder, every process in PIDS ended when the check ends, and the
# helpers of desktop_helpers.sh. The working folder is the checkout's top.
set -euo pipefail
SELF=$(realpath "$0")        # before the cd: the check may be started from any folder
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
BIN=$(realpath "${1:-build/src/rundfang}")
[ -x "$BIN" ] || { echo "no program at $BIN (build first, or name it)" >&2; exit 2; }

# shellcheck source=desktop_helpers.sh
source tools/lib/desktop_helpers.sh
private_session "$SELF" "$BIN"

PIDS=()
cleanup() {
    for pid in "${PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
    # Gone before the next check starts a server of its own, perhaps on the same display number.
    for pid in "${PIDS[@]}"; do wait "$pid" 2>/dev/null || true; done
    rm -rf "$XDG_RUNTIME_DIR"
}
trap cleanup EXIT
