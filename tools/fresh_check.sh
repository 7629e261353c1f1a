#!/usr/bin/env bash
# CI as it runs on a machine that has never seen the project: a pristine Debian 12 made by
# debootstrap, a clean clone of this repository's HEAD inside it, and .ci/run as root with CI=true,
# no display and no input. The set-up command installs every package itself, as it must on a new
# machine. Needs root and the machine's apt sources (the mirror is read from them, not written
# here).
#   tools/fresh_check.sh [--keep]
# The bare system is cached in ~/.cache/rundfang-fresh/base.tar and unpacked anew for each run into
# ~/.cache/rundfang-fresh/root; --keep leaves that root for a look afterwards.
set -euo pipefail
cd "$(dirname "$0")/.."
REPO=$(pwd)
CACHE=${RUNDFANG_FRESH_CACHE:-$HOME/.cache/rundfang-fresh}
ROOT=$CACHE/root
KEEP=0
[ "${1:-}" = --keep ] && KEEP=1
[ "$(id -u)" -eq 0 ] || { echo "run as root (debootstrap and chroot need it)" >&2; exit 2; }

# shellcheck source=lib/common.sh
source tools/lib/common.sh

# The first deb URI and its signing key from the machine's own apt configuration.
mirror() {
    local f
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -e "$f" ] || continue
        # deb822 stanzas: remember a stanza's type and URI, print the URI of a deb stanza for bookworm.
        awk '/^$/ { t = ""; u = ""; s = "" }
             /^Types:/ { t = " " $0 " " } /^URIs:/ { u = $2 } /^Suites:/ { s = " " $0 " " }
             t ~ / deb / && s ~ / bookworm / && u != "" { print u; exit }' "$f"
    done
    if [ -e /etc/apt/sources.list ]; then
        awk '$1 == "deb" && $3 == "bookworm" { print $2; exit }' /etc/apt/sources.list
    fi
}

MOUNTS=()
cleanup() {
    local i
    for ((i = ${#MOUNTS[@]} - 1; i >= 0; i--)); do umount -l "${MOUNTS[$i]}" 2>/dev/null || true; done
    if [ "$KEEP" -eq 0 ] && [ -d "$ROOT" ]; then rm -rf --one-file-system "$ROOT"; fi
}
trap cleanup EXIT

mkdir -p "$CACHE"
if [ ! -s "$CACHE/base.tar" ]; then
    command -v debootstrap >/dev/null || { apt-get update -q && apt-get install -y -q debootstrap; }
    URI=$(mirror | head -1)
    [ -n "$URI" ] || { echo "no bookworm deb entry in the apt sources" >&2; exit 2; }
    say "debootstrap bookworm from the machine's apt source"
    rm -rf "$CACHE/base"
    debootstrap --variant=minbase --include=ca-certificates,git,sudo bookworm "$CACHE/base" "$URI"
    # The machine's own apt entries and keys, so the fresh system installs from the same place.
    rm -f "$CACHE/base/etc/apt/sources.list"
    cp /etc/apt/sources.list.d/*.sources "$CACHE/base/etc/apt/sources.list.d/" 2>/dev/null || true
    rm -f "$CACHE/base/etc/apt/sources.list.d/rundfang-"*
    if [ -e /etc/apt/sources.list ]; then cp /etc/apt/sources.list "$CACHE/base/etc/apt/"; fi
    tar -C "$CACHE/base" -cf "$CACHE/base.tar.part" . && mv "$CACHE/base.tar.part" "$CACHE/base.tar"
    rm -rf "$CACHE/base"
fi

say "unpacking a pristine system into $ROOT"
rm -rf --one-file-system "$ROOT"
mkdir -p "$ROOT"
tar -C "$ROOT" -xf "$CACHE/base.tar"
cp /etc/resolv.conf "$ROOT/etc/resolv.conf" 2>/dev/null || true
for m in proc sys dev dev/pts; do
    mkdir -p "$ROOT/$m"
    mount --bind "/$m" "$ROOT/$m"
    MOUNTS+=("$ROOT/$m")
done
mount -t tmpfs tmpfs "$ROOT/dev/shm" && MOUNTS+=("$ROOT/dev/shm")

say "cloning HEAD ($(git rev-parse --short HEAD)) into the fresh system"
mkdir -p "$ROOT/check/work"
git clone -q "$REPO" "$ROOT/check/work/main"

say "running .ci/run there"
start=$(date +%s)
status=0
chroot "$ROOT" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    HOME=/root CI=true bash -c 'cd /check/work/main && bash .ci/run' </dev/null || status=$?
say ".ci/run ended with status $status after $(($(date +%s) - start)) s"
exit "$status"
