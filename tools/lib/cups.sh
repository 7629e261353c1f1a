# shellcheck shell=bash
# Sourced by the checks that print through a real CUPS queue (cups_print_check.sh, cups_run.sh,
# windows_check.sh): the system's scheduler or one of the check's own, and their queues.
# shellcheck source=common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

# shellcheck disable=SC2034  # read by the caller
CUPS_PACKAGES=(cups printer-driver-cups-pdf poppler-utils)
CUPSD_PID=
# The driver of the PDF queues: the cups-pdf printer's, whatever device a queue writes to.
CUPS_PDF_PPD=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd

# start_cups: the system's scheduler running and the queue PDF the default printer. There is no
# service manager here, so a scheduler that is not running is started, and CUPSD_PID names it for
# the caller's clean-up (stop_cups); one that was running already is left to whoever started it.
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

# add_pdf_queue NAME [DEVICE]: a queue NAME with the PDF printer's driver, enabled and accepting
# jobs, unless there is one of that name already. Its device is cups-pdf:/, which writes each job
# as a PDF file into ~/PDF of the user who printed, unless DEVICE names another.
add_pdf_queue() {
    # CUPS 2.4 warns that drivers are deprecated, for every queue: that warning alone is left out.
    lpstat -p "$1" >/dev/null 2>&1 \
        || lpadmin -p "$1" -v "${2:-cups-pdf:/}" -E -P "$CUPS_PDF_PPD" 2> >(grep -v 'drivers are deprecated' >&2)
}

# start_private_cups DIR: a scheduler of its own in the empty folder DIR, with its configuration,
# spool, logs and socket there. It listens on that socket alone, so it meets neither the system's
# scheduler nor that of another run at the same time; CUPS_SERVER, exported, leads the CUPS tools
# and the programs started from here to it. Where it cannot start, it says why on stderr and
# returns 1. stop_cups ends it.
start_private_cups() {
    local dir=$1 user group
    [ -x /usr/sbin/cupsd ] || { echo "cupsd is not installed (Debian's cups)" >&2; return 1; }
    [ -f "$CUPS_PDF_PPD" ] || { echo "the PDF printer's driver is not installed (printer-driver-cups-pdf)" >&2; return 1; }
    # The socket's path must fit into a socket address.
    [ ${#dir} -le 90 ] || { echo "the folder's name is too long for a socket: $dir" >&2; return 1; }
    mkdir -p "$dir"/etc "$dir"/spool/tmp "$dir"/cache "$dir"/state "$dir"/log || return 1
    # The filters run as the scheduler's user (lp under root), who reads the spool.
    chmod 755 "$dir"
    if [ "$(id -u)" -eq 0 ]; then
        user=lp group=lp
    else
        user=$(id -un) group=$(id -gn)
    fi
    cat >"$dir/etc/cups-files.conf" <<CONF
ServerRoot $dir/etc
RequestRoot $dir/spool
TempDir $dir/spool/tmp
CacheDir $dir/cache
StateDir $dir/state
ErrorLog $dir/log/error_log
AccessLog $dir/log/access_log
PageLog $dir/log/page_log
Printcap $dir/printcap
User $user
Group $group
SystemGroup $(id -gn)
FileDevice Yes
CreateSelfSignedCerts no
CONF
    # Whoever reaches the socket may do anything: the folder is this run's alone.
    cat >"$dir/etc/cupsd.conf" <<CONF
Listen $dir/cups.sock
LogLevel info
Browsing No
BrowseLocalProtocols none
DefaultShared No
WebInterface No
DefaultAuthType None
DefaultPolicy open
<Policy open>
  JobPrivateAccess all
  JobPrivateValues none
  SubscriptionPrivateAccess all
  SubscriptionPrivateValues none
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
    export CUPS_SERVER=$dir/cups.sock
    /usr/sbin/cupsd -f -c "$dir/etc/cupsd.conf" -s "$dir/etc/cups-files.conf" 2>>"$dir/log/cupsd.stderr" &
    CUPSD_PID=$!
    for _ in $(seq 100); do
        lpstat -r 2>/dev/null | grep -q "is running" && return 0
        kill -0 "$CUPSD_PID" 2>/dev/null || break
        sleep 0.2
    done
    echo "cupsd did not start; its last words:" >&2
    tail -n 5 "$dir/log/cupsd.stderr" "$dir/log/error_log" >&2 2>/dev/null
    stop_cups
    return 1
}

# stop_cups: ends the scheduler that start_cups or start_private_cups started, if one did.
stop_cups() {
    if [ -n "$CUPSD_PID" ]; then
        kill "$CUPSD_PID" 2>/dev/null || true
        wait "$CUPSD_PID" 2>/dev/null || true
        CUPSD_PID=
    fi
}
