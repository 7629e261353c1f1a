# shellcheck shell=bash
# Sourced by the checks that print through a real CUPS queue (cups_print_check.sh,
# windows_check.sh): the scheduler and a PDF queue "PDF" as the default printer. The queue writes
# each job as a PDF file into ~/PDF of the user who printed.
# shellcheck source=common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

# shellcheck disable=SC2034  # read by the caller
CUPS_PACKAGES=(cups cups-bsd printer-driver-cups-pdf poppler-utils)
CUPSD_PID=

# start_cups: the scheduler running and the queue PDF the default printer. There is no service
# manager here, so a scheduler that is not running is started, and CUPSD_PID names it for the
# caller's clean-up (stop_cups); one that was running already is left to whoever started it.
start_cups() {
    if ! lpstat -r 2>/dev/null | grep -q "is running"; then
        /usr/sbin/cupsd -f &
        CUPSD_PID=$!
        for _ in $(seq 30); do
            lpstat -r 2>/dev/null | grep -q "is running" && break
            sleep 1
        done
    fi
    lpstat -r 2>/dev/null | grep -q "is running" || fail "cupsd did not start"
    add_pdf_queue PDF
    lpadmin -d PDF
    echo "default printer: $(lpstat -d)"
}

# add_pdf_queue NAME: a queue NAME that writes PDF files, enabled and accepting jobs, unless there
# is one of that name already.
add_pdf_queue() {
    lpstat -p "$1" >/dev/null 2>&1 || lpadmin -p "$1" -v cups-pdf:/ -E -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd
}

# stop_cups: ends the scheduler that start_cups started, if it did.
stop_cups() {
    if [ -n "$CUPSD_PID" ]; then
        kill "$CUPSD_PID" 2>/dev/null || true
        wait "$CUPSD_PID" 2>/dev/null || true
        CUPSD_PID=
    fi
}
