#!/usr/bin/env bash
# Runs a Windows program of the cross build under Wine, with the cross-built Qt and the MinGW
# runtime on its DLL path. CTest runs every test program through it (CMAKE_CROSSCOMPILING_EMULATOR).
#   RUNDFANG_WINDOWS_CACHE   where tools/windows_build.sh keeps Qt and the Wine prefix
set -euo pipefail
CACHE=${RUNDFANG_WINDOWS_CACHE:-$HOME/.cache/rundfang-windows}
QT_PREFIX=${RUNDFANG_WINDOWS_QT:-$CACHE/qt-6.4.2-mingw64}
export WINEPREFIX=${WINEPREFIX:-$CACHE/wineprefix}
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}

# Wine maps the root folder to drive Z:.
winpath() { printf 'Z:%s' "${1//\//\\}"; }
gcc_runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")
export WINEPATH="$(winpath "$QT_PREFIX/bin");$(winpath "$gcc_runtime");$(winpath /usr/x86_64-w64-mingw32/lib)"
export QT_PLUGIN_PATH=${QT_PLUGIN_PATH:-$(winpath "$QT_PREFIX/plugins")}

if [ ! -f "$WINEPREFIX/system.reg" ]; then
    mkdir -p "$WINEPREFIX"
    wineboot -i >/dev/null 2>&1
    wineserver -w
fi
exec wine "$@"
