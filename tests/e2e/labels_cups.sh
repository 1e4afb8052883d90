#!/usr/bin/env bash
# Prints judges through real print queues: a CUPS server of its own with PDF queues, chosen
# with `labels --printer`. The PDF a queue writes is read back like the built-in printer's.
# Positions count from the corner of the area the queue reports as printable, plus the
# printer's offsets: the whole page for the plain PDF queue, 4.2 mm in for a queue whose
# driver says so. A queue that rejects or holds jobs, or is removed, prints nothing and says so.
# Needs root (it runs its own scheduler); exits 77 (skipped) when that or CUPS is not to be had.
set -uo pipefail
cli=$1
check=$2
sample=$3
install_deps=$4
skip=77
queue=JurixQrTest
margin_queue=JurixQrRand
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd

if [ "$(id -u)" -ne 0 ]; then
    echo "SKIP: a CUPS server of its own needs root"
    exit $skip
fi
if ! command -v cupsd >/dev/null || ! command -v lpadmin >/dev/null || [ ! -e "$ppd" ]; then
    if ! "$install_deps" cups cups-client printer-driver-cups-pdf >/dev/null 2>&1; then
        echo "SKIP: CUPS could not be installed"
        exit $skip
    fi
fi

source "$(dirname "$0")/../support/e2e.sh"
started=""
cleanup() {
    lpadmin -x "$queue" >/dev/null 2>&1
    lpadmin -x "$margin_queue" >/dev/null 2>&1
    if [ -n "$started" ]; then
        kill "$started" 2>/dev/null
        wait "$started" 2>/dev/null
    fi
}

running() { lpstat -r 2>/dev/null | grep -q "is running"; }
if ! running; then
    cupsd -f >"$work/cupsd.log" 2>&1 &
    started=$!
    for _ in $(seq 100); do
        running && break
        sleep 0.2
    done
fi
if ! running; then
    echo "SKIP: the CUPS server did not start"
    cat "$work/cupsd.log"
    exit $skip
fi
# The second queue's driver reports a printable area that starts 4.2 mm (11.91 pt) from the
# paper's left and top edges.
sed 's|^\*ImageableArea A4/A4: .*|*ImageableArea A4/A4: "11.91 11.91 583.09 830.09"|' "$ppd" \
    >"$work/rand.ppd"
for q in "$queue:$ppd" "$margin_queue:$work/rand.ppd"; do
    if ! lpadmin -p "${q%%:*}" -v cups-pdf:/ -E -P "${q#*:}" 2>"$work/lpadmin.err"; then
        echo "FAIL: the PDF queue ${q%%:*} could not be set up: $(cat "$work/lpadmin.err")"
        exit 1
    fi
done

cd "$work"
head -n 5 "$sample" >small.csv
"$cli" payload small.csv >small.payloads 2>/dev/null

outdir=$(eval echo "~$(id -un)")/PDF
mkdir -p "$outdir"
new_pdfs() { comm -13 <(sort <<<"$1") <(ls "$outdir" 2>/dev/null | sort); }
jobs_left() { lpstat -o 2>/dev/null; }

# Waits for the one PDF file the queues write for a job and copies it to $1.
fetch_pdf() {
    local before=$1 target=$2 pdf=""
    for _ in $(seq 120); do
        pdf=$(new_pdfs "$before" | head -n 1)
        # The queue writes its file in steps; take it once no job is left.
        if [ -n "$pdf" ] && [ -z "$(jobs_left)" ]; then
            cp "$outdir/$pdf" "$target"
            rm -f "$outdir/$pdf"
            return 0
        fi
        sleep 0.5
    done
    tail -n 20 /var/log/cups/error_log 2>/dev/null
    return 1
}

# Without a calibration the queue is refused.
count=$((count + 1))
status=0
"$cli" labels small.csv --printer "$queue" 2>refused.err || status=$?
if [ "$status" -eq 1 ] && grep -q "noch nicht kalibriert" refused.err; then
    pass "uncalibrated printer refused"
else
    fail "uncalibrated printer: exit $status, $(cat refused.err)"
fi

# Both queues and the built-in PDF printer calibrated 2 mm to the right and 1 mm up.
record() {
    printf "\\x00\\x00\\x$(printf %02x ${#1})%s%$((50 - ${#1}))s" "$1" ''
    printf '\x02\x00\xff\xff'
}
{ record "$queue"; record "$margin_queue"; record "PDF-Datei"; } >Klebra.ini

# The same sheet from the built-in PDF printer, for comparison.
"$cli" labels small.csv -o builtin.pdf --start 3 --offsets Klebra.ini 2>/dev/null

for case in "$queue:0:0" "$margin_queue:4.2:4.2"; do
    count=$((count + 1))
    name=${case%%:*}
    corner=${case#*:}
    origin=$(awk -v x="${corner%%:*}" -v y="${corner#*:}" 'BEGIN { printf "%.4f,%.4f", x + 2, y - 1 }')
    before=$(ls "$outdir")
    if ! "$cli" labels small.csv --printer "$name" --start 3 2>labels.err; then
        fail "labels --printer $name: $(cat labels.err)"
        continue
    fi
    if ! fetch_pdf "$before" "$name.pdf"; then
        fail "the queue $name wrote no PDF"
        continue
    fi
    # The queue's converter turns the fonts into pictures, so only the codes tell positions.
    if "$check" --pdf "$name.pdf" --payloads small.payloads --start 3 --origin-mm "$origin" \
        --no-text >check.out; then
        pass "printed through $name, printable area at ${corner/:/,} mm: $(tail -n 1 check.out)"
    else
        fail "printed through $name (printable area at ${corner/:/,} mm):"; cat check.out
    fi
done
# The page's corner is the plain queue's origin, as it is the built-in printer's.
count=$((count + 1))
if "$check" --pdf builtin.pdf --payloads small.payloads --start 3 --origin-mm 2,-1 >check.out; then
    pass "the built-in PDF printer puts the codes at the same places"
else
    fail "the built-in PDF printer:"; cat check.out
fi

# Refused and held jobs: exit 1, the reason, and nothing printed or left waiting.
refused() {
    local what=$1 expected=$2 before status=0
    count=$((count + 1))
    before=$(ls "$outdir")
    "$cli" labels small.csv --printer "$queue" 2>refused.err || status=$?
    sleep 1
    if [ "$status" -eq 1 ] && grep -q "Der Druck wurde abgebrochen:" refused.err &&
        grep -q "$expected" refused.err && [ -z "$(jobs_left)" ] &&
        [ -z "$(new_pdfs "$before")" ]; then
        pass "$what: $(tail -n 1 refused.err)"
    else
        fail "$what: exit $status, $(cat refused.err), jobs: $(jobs_left)"
    fi
}
cupsreject -r "Wartung" "$queue"
refused "a queue that rejects jobs" "abgelehnt"
cupsaccept "$queue"
cupsdisable "$queue"
refused "a halted queue" "angehalten"
cupsenable "$queue"

# A queue removed after its offsets were stored: refused, and no other queue gets the job.
lpadmin -x "$queue"
count=$((count + 1))
before=$(ls "$outdir")
status=0
"$cli" labels small.csv --printer "$queue" 2>removed.err || status=$?
sleep 1
if [ "$status" -ne 0 ] && grep -q "\"$queue\" ist nicht installiert" removed.err &&
    [ -z "$(jobs_left)" ] && [ -z "$(new_pdfs "$before")" ]; then
    pass "a removed queue is refused: $(cat removed.err)"
else
    fail "a removed queue: exit $status, $(cat removed.err), jobs: $(jobs_left)"
fi

finish
