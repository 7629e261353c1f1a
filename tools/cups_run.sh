#!/usr/bin/env bash
# Runs a test program against a CUPS scheduler of its own, which the suite's printing cases need:
# the default printer PDF (the PDF printer's driver, writing into the scheduler's folder), a queue
# that refuses jobs and one for the program to delete while it runs. Every job the program hands
# to a queue must then complete. Where cupsd cannot be started the run is skipped (status 77) with
# the reason; as root, which CI is, that is a failure unless CUPS is not installed at all.
# Usage: tools/cups_run.sh PROGRAM [ARGUMENT...]
set -euo pipefail
# shellcheck source=lib/cups.sh
source "$(dirname "$0")/lib/cups.sh"

[ $# -ge 1 ] || { echo "usage: $0 PROGRAM [ARGUMENT...]" >&2; exit 2; }
SKIP=77
# The scheduler's socket lives in the folder, whose name must fit into a socket address.
BASE=${TMPDIR:-/tmp}
[ ${#BASE} -le 60 ] || BASE=/tmp
DIR=$(mktemp -d "$BASE/rundfang-cups.XXXXXX")
cleanup() {
    stop_cups
    rm -rf "$DIR"
}
trap cleanup EXIT
on_fail() {
    echo "--- the scheduler's log:"
    tail -n 30 "$DIR/log/error_log" 2>/dev/null || true
}

if ! start_private_cups "$DIR" 2>"$DIR/start.log"; then
    reason=$(tr '\n' ' ' <"$DIR/start.log")
    if [ "$(id -u)" -eq 0 ] && [ -x /usr/sbin/cupsd ] && [ -f "$CUPS_PDF_PPD" ]; then
        fail "cupsd did not start as root: $reason"
    fi
    echo "SKIP: no CUPS scheduler for the printing cases: $reason"
    exit "$SKIP"
fi

mkdir -p "$DIR/out"
# The scheduler's user writes the printed file.
chmod 777 "$DIR/out"
add_pdf_queue PDF "file://$DIR/out/PDF"
add_pdf_queue RundfangRefuses file:///dev/null
add_pdf_queue RundfangDeleted file:///dev/null
cupsreject -r "refused by the test's scheduler" RundfangRefuses
lpadmin -d PDF
# The default printer is the scheduler's, whatever the caller's environment or options name.
unset PRINTER
export LPDEST=PDF RUNDFANG_PRINT_CHECK=1 RUNDFANG_REFUSING_QUEUE=RundfangRefuses RUNDFANG_DELETED_QUEUE=RundfangDeleted

"$@"

# Every job handed over is printed: none left waiting, none stopped by its filters.
for _ in $(seq 600); do
    [ -z "$(lpstat -o 2>/dev/null)" ] && break
    sleep 0.2
done
[ -z "$(lpstat -o 2>/dev/null)" ] || fail "print jobs did not finish: $(lpstat -o)"
queued=$(grep -c '\] File of type .* queued by' "$DIR/log/error_log" || true)
completed=$(grep -c '\] Job completed\.' "$DIR/log/error_log" || true)
[ "$queued" -eq "$completed" ] || fail "$queued print jobs queued, $completed completed"
echo "print jobs completed: $completed"
