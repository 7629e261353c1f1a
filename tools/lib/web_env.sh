# shellcheck shell=bash
# Sourced by the web build and its check: where the WebAssembly build's parts live, and the
# environment Debian's emscripten needs.
#   RUNDFANG_WEB_CACHE   Qt for WebAssembly and its source (default ~/.cache/rundfang-web)
#   RUNDFANG_WEB_BUILD   the game's wasm build (default build-web in the checkout)
WEB_CACHE=${RUNDFANG_WEB_CACHE:-$HOME/.cache/rundfang-web}
WEB_BUILD=${RUNDFANG_WEB_BUILD:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/build-web}
# shellcheck disable=SC2034  # the variables are for the scripts that source this file
WEB_QT_VERSION=6.4.2
# How qtbase is configured for the web: static and single-threaded, as a page without cross-origin
# isolation needs; sized for download (-Os). No asyncify: no dialog waits in a nested loop. OpenGL
# stays on: the wasm platform draws widgets through WebGL. Only what the game uses: no network,
# SQL, D-Bus, XML or concurrency, and the bundled third-party libraries.
WEB_QT_OPTIONS=(
    -DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten
    -DCMAKE_BUILD_TYPE=Release -DFEATURE_optimize_size=ON
    -DBUILD_SHARED_LIBS=OFF -DFEATURE_rpath=OFF -DFEATURE_thread=OFF
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF
    -DFEATURE_network=OFF -DFEATURE_textmarkdownreader=OFF -DFEATURE_textmarkdownwriter=OFF
    -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_system_libpng=OFF -DFEATURE_system_jpeg=OFF -DFEATURE_system_doubleconversion=OFF
    -DFEATURE_system_freetype=OFF -DFEATURE_system_textmarkdownreader=OFF
    -DFEATURE_system_sqlite=OFF
    # What the game never shows or calls: the graphics view, the calendars beyond the Gregorian,
    # the MIME database, the ODF writer, image formats beyond PNG, BMP and XPM (the style draws
    # XPMs), animated images, and the widgets and dialogs no window of the game uses.
    -DFEATURE_graphicsview=OFF
    -DFEATURE_hijricalendar=OFF -DFEATURE_islamiccivilcalendar=OFF -DFEATURE_jalalicalendar=OFF
    -DFEATURE_mimetype=OFF -DFEATURE_textodfwriter=OFF -DFEATURE_sha3_fast=OFF
    -DFEATURE_ico=OFF -DFEATURE_imageformat_ppm=OFF -DFEATURE_imageformat_xbm=OFF -DFEATURE_movie=OFF
    -DFEATURE_colordialog=OFF -DFEATURE_fontdialog=OFF -DFEATURE_wizard=OFF -DFEATURE_mdiarea=OFF
    -DFEATURE_dial=OFF -DFEATURE_lcdnumber=OFF -DFEATURE_keysequenceedit=OFF -DFEATURE_fontcombobox=OFF
    -DFEATURE_undocommand=OFF -DFEATURE_undostack=OFF -DFEATURE_undogroup=OFF -DFEATURE_undoview=OFF
    -DFEATURE_systemtrayicon=OFF -DFEATURE_sessionmanager=OFF -DFEATURE_columnview=OFF
    -DFEATURE_tablewidget=OFF -DFEATURE_treewidget=OFF -DFEATURE_dockwidget=OFF -DFEATURE_toolbox=OFF
    -DFEATURE_splashscreen=OFF -DFEATURE_inputdialog=OFF -DFEATURE_errormessage=OFF
    -DFEATURE_progressdialog=OFF -DFEATURE_commandlinkbutton=OFF -DFEATURE_datawidgetmapper=OFF
    -DFEATURE_concatenatetablesproxymodel=OFF -DFEATURE_transposeproxymodel=OFF
    -DFEATURE_syntaxhighlighter=OFF -DFEATURE_commandlineparser=OFF -DFEATURE_itemmodeltester=OFF
    -DFEATURE_printpreviewwidget=OFF -DFEATURE_printpreviewdialog=OFF
    # A page sets up no printer and picks no file (a print is a download): no printer or file
    # dialog, and with them go the views, the combo box and the calendar they were made of.
    -DFEATURE_printdialog=OFF -DFEATURE_filedialog=OFF -DFEATURE_fscompleter=OFF
    -DFEATURE_calendarwidget=OFF -DFEATURE_datetimeedit=OFF
    -DFEATURE_combobox=OFF -DFEATURE_completer=OFF -DFEATURE_listwidget=OFF
    -DFEATURE_itemviews=OFF -DFEATURE_listview=OFF -DFEATURE_treeview=OFF -DFEATURE_tableview=OFF
)
# Small changes to Debian's source, each with a line at its top saying why (applied by web_build.sh
# to a copy of the source, so the unchanged source stays for other builds).
WEB_QT_PATCHES=("$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"/web_qt_patches/*.patch)
# The cached Qt is named after its options and patches, so that a change of them builds a Qt of
# its own, in a build folder of its own.
WEB_QT_HASH=$( { printf '%s\n' "${WEB_QT_OPTIONS[@]}"; cat "${WEB_QT_PATCHES[@]}"; } | sha256sum | cut -c1-10)
# shellcheck disable=SC2034
WEB_QT_PREFIX=$WEB_CACHE/qt-$WEB_QT_VERSION-wasm-$WEB_QT_HASH
# shellcheck disable=SC2034
WEB_QT_BUILD=$WEB_CACHE/qt-build-$WEB_QT_HASH
# shellcheck disable=SC2034
WEB_SITE=$WEB_BUILD/rundfang-web

# emcc runs under the system Python, finds Debian's node modules whatever node is first on the
# PATH, and keeps its cache of system libraries where the packaged one is.
export EMSDK_PYTHON=/usr/bin/python3
export NODE_PATH=/usr/share/nodejs
export EMSCRIPTEN=/usr/share/emscripten

# Qt's configure looks for an SDK folder: a stand-in that points at Debian's compiler.
web_emsdk() {
    local sdk=$WEB_CACHE/emsdk
    if [ ! -e "$sdk/upstream/emscripten/emcc" ]; then
        mkdir -p "$sdk/upstream/emscripten"
        printf "EMSCRIPTEN_ROOT = 'upstream/emscripten'\n" >"$sdk/.emscripten"
        ln -sf /usr/bin/emcc "$sdk/upstream/emscripten/emcc"
        ln -sf /usr/bin/em++ "$sdk/upstream/emscripten/em++"
        ln -sfn /usr/share/emscripten/cmake "$sdk/upstream/emscripten/cmake"
    fi
    export EMSDK=$sdk
}
