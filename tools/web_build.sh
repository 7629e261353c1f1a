#!/usr/bin/env bash
# Builds Rundfang for the browser (WebAssembly) on Debian 12 and assembles the page.
#
#   tools/web_build.sh [stage...]     stages: packages qt game test site (default: all, in order)
#
# qtbase for WebAssembly is built from Debian's own qt6-base source (the host Qt's version, whose
# moc, rcc and uic serve as host tools) with Debian's emscripten into a cache outside the
# repository, so it is built once (the folders: tools/lib/web_env.sh).
# Result: <build>/rundfang-web/, a folder any static web host can serve.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
# shellcheck source=lib/common.sh
source tools/lib/common.sh
# shellcheck source=lib/install_missing.sh
source tools/lib/install_missing.sh
# shellcheck source=lib/qt_source.sh
source tools/lib/qt_source.sh
# shellcheck source=lib/web_env.sh
source tools/lib/web_env.sh

JOBS=${RUNDFANG_WEB_JOBS:-$(nproc)}
TOOLCHAIN=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake
HOST_TOOLS=(-DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake)

PACKAGES=(cmake ninja-build dpkg-dev qt6-base-dev qt6-base-dev-tools qt6-translations-l10n qt6-l10n-tools emscripten
          nodejs fonts-liberation2 fonts-dejavu-core python3-fonttools brotli gzip patch)

build_qt() {
    if [ -f "$WEB_QT_PREFIX/lib/cmake/Qt6Widgets/Qt6WidgetsConfig.cmake" ]; then
        say "Qt $WEB_QT_VERSION for WebAssembly is cached in $WEB_QT_PREFIX"
        return 0
    fi
    local src patched=$WEB_CACHE/src-$WEB_QT_HASH patch
    src=$(fetch_qt_source "$WEB_CACHE" "$WEB_QT_VERSION")
    if [ ! -f "$patched/.patched" ]; then
        say "patching a copy of Debian's source in $patched"
        rm -rf "$patched"
        cp -a "$src" "$patched"
        for patch in "${WEB_QT_PATCHES[@]}"; do
            patch -d "$patched" -p1 -s <"$patch" || fail "$patch does not apply to $src"
        done
        touch "$patched/.patched"
    fi
    web_emsdk
    say "configuring qtbase for WebAssembly in $WEB_QT_BUILD"
    rm -rf "$WEB_QT_BUILD"
    cmake -S "$patched" -B "$WEB_QT_BUILD" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" "${HOST_TOOLS[@]}" \
        -DCMAKE_INSTALL_PREFIX="$WEB_QT_PREFIX" \
        "${WEB_QT_OPTIONS[@]}" >"$WEB_QT_BUILD.configure.log" 2>&1 ||
        { tail -n 40 "$WEB_QT_BUILD.configure.log" >&2; fail "qtbase could not be configured"; }
    say "building qtbase (15 to 25 minutes on 15 cores; log in $WEB_QT_BUILD.log)"
    cmake --build "$WEB_QT_BUILD" --parallel "$JOBS" >"$WEB_QT_BUILD.log" 2>&1 ||
        { tail -n 40 "$WEB_QT_BUILD.log" >&2; fail "qtbase did not build"; }
    cmake --install "$WEB_QT_BUILD" >"$WEB_QT_BUILD.install.log"
}

# What the page carries besides the program: the metric twins of Arial and Courier New, trimmed
# to the Latin, Greek and Cyrillic letters and the signs a player's name or the game's texts use,
# Qt's own DejaVu Sans (MS Sans Serif's stand-in, with the check mark), trimmed to those letters,
# the punctuation and the check marks, and Qt's own Danish texts.
web_files() {
    local dir=$WEB_BUILD/webfiles src
    mkdir -p "$dir"
    local keep=U+0020-007E,U+00A0-024F,U+0370-03FF,U+0400-04FF,U+2010-2027,U+2030-203A,U+20AC,U+2122,U+2190-2193,U+2212
    local signs=$keep,U+2000-206F,U+2713-2714,U+FFFD
    local font
    for font in LiberationSans-Regular LiberationSans-Bold LiberationMono-Regular; do
        [ "$dir/$font.ttf" -nt "/usr/share/fonts/truetype/liberation2/$font.ttf" ] && continue
        /usr/bin/python3 -m fontTools.subset "/usr/share/fonts/truetype/liberation2/$font.ttf" \
            --unicodes="$keep" --layout-features='*' --name-IDs='*' --notdef-outline \
            --output-file="$dir/$font.ttf"
    done
    # Qt's copy, not Debian's (another release, hinted otherwise): the pixels stay Qt's.
    src=$(fetch_qt_source "$WEB_CACHE" "$WEB_QT_VERSION")/src/3rdparty/wasm
    if [ ! "$dir/DejaVuSans.ttf" -nt "$src/DejaVuSans.ttf" ] || [ "$(cat "$dir/DejaVuSans.letters" 2>/dev/null)" != "$signs" ]; then
        /usr/bin/python3 -m fontTools.subset "$src/DejaVuSans.ttf" --unicodes="$signs" --layout-features='*' \
            --name-IDs='*' --notdef-outline --output-file="$dir/DejaVuSans.ttf" 2>/dev/null
        printf '%s' "$signs" >"$dir/DejaVuSans.letters"
    fi
    cp /usr/share/qt6/translations/qtbase_da.qm "$dir/"
}

configure_game() {
    web_emsdk
    web_files
    # A build made with another Qt (other options) starts afresh: CMake would keep the old one.
    if [ -f "$WEB_BUILD/CMakeCache.txt" ] && ! grep -q "^Qt6_DIR:PATH=$WEB_QT_PREFIX/" "$WEB_BUILD/CMakeCache.txt"; then
        say "the build in $WEB_BUILD was made with another Qt: configuring it afresh"
        rm -rf "$WEB_BUILD/CMakeCache.txt" "$WEB_BUILD/CMakeFiles"
    fi
    # The core's tests run under node; node 18 and later need fetch off for emscripten's output.
    "$WEB_QT_PREFIX/bin/qt-cmake" -S "$ROOT" -B "$WEB_BUILD" -G Ninja \
        -DCMAKE_BUILD_TYPE=MinSizeRel \
        -DRUNDFANG_WEB_FILES="$WEB_BUILD/webfiles" \
        -DCMAKE_CROSSCOMPILING_EMULATOR="$(command -v node);--no-experimental-fetch" >/dev/null
}

build_game() {
    say "building Rundfang and the core's tests for WebAssembly in $WEB_BUILD"
    configure_game
    cmake --build "$WEB_BUILD" --parallel "$JOBS"
}

test_game() {
    say "running the core's tests under node"
    (cd "$WEB_BUILD" && ctest --output-on-failure --timeout 900 -j "$JOBS")
}

# The folder a web server serves: the page, its loader, the program, the icons and the manifest
# that make it installable; then its offline worker and compressed copies (tools/web_pack.py).
assemble_site() {
    local dest=$WEB_SITE
    say "assembling $dest"
    [ -f "$WEB_BUILD/src/rundfang.wasm" ] || fail "no rundfang.wasm in $WEB_BUILD/src (run the game stage)"
    # The compressed copies stay, with the times of the files they were made from, so only what
    # changed is compressed again.
    mkdir -p "$dest"
    find "$dest" -mindepth 1 ! -name '*.br' ! -name '*.gz' -delete
    cp -p "$WEB_BUILD/src/rundfang.js" "$WEB_BUILD/src/rundfang.wasm" "$WEB_BUILD/src/qtloader.js" "$dest/"
    cp -p "$ROOT/packaging/web/rundfang-page.js" "$ROOT/packaging/web/manifest.webmanifest" "$dest/"
    node "$ROOT/tools/web_minify.js" "$dest/qtloader.js" "$dest/rundfang-page.js"
    local bytes
    bytes=$(stat -c %s "$dest/rundfang.wasm")
    sed "s/<html lang=\"da\">/<html lang=\"da\" data-wasm-bytes=\"$bytes\">/" \
        "$ROOT/packaging/web/index.html" >"$dest/index.html"
    cp -p "$ROOT/resources/icons/hicolor/32x32/apps/rundfang.png" "$dest/rundfang32.png"
    cp -p "$ROOT/resources/icons/hicolor/256x256/apps/rundfang.png" "$dest/rundfang256.png"
    cp -p "$ROOT"/resources/icons/web/*.png "$dest/"
    [ -f "$ROOT/LICENSE" ] && cp -p "$ROOT/LICENSE" "$dest/LICENSE.txt"
    say "writing the offline worker and compressing (brotli -q 11 takes a while for a new wasm)"
    /usr/bin/python3 "$ROOT/tools/web_pack.py" "$dest"
    say "contents of $dest (raw, and the gzip -9 and brotli -q 11 copies a server sends):"
    local f
    for f in "$dest"/*; do
        case $f in *.br | *.gz) continue ;; esac
        printf '  %-28s %10d %10s %10s\n' "$(basename "$f")" "$(stat -c %s "$f")" \
            "$( [ -f "$f.gz" ] && stat -c %s "$f.gz" || echo -)" "$( [ -f "$f.br" ] && stat -c %s "$f.br" || echo -)"
    done
}

case_stage() {
    case "$1" in
    packages) install_missing "${PACKAGES[@]}" ;;
    qt) build_qt ;;
    game) build_game ;;
    test) test_game ;;
    site) assemble_site ;;
    *) fail "unknown stage $1" ;;
    esac
}

run_stages "packages qt game test site" "$@"
