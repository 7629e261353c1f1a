#!/bin/sh
# End-to-end check of both printouts through a real CUPS queue that writes PDF files: installs
# and starts CUPS with a PDF queue as the default printer, prints a puzzle page and a statistics
# page from the test programs, measures the puzzle's squares and turns the resulting PDFs into
# PNG pictures to look at.
# Run by hand as root on a scratch machine; CI does not depend on it.
# Usage: tools/cups_print_check.sh [build-dir] [output-dir]
set -eu

BUILD=${1:-build}
OUT=${2:-/tmp/rundfang-print-check}
PDFDIR=${HOME}/PDF

need() { dpkg -s "$1" >/dev/null 2>&1; }
if ! need cups || ! need cups-bsd || ! need printer-driver-cups-pdf || ! need poppler-utils; then
    apt-get install -y --no-install-recommends cups cups-bsd printer-driver-cups-pdf poppler-utils
fi

# No service manager here: start the scheduler ourselves when it is not running, and stop it
# again at the end, so the machine is left without a default printer as it was found.
CUPSD_PID=
stop_cupsd() { [ -n "$CUPSD_PID" ] && kill "$CUPSD_PID" 2>/dev/null || true; }
trap stop_cupsd EXIT
if ! lpstat -r 2>/dev/null | grep -q "is running"; then
    /usr/sbin/cupsd -f &
    CUPSD_PID=$!
    tries=0
    until lpstat -r 2>/dev/null | grep -q "is running"; do
        tries=$((tries + 1))
        [ "$tries" -gt 30 ] && { echo "cupsd did not start" >&2; exit 1; }
        sleep 1
    done
fi

if ! lpstat -p PDF >/dev/null 2>&1; then
    lpadmin -p PDF -v cups-pdf:/ -E -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd
fi
lpadmin -d PDF
echo "default printer: $(lpstat -d)"

mkdir -p "$PDFDIR" "$OUT"
rm -f "$PDFDIR"/Rundfang*.pdf "$PDFDIR"/Statistik*.pdf "$OUT"/*.png

export RUNDFANG_PRINT_CHECK=1 QT_QPA_PLATFORM=offscreen
"$BUILD/tests/tst_puzzleprint" realPrinter
"$BUILD/tests/tst_statprint" realPrinter

# The jobs are done when the queue is empty and both files are there.
tries=0
until [ -z "$(lpstat -o 2>/dev/null)" ] && [ "$(ls "$PDFDIR" | grep -c -e '^Rundfang' -e '^Statistik')" -ge 2 ]; do
    tries=$((tries + 1))
    [ "$tries" -gt 120 ] && { echo "print jobs did not finish" >&2; lpstat -o >&2 || true; ls -l "$PDFDIR" >&2; exit 1; }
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
    python3 "$(dirname "$0")/measure_squares.py" "$pdf"
done
ls -l "$OUT"
echo "Look at the pictures in $OUT: the puzzle page and the statistics page."
