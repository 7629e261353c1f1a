#!/usr/bin/env bash
# Figures of the web build: the transfer size of the page (raw, gzip and brotli) and the time from
# navigation to the first drawn main window in headless Chromium, median of 5, each beside Qt's
# bare widgets hello built the same way (tools/web_hello). Prints figures; it never fails on a
# slow machine.
#   tools/web_bench.sh [runs]
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=lib/common.sh
source tools/lib/common.sh
# shellcheck source=lib/web_env.sh
source tools/lib/web_env.sh
RUNS=${1:-5}
[ -f "$WEB_SITE/index.html" ] || fail "no page in $WEB_SITE (run tools/web_build.sh)"

HELLO_BUILD=$WEB_BUILD/hello
HELLO_SITE=$WEB_BUILD/hello-web
web_emsdk
"$WEB_QT_PREFIX/bin/qt-cmake" -S tools/web_hello -B "$HELLO_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel >/dev/null
cmake --build "$HELLO_BUILD" >/dev/null
rm -rf "$HELLO_SITE"
mkdir -p "$HELLO_SITE"
cp "$HELLO_BUILD"/hello.{html,js,wasm} "$HELLO_BUILD/qtloader.js" "$HELLO_SITE/"
cp "$HELLO_SITE/hello.html" "$HELLO_SITE/index.html"

sizes() {   # sizes <folder>: raw, gzip -9 and brotli -q 11 bytes of what a browser fetches
    local raw=0 gz=0 br=0 f
    for f in "$1"/index.html "$1"/*.js "$1"/*.wasm "$1"/*.png; do
        [ -f "$f" ] || continue
        raw=$((raw + $(stat -c %s "$f")))
        gz=$((gz + $(gzip -9c "$f" | wc -c)))
        br=$((br + $(brotli -q 11 -c "$f" | wc -c)))
    done
    awk -v r="$raw" -v g="$gz" -v b="$br" 'BEGIN { printf "raw %.2f MB, gzip %.2f MB, brotli %.2f MB\n", r / 1e6, g / 1e6, b / 1e6 }'
}
say "transfer size"
echo "  Rundfang: $(sizes "$WEB_SITE")"
echo "  hello:    $(sizes "$HELLO_SITE")"
say "navigation to the first drawn main window, headless Chromium (software WebGL), $RUNS runs"
echo "  Rundfang: $(/usr/bin/python3 tools/web_check.py "$WEB_SITE" "$(mktemp -d)" - --bench "$RUNS")"
echo "  hello:    $(/usr/bin/python3 tools/web_check.py "$HELLO_SITE" "$(mktemp -d)" - --bench "$RUNS" --hello)"
echo "  (served uncompressed from 127.0.0.1, so the times show start-up, not the download)"
