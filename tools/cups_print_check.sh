#!/usr/bin/env bash
# End-to-end check of both printouts through a real CUPS queue that writes PDF files: installs
# CUPS and starts a scheduler of its own (in a temporary folder, beside any system scheduler)
# with a cups-pdf queue as the default printer, prints a puzzle page and a statistics
# page from the test programs, measures the puzzle's squares and turns the resulting PDFs into
# PNG pictures to look at. Then both printouts on a queue that refuses jobs and on one deleted
# while the game runs: each must end with the failure message and CUPS's reason, of which
# pictures in Danish and English are saved.
# Run by hand as root. The suite runs the same cases on a scheduler of its own (cups_run.sh); this
# check adds the pages that cups-pdf writes into ~/PDF, measured, and the pictures.
# Usage: tools/cups_print_check.sh [build-dir] [output-dir]
set -euo pipefail

BUILD=$(realpath "${1:-build}")
OUT=${2:-/tmp/rundfang-print-check}
PDFDIR=${HOME}/PDF
cd "$(dirname "$0")/.."
# shellcheck source=lib/install_missing.sh
source tools/lib/install_missing.sh
# shellcheck source=lib/cups.sh
source tools/lib/cups.sh

install_missing "${CUPS_PACKAGES[@]}" python3
SCHEDULER=$(mktemp -d /tmp/rundfang-print-check-cups.XXXXXX)
trap 'stop_cups; rm -rf "$SCHEDULER"' EXIT
start_private_cups "$SCHEDULER" || fail "cupsd did not start"
add_pdf_queue PDF
lpadmin -d PDF
# The default printer is the scheduler's, whatever the caller's environment or options name.
unset PRINTER
export LPDEST=PDF

mkdir -p "$PDFDIR" "$OUT"
rm -f "$PDFDIR"/Rundfang*.pdf "$PDFDIR"/Statistik*.pdf "$OUT"/*.png

export RUNDFANG_PRINT_CHECK=1 QT_QPA_PLATFORM=offscreen
"$BUILD/tests/tst_puzzleprint" realPrinter
"$BUILD/tests/tst_statprint" realPrinter

REFUSING=RundfangRefuses
DELETED=RundfangDeleted
add_pdf_queue "$REFUSING"
add_pdf_queue "$DELETED"
cupsreject -r "refused by the print check" "$REFUSING"
RUNDFANG_REFUSING_QUEUE=$REFUSING RUNDFANG_DELETED_QUEUE=$DELETED RUNDFANG_PRINT_CHECK_OUT=$OUT \
    "$BUILD/tests/tst_printrecovery" refusedBySystem
lpstat -p "$DELETED" >/dev/null 2>&1 && fail "the test did not delete $DELETED"

# The jobs are done when the queue is empty and both files are there.
tries=0
until [ -z "$(lpstat -o 2>/dev/null)" ] \
    && [ "$(find "$PDFDIR" -maxdepth 1 \( -name 'Rundfang*' -o -name 'Statistik*' \) | wc -l)" -ge 2 ]; do
    tries=$((tries + 1))
    [ "$tries" -gt 120 ] && { lpstat -o >&2 || true; ls -l "$PDFDIR" >&2; fail "print jobs did not finish"; }
    sleep 1
done

for pdf in "$PDFDIR"/Rundfang*.pdf "$PDFDIR"/Statistik*.pdf; do
    name=$(basename "$pdf" .pdf | tr -c 'A-Za-z0-9_\n-' '_')
    pdfinfo "$pdf" | grep -E '^(Title|Page size|Pages):'
    # The queue embeds Type 3 fonts, of which pdftoppm complains harmlessly.
    pdftoppm -r 100 -png "$pdf" "$OUT/$name" 2>/dev/null
done
# The puzzle page's squares: 0.6 inch.
for pdf in "$PDFDIR"/Rundfang*.pdf; do
    python3 tools/measure_squares.py "$pdf"
done
ls -l "$OUT"
echo "Look at the pictures in $OUT: the puzzle page, the statistics page and the messages of a refused print."
