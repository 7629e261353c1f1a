#!/bin/bash
# Remakes every picture in resources/images and resources/icons from the maps and make_art.py
# beside this file, first installing the two Debian packages that the script needs.
set -euo pipefail
cd "$(dirname "$0")"
missing=()
for p in python3-pil fonts-liberation2; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
exec /usr/bin/python3 make_art.py
