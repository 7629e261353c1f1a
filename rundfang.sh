#!/usr/bin/env bash
# Sets up, builds, plays and tests Rundfang on Debian 12.
#   ./rundfang.sh play   installs what is missing, builds and starts the game
#   ./rundfang.sh test   installs what is missing, builds and runs every test,
#                        then again in a build with address and undefined-behaviour sanitizers
#   ./rundfang.sh web    builds the game for the browser where it is missing (the first time Qt
#                        for WebAssembly too, which takes long) and serves it on 127.0.0.1:8080
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(g++ cmake ninja-build qt6-base-dev qt6-l10n-tools qt6-translations-l10n desktop-file-utils appstream dpkg-dev
          fonts-liberation2 fonts-dejavu-core fonts-wine poppler-utils xvfb xauth xdotool imagemagick
          openbox x11-utils dbus at-spi2-core python3-pyatspi gir1.2-atspi-2.0 weston qt6-wayland
          cups printer-driver-cups-pdf)

# shellcheck source=tools/lib/install_missing.sh
source tools/lib/install_missing.sh

build() {   # build <dir> <target> [cmake options...]
    local dir=$1 target=$2; shift 2
    cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
    cmake --build "$dir" -j "$(nproc)" --target "$target"
}

run_tests() {   # run_tests <dir>
    (cd "$1" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)")
}

case "${1:-}" in
play)
    install_missing "${PACKAGES[@]}"
    build build-play rundfang -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
    exec ./build-play/src/rundfang
    ;;
test)
    install_missing "${PACKAGES[@]}"
    build build all -DCMAKE_BUILD_TYPE=RelWithDebInfo
    run_tests build
    build build-sanitize all -DCMAKE_BUILD_TYPE=Debug -DRUNDFANG_SANITIZE=ON
    run_tests build-sanitize
    ;;
web)
    # shellcheck source=tools/lib/web_env.sh
    source tools/lib/web_env.sh
    tools/web_build.sh packages qt game site
    exec /usr/bin/python3 tools/web_serve.py "$WEB_SITE" 8080
    ;;
*)
    echo "usage: $0 play|test|web" >&2
    exit 2
    ;;
esac
