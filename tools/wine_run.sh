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
# Without a console window Qt logs to the debugger; a test run under CTest wants the output.
export QT_FORCE_STDERR_LOGGING=${QT_FORCE_STDERR_LOGGING:-1}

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
# Wine does not hand QT_* variables from Linux to a Windows program (QT_QPA_PLATFORM among
# them), so cmd sets them again inside Windows; it also passes the program's exit code back.
# (A value with blanks would reach cmd quoted together with its "&&"; ours have none.)
words=()
while IFS= read -r -d '' entry; do
    case "$entry" in
    QT_*=*) words+=(set "$entry&&") ;;
    esac
done < <(env -0)
program=$1
shift
[ -e "$program" ] && program=$(winpath "$(realpath "$program")")
exec wine cmd /c "${words[@]}" "$program" "$@"
