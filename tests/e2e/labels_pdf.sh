#!/usr/bin/env bash
# Prints the sample judges with `jurix-qr-cli labels` to PDF files and checks the sheets with
# real readers (label_sheet_check): every code decodes to its row's payload, the codes' edges
# and the texts stand where the layout puts them, and the page count is right.
set -euo pipefail
cli=$1
check=$2
sample=$3
source "$(dirname "$0")/../support/e2e.sh"
# A run in this folder finds no offset file of the caller's.
cd "$work"

"$cli" payload "$sample" >sample.payloads 2>/dev/null
"$cli" export "$sample" -o sorted.csv --sort 2>/dev/null
"$cli" payload sorted.csv >sorted.payloads 2>/dev/null

# labels NAME CSV PAYLOADS [OPTIONS ...]: the options go to both programs.
labels() {
    local name=$1 csv=$2 payloads=$3
    shift 3
    count=$((count + 1))
    if ! "$cli" labels "$csv" -o "$name.pdf" "$@" 2>"$name.err"; then
        fail "$name: jurix-qr-cli labels failed: $(cat "$name.err")"
        return
    fi
    if ! "$check" --pdf "$name.pdf" --payloads "$payloads" "$@" >"$name.out"; then
        fail "$name:"
        cat "$name.out"
        return
    fi
    pass "$name: $(tail -n 1 "$name.out")"
}

labels "AVERY from label 1" "$sample" sample.payloads
labels "AVERY from label 12 at 300 dpi" "$sample" sample.payloads --start 12 --dpi 300
labels "HERMA from label 5" "$sample" sample.payloads --sheet herma --start 5
labels "AVERY, new sheet for every club" "$sample" sample.payloads --club-break
labels "sorted, AVERY, new sheet for every club" sorted.csv sorted.payloads --club-break
labels "sorted, HERMA from label 14, new sheet for every club" sorted.csv sorted.payloads \
    --sheet herma --start 14 --club-break

# Chosen rows only: their codes, in table order, from the start label on.
count=$((count + 1))
awk 'NR == 3 || NR == 7 || NR == 8 || NR == 9' sample.payloads >rows.payloads
if "$cli" labels "$sample" -o rows.pdf --rows 9,7-8,3 --start 5 2>rows.err &&
    "$check" --pdf rows.pdf --payloads rows.payloads --start 5 >rows.out; then
    pass "rows 3 and 7 to 9 from label 5: $(tail -n 1 rows.out)"
else
    fail "rows 3 and 7 to 9: $(cat rows.err)"; cat rows.out 2>/dev/null
fi

# The PDF printer's offsets come from the offset file: 3 mm right, 2 mm up.
count=$((count + 1))
{
    printf '\x00\x00\x09PDF-Datei'
    printf '%41s' ''
    printf '\x03\x00\xfe\xff'
} >Klebra.ini
"$cli" labels "$sample" -o offsets.pdf
if "$check" --pdf offsets.pdf --payloads sample.payloads --origin-mm 3,-2 >offsets.out; then
    pass "offsets of the PDF printer: $(tail -n 1 offsets.out)"
else
    fail "offsets of the PDF printer:"; cat offsets.out
fi
rm Klebra.ini

# Arial is embedded as the metric twin the machine has.
count=$((count + 1))
if pdffonts "AVERY from label 1.pdf" | grep -qE '^LiberationSans +CID TrueType +Identity-H +yes'; then
    pass "font embedded"
else
    fail "font not embedded:"; pdffonts "AVERY from label 1.pdf"
fi

# A row the checks refuse: exit code 1, the message on standard error, no file.
count=$((count + 1))
printf 'Muster;Erika;SV Beispiel;321;654;nein;nein;nein;nein;nein;W;\n' >refused.csv
status=0
"$cli" labels refused.csv -o refused.pdf 2>refused.err || status=$?
if [ "$status" -eq 1 ] && grep -q 'muss mind. 1. Qualifikation' refused.err && [ ! -e refused.pdf ]; then
    pass "refused row"
else
    fail "refused row: exit $status, $(cat refused.err)"
fi

# Usage errors: exit code 2 and a German message, no file.
# usage NAME EXPECTED-TEXT ARGUMENTS ...
usage() {
    local name=$1 text=$2
    shift 2
    count=$((count + 1))
    status=0
    "$cli" labels "$@" 2>usage.err || status=$?
    if [ "$status" -eq 2 ] && grep -qF -- "$text" usage.err && [ ! -e usage.pdf ]; then
        pass "$name"
    else
        fail "$name: exit $status, $(head -n 1 usage.err)"
    fi
}
usage "start label beyond the sheet" "erlaubt: 1 bis 12" "$sample" -o usage.pdf --start 13
usage "unknown sheet" "Unbekanntes Etikettenformat" "$sample" -o usage.pdf --sheet zweckform
usage "no target" "-o" "$sample"
usage "printer not installed" "ist nicht installiert" "$sample" --printer "Kein Drucker"
usage "missing CSV file" "kampfrichter-fehlt.csv" kampfrichter-fehlt.csv -o usage.pdf
usage "a row beyond the table" "Die Zeile 41 gibt es nicht: die Liste hat 40 Zeilen." \
    "$sample" -o usage.pdf --rows 2,41
usage "rows that are no numbers" "Ungültiger Wert für --rows" "$sample" -o usage.pdf --rows 3-x
usage "row 0" "Ungültiger Wert für --rows" "$sample" -o usage.pdf --rows 0,2

finish
