#!/usr/bin/env bash
# Builds the .deb, installs it with apt as root, and starts the installed game as a fresh user on
# a bare X server: the main window must appear and close after Ja. Removes the package again.
#   tools/deb_check.sh
# Needs root, Xvfb, xdpyinfo and xdotool; the machine's package sources must reach Debian's archive.
set -euo pipefail
cd "$(dirname "$0")/.."
[ "$(id -u)" -eq 0 ] || { echo "run as root" >&2; exit 2; }

BUILD=build-deb
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$BUILD" -j "$(nproc)"
(cd "$BUILD" && cpack >/dev/null)
DEB=$(ls "$BUILD"/rundfang_*.deb | head -1)
echo "package: $DEB"
dpkg-deb -I "$DEB" | grep -E '^ (Depends|Recommends):'

DEBIAN_FRONTEND=noninteractive apt-get install -y -q "./$DEB" >/dev/null
trap 'DEBIAN_FRONTEND=noninteractive apt-get remove -y -q rundfang >/dev/null; userdel -r rundfang-check 2>/dev/null || true' EXIT
command -v rundfang
ls /usr/share/applications/org.rundfang.Rundfang.desktop /usr/share/icons/hicolor/48x48/apps/rundfang.png

id rundfang-check >/dev/null 2>&1 || useradd -m rundfang-check
# shellcheck source=lib/desktop_helpers.sh
source tools/lib/desktop_helpers.sh
start_xvfb /tmp/rundfang-deb-check-xvfb.log
trap 'pkill -u rundfang-check -x rundfang || true; stop_pid "$XVFB_PID"; DEBIAN_FRONTEND=noninteractive apt-get remove -y -q rundfang >/dev/null; userdel -r rundfang-check 2>/dev/null || true' EXIT
chmod 777 /tmp/.X11-unix 2>/dev/null || true
su rundfang-check -c "DISPLAY=$DISPLAY rundfang" &
WID=$(window Rundfang 100)
[ -n "$WID" ] || fail "the installed game showed no window"
sleep 3.5
import -window root /tmp/rundfang-deb-check.png
eval "$(xdotool getwindowgeometry --shell "$WID")"
xdotool mousemove --sync $((X + WIDTH - 44 + 18)) $((Y + 20)) click 1    # "Luk Rundfang"
sleep 0.7
xdotool key Return                                                       # Ja
for _ in $(seq 50); do
    pgrep -u rundfang-check -x rundfang >/dev/null || break
    sleep 0.1
done
pgrep -u rundfang-check -x rundfang >/dev/null && fail "the installed game did not close after Ja"
echo "PASS: installed, started as a new user (screen in /tmp/rundfang-deb-check.png) and closed"
