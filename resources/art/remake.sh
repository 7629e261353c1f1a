#!/bin/bash
# Remakes every picture in resources/images and resources/icons from the maps and make_art.py
# beside this file, first installing the two Debian packages that the script needs.
set -euo pipefail
cd "$(dirname "$0")"
# shellcheck source=../../tools/lib/install_missing.sh
source ../../tools/lib/install_missing.sh
install_missing python3-pil fonts-liberation2
exec /usr/bin/python3 make_art.py
