#!/usr/bin/env bash
# Runs a Windows program of the cross build under Wine, with the cross-built Qt and the MinGW
# runtime on its DLL path. CTest runs every test program through it (CMAKE_CROSSCOMPILING_EMULATOR).
# The folders: tools/lib/windows_env.sh.
set -euo pipefail
# shellcheck source=lib/windows_env.sh
source "$(dirname "$0")/lib/windows_env.sh"
# Without a console window Qt logs to the debugger; a test run under CTest wants the output.
export QT_FORCE_STDERR_LOGGING=${QT_FORCE_STDERR_LOGGING:-1}

WINEPATH=
while IFS= read -r dir; do
    WINEPATH+="${WINEPATH:+;}$(winpath "$dir")"
done < <(runtime_dirs)
export WINEPATH
export QT_PLUGIN_PATH=${QT_PLUGIN_PATH:-$(winpath "$QT_PREFIX/plugins")}

wine_prefix "${WINEPREFIX:-$CACHE/wineprefix}"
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
