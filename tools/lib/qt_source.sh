# shellcheck shell=bash
# Sourced by the cross builds (Windows, the web): Debian's own qt6-base source, of the host Qt's
# version, fetched once into a cache with apt-get source.
#   fetch_qt_source <cache> <version>   prints the unpacked source folder

# apt-get source needs deb-src entries. They are derived from the machine's own deb entries
# (same URIs, suites and signing keys), so no address is written here.
ensure_deb_src() {
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    if apt-get indextargets 2>/dev/null | grep -q '^Identifier: Sources$'; then
        return 0
    fi
    local list=/etc/apt/sources.list.d/rundfang-deb-src.sources
    echo "adding deb-src entries derived from the existing apt sources to $list" >&2
    local tmp
    tmp=$(mktemp)
    # deb822 files: every stanza of type deb again as deb-src.
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -e "$f" ] && [ "$f" != "$list" ] || continue
        awk 'BEGIN { RS=""; ORS="\n\n" }
             /(^|\n)Types:[^\n]*(^|[ \t])deb([ \t]|\n|$)/ {
                 sub(/(^|\n)Types:[^\n]*/, "\nTypes: deb-src"); sub(/^\n/, ""); print }' "$f" >>"$tmp"
    done
    # one-line files: every "deb" line again as "deb-src".
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -e "$f" ] || continue
        awk '$1 == "deb" { $1 = "deb-src"; print }' "$f" >>"$tmp.list"
    done
    if [ -s "$tmp" ]; then
        "${sudo[@]}" install -m 644 "$tmp" "$list"
    fi
    if [ -s "$tmp.list" ]; then
        "${sudo[@]}" install -m 644 "$tmp.list" /etc/apt/sources.list.d/rundfang-deb-src.list
    fi
    rm -f "$tmp" "$tmp.list"
    "${sudo[@]}" apt-get update -q >&2
}

fetch_qt_source() {
    local cache=$1 version=$2 host_version src
    host_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
    case "$host_version" in
    "$version"*) ;;
    *) echo "the host Qt is $host_version, the cross build needs $version" >&2; return 1 ;;
    esac
    mkdir -p "$cache/src"
    src=$(find "$cache/src" -maxdepth 1 -type d -name "qt6-base-$version*" | head -n 1)
    if [ -z "$src" ]; then
        ensure_deb_src
        echo "fetching Debian's qt6-base $host_version source" >&2
        (cd "$cache/src" && apt-get source -q "qt6-base=$host_version" >&2)
        src=$(find "$cache/src" -maxdepth 1 -type d -name "qt6-base-$version*" | head -n 1)
    fi
    [ -n "$src" ] || { echo "no qt6-base source in $cache/src" >&2; return 1; }
    printf '%s\n' "$src"
}
