#!/usr/bin/env bash
# Prints a few judges through a real print queue: a CUPS server of its own with a PDF queue,
# chosen with `labels --printer`. The PDF the queue writes is read back like the built-in
# printer's, with the printable area's corner (as Qt reports it for the queue) plus the
# printer's offsets as the origin: positions count from the printable area, not the paper.
# Needs root (it runs its own scheduler); exits 77 (skipped) when that or CUPS is not to be had.
set -uo pipefail
cli=$1
check=$2
sample=$3
install_deps=$4
skip=77
queue=JurixQrTest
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

work=$(mktemp -d)
started=""
cleanup() {
    lpadmin -x "$queue" >/dev/null 2>&1
    if [ -n "$started" ]; then
        kill "$started" 2>/dev/null
        wait "$started" 2>/dev/null
    fi
    rm -rf "$work"
}
trap cleanup EXIT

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
if ! lpadmin -p "$queue" -v cups-pdf:/ -E -P "$ppd" 2>"$work/lpadmin.err"; then
    echo "FAIL: the PDF queue could not be set up: $(cat "$work/lpadmin.err")"
    exit 1
fi

cd "$work"
failures=0
count=0
head -n 5 "$sample" >small.csv
"$cli" payload small.csv >small.payloads 2>/dev/null

# Without a calibration the queue is refused.
count=$((count + 1))
status=0
"$cli" labels small.csv --printer "$queue" 2>refused.err || status=$?
if [ "$status" -eq 1 ] && grep -q "noch nicht kalibriert" refused.err; then
    echo "ok   uncalibrated printer refused"
else
    echo "FAIL uncalibrated printer: exit $status, $(cat refused.err)"; failures=$((failures + 1))
fi

# Calibrated 2 mm to the right and 1 mm up.
{
    printf "\\x00\\x00\\x$(printf %02x ${#queue})%s%$((50 - ${#queue}))s" "$queue" ''
    printf '\x02\x00\xff\xff'
} >Klebra.ini
outdir=$(eval echo "~$(id -un)")/PDF
mkdir -p "$outdir"
before=$(ls "$outdir" 2>/dev/null)
count=$((count + 1))
if ! "$cli" labels small.csv --printer "$queue" --start 3 2>labels.err; then
    echo "FAIL labels --printer: $(cat labels.err)"
    exit 1
fi
pdf=""
for _ in $(seq 120); do
    for f in "$outdir"/*.pdf; do
        [ -e "$f" ] || continue
        if ! grep -qxF "$(basename "$f")" <<<"$before"; then
            pdf=$f
        fi
    done
    # The queue writes its file in steps; take it once no job is left.
    if [ -n "$pdf" ] && [ -z "$(lpstat -o "$queue" 2>/dev/null)" ]; then
        break
    fi
    sleep 0.5
done
if [ -z "$pdf" ]; then
    echo "FAIL: the queue wrote no PDF"
    tail -n 20 /var/log/cups/error_log 2>/dev/null
    exit 1
fi
cp "$pdf" queue.pdf
rm -f "$pdf"

corner=$("$check" --printer-origin "$queue")
origin=$(awk -F, -v c="$corner" 'BEGIN { split(c, a, ","); printf "%.4f,%.4f", a[1] + 2, a[2] - 1 }')
# The queue's converter turns the fonts into pictures, so only the codes tell positions here.
if "$check" --pdf queue.pdf --payloads small.payloads --start 3 --origin-mm "$origin" \
    --no-text >check.out; then
    echo "ok   printed through the queue, printable area at $corner mm: $(tail -n 1 check.out)"
else
    echo "FAIL printed through the queue (printable area at $corner mm):"; cat check.out
    failures=$((failures + 1))
fi

echo "$((count - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
