#!/usr/bin/env bash
# Figures of the web build, beside Qt's bare widgets hello built with the same Qt
# (tools/web_hello): the page's size (raw, gzip, brotli), a first visit's bytes over the wire, the
# time from navigation to the first drawn main window on a first and a second visit, unthrottled
# and on a CPU slowed fourfold (tools/web_bench.py), and what weighs in the wasm
# (tools/web_weigh.py), and Lighthouse's audit in its mobile and desktop modes
# (tools/web_lighthouse.py). Prints figures; it never fails on a slow machine.
#   tools/web_bench.sh [runs]     (5 by default)
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=lib/common.sh
source tools/lib/common.sh
# shellcheck source=lib/web_env.sh
source tools/lib/web_env.sh
RUNS=${1:-5}
[ -f "$WEB_SITE/rundfang-worker.js" ] || fail "no page in $WEB_SITE (run tools/web_build.sh)"

# build_hello <Qt prefix> <name>: Qt's bare hello built with that Qt into <build>/<name>-web.
build_hello() {
    local build=$WEB_BUILD/$2 site=$WEB_BUILD/$2-web f
    "$1/bin/qt-cmake" -S tools/web_hello -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel >/dev/null
    cmake --build "$build" >/dev/null
    mkdir -p "$site"
    for f in hello.html hello.js hello.wasm qtloader.js; do
        cmp -s "$build/$f" "$site/$f" || cp "$build/$f" "$site/$f"
    done
    cp "$site/hello.html" "$site/index.html"
    # Served compressed as the game is, so both start from the same kind of download.
    for f in "$site"/*.html "$site"/*.js "$site"/*.wasm; do
        [ "$f.br" -nt "$f" ] || brotli -q 11 -f -o "$f.br" "$f"
        [ "$f.gz" -nt "$f" ] || gzip -9 -n -c "$f" >"$f.gz"
    done
}
web_emsdk
HELLO_SITE=$WEB_BUILD/hello-web
build_hello "$WEB_QT_PREFIX" hello
HELLO_SITES=$HELLO_SITE
# RUNDFANG_WEB_HELLO_QT: another Qt for the web (say, one built with other options) whose hello is
# timed beside, as hello-other.
if [ -n "${RUNDFANG_WEB_HELLO_QT:-}" ]; then
    build_hello "$RUNDFANG_WEB_HELLO_QT" hello-other
    HELLO_SITES="$HELLO_SITES,$WEB_BUILD/hello-other-web"
fi

bytes() {   # bytes <file>: its size, or 0 where it is missing
    if [ -f "$1" ]; then stat -c %s "$1"; else echo 0; fi
}
sizes() {   # sizes <folder>: raw, gzip and brotli bytes of the files a first visit fetches
    local raw=0 gz=0 br=0 f
    for f in "$1"/*; do
        case $f in *.br | *.gz | *.txt) continue ;; esac
        raw=$((raw + $(bytes "$f")))
        if [ -f "$f.gz" ]; then gz=$((gz + $(bytes "$f.gz"))); else gz=$((gz + $(bytes "$f"))); fi
        if [ -f "$f.br" ]; then br=$((br + $(bytes "$f.br"))); else br=$((br + $(bytes "$f"))); fi
    done
    awk -v r="$raw" -v g="$gz" -v b="$br" 'BEGIN { printf "raw %.2f MB, gzip %.2f MB, brotli %.2f MB\n", r / 1e6, g / 1e6, b / 1e6 }'
}
wasm_sizes() {   # wasm_sizes <wasm>: raw and brotli
    awk -v r="$(bytes "$1")" -v b="$(bytes "$1.br")" 'BEGIN { printf "raw %.2f MB, brotli %.2f MB\n", r / 1e6, b / 1e6 }'
}

say "size"
echo "  Rundfang's wasm: $(wasm_sizes "$WEB_SITE/rundfang.wasm")   (before Qt was cut down: 9.80 MB raw, 3.63 MB brotli; aim: at most 6.5 MB raw)"
echo "  hello's wasm:    $(wasm_sizes "$HELLO_SITE/hello.wasm")"
[ -z "${RUNDFANG_WEB_HELLO_QT:-}" ] || echo "  other hello's:   $(wasm_sizes "$WEB_BUILD/hello-other-web/hello.wasm")   ($RUNDFANG_WEB_HELLO_QT)"
echo "  Rundfang's page: $(sizes "$WEB_SITE")   (each file as the server sends it: small ones and pictures uncompressed; aim: at most 2.5 MB brotli)"
echo "  hello's page:    $(sizes "$HELLO_SITE")"
say "headless Chromium (software WebGL), served from 127.0.0.1"
/usr/bin/python3 tools/web_bench.py "$WEB_SITE" "$HELLO_SITES" "$RUNS"
# Lighthouse, installed where missing into a cache outside the repository, at the one version these figures
# were taken with.
LIGHTHOUSE_VERSION=12.2.3
say "Lighthouse $LIGHTHOUSE_VERSION with Debian's Chromium (LIGHTHOUSE_RUNS runs of each mode, 3 by default)"
LIGHTHOUSE_DIR=$HOME/.cache/rundfang-lighthouse
LIGHTHOUSE=$LIGHTHOUSE_DIR/node_modules/.bin/lighthouse
if ! "$LIGHTHOUSE" --version 2>/dev/null | grep -qx "$LIGHTHOUSE_VERSION"; then
    mkdir -p "$LIGHTHOUSE_DIR"
    (cd "$LIGHTHOUSE_DIR" && npm i -E --no-audit --no-fund "lighthouse@$LIGHTHOUSE_VERSION" >/dev/null)
fi
/usr/bin/python3 tools/web_lighthouse.py "$WEB_SITE" "$LIGHTHOUSE" "${LIGHTHOUSE_RUNS:-3}"
say "what weighs in Rundfang's wasm"
if [ -f "$WEB_BUILD/src/rundfang.js.symbols" ]; then
    /usr/bin/python3 tools/web_weigh.py "$WEB_SITE/rundfang.wasm" "$WEB_BUILD/src/rundfang.js.symbols" \
        "$WEB_BUILD/src" "$WEB_QT_PREFIX" /usr/share/emscripten/cache/sysroot/lib
else
    echo "  no symbol map beside the program (rebuild it with tools/web_build.sh game)"
fi
