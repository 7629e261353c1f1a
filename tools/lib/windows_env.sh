# shellcheck shell=bash
# Sourced by the Windows build, its check and the Wine runner: where the cross build's parts live,
# and the Wine prefix its programs run in; with them fail, say and install_missing.
#   RUNDFANG_WINDOWS_CACHE   Qt for Windows, the tests' font folder, Wine's prefix
#                            (default ~/.cache/rundfang-windows)
#   RUNDFANG_WINDOWS_BUILD   the game's cross build (default build-windows in the checkout)
# shellcheck source=common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
# shellcheck source=install_missing.sh
source "$(dirname "${BASH_SOURCE[0]}")/install_missing.sh"

CACHE=${RUNDFANG_WINDOWS_CACHE:-$HOME/.cache/rundfang-windows}
# shellcheck disable=SC2034  # read by the caller
BUILD=${RUNDFANG_WINDOWS_BUILD:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/build-windows}
QT_VERSION=6.4.2
QT_PREFIX=$CACHE/qt-$QT_VERSION-mingw64

# Wine maps the root folder to drive Z:.
winpath() { printf 'Z:%s' "${1//\//\\}"; }

# Where the DLLs our Windows programs import come from, besides Windows itself: the cross-built
# Qt and the MinGW runtime (asked of the compiler, so only once it is installed).
runtime_dirs() {
    printf '%s\n' "$QT_PREFIX/bin" "$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")" \
        /usr/x86_64-w64-mingw32/lib
}

# wine_prefix <folder>: the Wine prefix for all that follows, booted the first time. Wine stays
# quiet unless WINEDEBUG asks otherwise, and mscoree and mshtml are off unless WINEDLLOVERRIDES
# says otherwise, so that booting never stops to offer Mono or Gecko for download.
wine_prefix() {
    export WINEPREFIX=$1
    export WINEDEBUG=${WINEDEBUG:--all}
    export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        mkdir -p "$WINEPREFIX"
        wineboot -i >/dev/null 2>&1
        wineserver -w
    fi
}
