#!/usr/bin/env bash
# Cross-builds Rundfang for 64-bit Windows on Debian 12 and packs the folder a player unpacks.
#
#   tools/windows_build.sh [stage...]     stages: packages qt game test package (default: all, in order)
#
# qtbase for MinGW-w64 is built from Debian's own qt6-base source (the host Qt's version, whose
# moc, rcc and uic serve as host tools) into a cache outside the repository, so it is built once
# (the folders: tools/lib/windows_env.sh).
# Results: <build>/rundfang-windows/ and <build>/rundfang-windows.zip.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
# shellcheck source=lib/windows_env.sh
source tools/lib/windows_env.sh
# shellcheck source=lib/qt_source.sh
source tools/lib/qt_source.sh

TRIPLE=x86_64-w64-mingw32
JOBS=$(nproc)
# Qt and the game are both built for Windows with the host Qt's tools.
CROSS=(-DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-w64-x86_64.cmake"
       -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake)

PACKAGES=(g++ cmake ninja-build dpkg-dev qt6-base-dev qt6-base-dev-tools qt6-l10n-tools qt6-translations-l10n
          g++-mingw-w64-x86-64-posix mingw-w64-tools binutils-mingw-w64-x86-64
          wine wine64 fonts-wine fonts-liberation2 fonts-dejavu-core python3-fonttools zip unzip)


install_packages() { install_missing "${PACKAGES[@]}"; }

build_qt() {
    if [ -f "$QT_PREFIX/lib/cmake/Qt6Widgets/Qt6WidgetsConfig.cmake" ]; then
        say "Qt $QT_VERSION for Windows is cached in $QT_PREFIX"
        return 0
    fi
    local src
    src=$(fetch_qt_source "$CACHE" "$QT_VERSION")

    say "configuring qtbase for $TRIPLE in $CACHE/qt-build"
    # Only Core, Gui, Widgets, PrintSupport and Test with the windows, offscreen and minimal
    # platform plugins; the third-party libraries come from the source itself.
    # Debian's source has dropped the tablet SDK headers, so tablet events are off. OpenGL is
    # off through its configure input: the feature alone leaves dynamic GL on, which the
    # Windows platform plugin of 6.4.2 cannot compile without OpenGL.
    cmake -S "$src" -B "$CACHE/qt-build" -G Ninja \
        "${CROSS[@]}" \
        -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$QT_PREFIX" \
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
        -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF \
        -DINPUT_opengl=no -DFEATURE_opengl=OFF -DFEATURE_dynamicgl=OFF \
        -DFEATURE_network=OFF -DFEATURE_vulkan=OFF \
        -DFEATURE_tabletevent=OFF \
        -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF \
        -DFEATURE_system_libpng=OFF -DFEATURE_system_jpeg=OFF -DFEATURE_system_doubleconversion=OFF \
        -DFEATURE_system_freetype=OFF -DFEATURE_system_textmarkdownreader=OFF \
        -DFEATURE_system_sqlite=OFF >"$CACHE/qt-configure.log"
    say "building qtbase (about an hour on two cores; log in $CACHE/qt-build.log)"
    cmake --build "$CACHE/qt-build" --parallel "$JOBS" >"$CACHE/qt-build.log" 2>&1 ||
        { tail -n 40 "$CACHE/qt-build.log" >&2; fail "qtbase did not build"; }
    cmake --install "$CACHE/qt-build" >"$CACHE/qt-install.log"
}

# Qt's own Danish texts where the cross-built Qt looks for them, for the tests under Wine.
install_translation() {
    mkdir -p "$QT_PREFIX/translations"
    cp /usr/share/qt6/translations/qtbase_da.qm "$QT_PREFIX/translations/"
}

configure_game() {
    cmake -S "$ROOT" -B "$BUILD" -G Ninja \
        "${CROSS[@]}" \
        -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_PREFIX_PATH="$QT_PREFIX" \
        -DCMAKE_CROSSCOMPILING_EMULATOR="$ROOT/tools/wine_run.sh" >/dev/null
}

build_game() {
    say "cross-building Rundfang and its tests in $BUILD"
    configure_game
    cmake --build "$BUILD" --parallel "$JOBS"
}

# Qt's offscreen platform on Windows reads its fonts from one folder (QT_QPA_FONTDIR) rather than
# from Windows. The folder stands in for a Windows fonts folder: Wine's own Windows fonts (MS Sans
# Serif, Wingdings, ...), DejaVu for what they lack, and the metric-compatible Liberation fonts
# under the names Arial and Courier New, which the tests only ever use here.
font_folder() {
    local fonts=$CACHE/fonts
    [ -f "$fonts/complete" ] && return 0
    rm -rf "$fonts"
    mkdir -p "$fonts"
    cp /usr/share/wine/fonts/*.ttf /usr/share/fonts/truetype/dejavu/DejaVuSans*.ttf "$fonts/"
    /usr/bin/python3 - "$fonts" <<'PY'
import glob, os, sys
from fontTools.ttLib import TTFont
names = {"Liberation Sans": "Arial", "Liberation Mono": "Courier New"}
for path in glob.glob("/usr/share/fonts/truetype/liberation2/Liberation*.ttf"):
    font = TTFont(path)
    family = font["name"].getDebugName(1)
    if family not in names:
        continue
    for record in font["name"].names:
        if record.nameID in (1, 3, 4, 6, 16):
            text = record.toUnicode().replace(family, names[family])
            if record.nameID == 6:
                text = text.replace(" ", "")
            record.string = text
    font.save(os.path.join(sys.argv[1], os.path.basename(path).replace("Liberation", "Standin")))
PY
    touch "$fonts/complete"
}

# Every test program under Wine on the offscreen platform, through the emulator CTest knows.
test_game() {
    say "running the tests under Wine"
    font_folder
    "$ROOT/tools/wine_run.sh" cmd /c exit >/dev/null 2>&1 || true
    # CTest's emulator is the wine_run.sh of the checkout that configured the build, which need
    # not be this one: it is told this cache.
    (cd "$BUILD" && RUNDFANG_WINDOWS_CACHE=$CACHE QT_QPA_PLATFORM=offscreen \
        QT_QPA_FONTDIR="$(winpath "$CACHE/fonts")" \
        ctest --output-on-failure --timeout 900 -j "$JOBS")
}

# The DLLs a program or library imports, found in the cross-built Qt and the MinGW runtime;
# anything not found there is Windows' own.
imports() { x86_64-w64-mingw32-objdump -p "$1" | sed -n 's/^[[:space:]]*DLL Name: //p'; }
copy_imports() {   # copy_imports <folder> <binary>
    local dll dir
    for dll in $(imports "$2"); do
        [ -e "$1/$dll" ] && continue
        for dir in "${RUNTIME_DIRS[@]}"; do
            if [ -f "$dir/$dll" ]; then
                cp "$dir/$dll" "$1/"
                copy_imports "$1" "$1/$dll"
                break
            fi
        done
    done
}

package_game() {
    local name=rundfang-windows
    local dest=$BUILD/$name
    say "assembling $dest and $name.zip"
    rm -rf "$dest" "$BUILD/$name.zip"
    mkdir -p "$dest/platforms" "$dest/styles" "$dest/translations"
    local exe
    # Qt's project set-up puts a Windows build's programs beside their DLLs, at the build's top.
    exe=$BUILD/rundfang.exe
    [ -f "$exe" ] || fail "no rundfang.exe in $BUILD (run the game stage)"
    x86_64-w64-mingw32-strip -o "$dest/rundfang.exe" "$exe"
    cp "$QT_PREFIX/plugins/platforms/qwindows.dll" "$dest/platforms/"
    if compgen -G "$QT_PREFIX/plugins/styles/*.dll" >/dev/null; then
        cp "$QT_PREFIX"/plugins/styles/*.dll "$dest/styles/"
    else
        rmdir "$dest/styles"
    fi
    cp /usr/share/qt6/translations/qtbase_da.qm "$dest/translations/"
    # The plugins and translations beside the program, whatever folder it is unpacked into.
    printf '[Paths]\nPrefix = .\nPlugins = .\nTranslations = translations\n' >"$dest/qt.conf"
    [ -f "$ROOT/LICENSE" ] && cp "$ROOT/LICENSE" "$dest/LICENSE.txt"

    local RUNTIME_DIRS
    mapfile -t RUNTIME_DIRS < <(runtime_dirs)
    local binary
    while IFS= read -r binary; do
        copy_imports "$dest" "$binary"
    done < <(find "$dest" -name '*.exe' -o -name '*.dll')
    # The copied DLLs are release builds; their symbols only make the zip larger.
    find "$dest" -maxdepth 1 -name '*.dll' -exec x86_64-w64-mingw32-strip --strip-unneeded {} +

    (cd "$BUILD" && zip -qr "$name.zip" "$name")
    say "contents of $name.zip:"
    (cd "$BUILD" && unzip -l "$name.zip")
}

case_stage() {
    case "$1" in
    packages) install_packages ;;
    qt) build_qt; install_translation ;;
    game) build_game ;;
    test) test_game ;;
    package) package_game ;;
    *) fail "unknown stage $1" ;;
    esac
}

run_stages "packages qt game test package" "$@"
