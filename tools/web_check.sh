#!/usr/bin/env bash
# Plays the web build in Debian's Chromium, headless, and checks it by its pixels and its printed
# pages (tools/web_check.py says what it does). Needs the page (tools/web_build.sh) and the desktop
# build's puzzle_sequence, which it builds in build/ when it is missing.
#   tools/web_check.sh            screenshots and pages land in $WEB_CHECK_OUT (a temporary folder)
#   tools/web_check.sh --phone    the phone part alone
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=lib/common.sh
source tools/lib/common.sh
# shellcheck source=lib/install_missing.sh
source tools/lib/install_missing.sh
# shellcheck source=lib/web_env.sh
source tools/lib/web_env.sh

install_missing chromium chromium-driver python3-selenium python3-pil poppler-utils cmake ninja-build g++ qt6-base-dev
[ -f "$WEB_SITE/index.html" ] || fail "no page in $WEB_SITE (run tools/web_build.sh)"
SEQUENCE=${PUZZLE_SEQUENCE:-build/tools/puzzle_sequence}
# The phone part asks the layout rule, through page_layout beside puzzle_sequence.
if [ ! -x "$SEQUENCE" ] || [ ! -x "$(dirname "$SEQUENCE")/page_layout" ]; then
    cmake -S . -B build -G Ninja >/dev/null
    cmake --build build --target puzzle_sequence page_layout >/dev/null
fi
OUT=${WEB_CHECK_OUT:-$(mktemp -d /tmp/rundfang-web-check.XXXXXX)}
exec /usr/bin/python3 tools/web_check.py "$WEB_SITE" "$OUT" "$SEQUENCE" "$@"
