#!/usr/bin/env bash
# Cross-builds Rundfang for 64-bit Windows on Debian 12 and packs the folder a player unpacks.
#
#   tools/windows_build.sh [stage...]     stages: packages qt game test package (default: all, in order)
#
# qtbase for MinGW-w64 is built from Debian's own qt6-base source (the host Qt's version, whose
# moc, rcc and uic serve as host tools) into a cache outside the repository, so it is built once:
#   RUNDFANG_WINDOWS_CACHE   the cache (default ~/.cache/rundfang-windows)
#   RUNDFANG_WINDOWS_BUILD   the game's build folder (default build-windows)
# Results: <build>/rundfang-windows/ and <build>/rundfang-windows.zip.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD

CACHE=${RUNDFANG_WINDOWS_CACHE:-$HOME/.cache/rundfang-windows}
BUILD=${RUNDFANG_WINDOWS_BUILD:-$ROOT/build-windows}
QT_VERSION=6.4.2
QT_PREFIX=$CACHE/qt-$QT_VERSION-mingw64
TRIPLE=x86_64-w64-mingw32
TOOLCHAIN=$ROOT/cmake/mingw-w64-x86_64.cmake
JOBS=$(nproc)

PACKAGES=(g++ cmake ninja-build dpkg-dev qt6-base-dev qt6-base-dev-tools qt6-translations-l10n
          g++-mingw-w64-x86-64-posix mingw-w64-tools binutils-mingw-w64-x86-64
          wine wine64 fonts-wine zip unzip)

SUDO=()
[ "$(id -u)" -eq 0 ] || SUDO=(sudo)

say() { printf '== %s\n' "$*"; }

install_packages() {
    local missing=()
    for p in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    say "installing ${missing[*]}"
    "${SUDO[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${SUDO[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# apt-get source needs deb-src entries. They are derived from the machine's own deb entries
# (same URIs, suites and signing keys), so no address is written here.
ensure_deb_src() {
    if apt-get indextargets 2>/dev/null | grep -q '^Identifier: Sources$'; then
        return 0
    fi
    local list=/etc/apt/sources.list.d/rundfang-deb-src.sources
    say "adding deb-src entries derived from the existing apt sources to $list"
    local tmp
    tmp=$(mktemp)
    # deb822 files: every stanza of type deb again as deb-src.
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -e "$f" ] && [ "$f" != "$list" ] || continue
        awk 'BEGIN { RS=""; ORS="\n\n" }
             /(^|\n)Types:[^\n]*(^|[ \t])deb([ \t]|\n|$)/ {
                 sub(/(^|\n)Types:[^\n]*/, "\nTypes: deb-src"); sub(/^\n/, ""); print }' "$f" >>"$tmp"
    done
    # one-line files: every "deb" line again as "deb-src".
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -e "$f" ] || continue
        awk '$1 == "deb" { $1 = "deb-src"; print }' "$f" >>"$tmp.list"
    done
    if [ -s "$tmp" ]; then
        "${SUDO[@]}" install -m 644 "$tmp" "$list"
    fi
    if [ -s "$tmp.list" ]; then
        "${SUDO[@]}" install -m 644 "$tmp.list" /etc/apt/sources.list.d/rundfang-deb-src.list
    fi
    rm -f "$tmp" "$tmp.list"
    "${SUDO[@]}" apt-get update -q
}

build_qt() {
    if [ -f "$QT_PREFIX/lib/cmake/Qt6Widgets/Qt6WidgetsConfig.cmake" ]; then
        say "Qt $QT_VERSION for Windows is cached in $QT_PREFIX"
        return 0
    fi
    local host_version
    host_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
    case "$host_version" in
    "$QT_VERSION"*) ;;
    *) echo "the host Qt is $host_version, the cross build needs $QT_VERSION" >&2; exit 1 ;;
    esac

    ensure_deb_src
    mkdir -p "$CACHE/src"
    local src
    src=$(find "$CACHE/src" -maxdepth 1 -type d -name "qt6-base-$QT_VERSION*" | head -n 1)
    if [ -z "$src" ]; then
        say "fetching Debian's qt6-base $host_version source"
        # apt drops privileges to _apt for downloads; a folder it may write to avoids a warning.
        (cd "$CACHE/src" && apt-get source -q "qt6-base=$host_version")
        src=$(find "$CACHE/src" -maxdepth 1 -type d -name "qt6-base-$QT_VERSION*" | head -n 1)
    fi

    say "configuring qtbase for $TRIPLE in $CACHE/qt-build"
    # Only Core, Gui, Widgets, PrintSupport and Test with the windows, offscreen and minimal
    # platform plugins; the third-party libraries come from the source itself.
    # Debian's source has dropped the tablet SDK headers, so tablet events are off.
    cmake -S "$src" -B "$CACHE/qt-build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" \
        -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$QT_PREFIX" \
        -DQT_HOST_PATH=/usr \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
        -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF \
        -DFEATURE_opengl=OFF -DFEATURE_network=OFF -DFEATURE_vulkan=OFF \
        -DFEATURE_tabletevent=OFF \
        -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF \
        -DFEATURE_system_libpng=OFF -DFEATURE_system_jpeg=OFF -DFEATURE_system_doubleconversion=OFF \
        -DFEATURE_system_freetype=OFF -DFEATURE_system_textmarkdownreader=OFF \
        -DFEATURE_system_sqlite=OFF >"$CACHE/qt-configure.log"
    say "building qtbase (about an hour on two cores; log in $CACHE/qt-build.log)"
    cmake --build "$CACHE/qt-build" --parallel "$JOBS" >"$CACHE/qt-build.log" 2>&1 ||
        { tail -n 40 "$CACHE/qt-build.log" >&2; exit 1; }
    cmake --install "$CACHE/qt-build" >"$CACHE/qt-install.log"
}

case_stage() {
    case "$1" in
    packages) install_packages ;;
    qt) build_qt ;;
    *) echo "unknown stage $1" >&2; exit 2 ;;
    esac
}

STAGES=("$@")
[ ${#STAGES[@]} -gt 0 ] || STAGES=(packages qt game test package)
for stage in "${STAGES[@]}"; do
    start=$SECONDS
    case_stage "$stage"
    say "$stage done in $((SECONDS - start)) s"
done
