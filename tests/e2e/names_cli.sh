#!/usr/bin/env bash
# Judges whose names hold letters Windows-1252 lacks travel every road of `jurix-qr-cli` as they
# are written: from a UTF-8 list and from a Lenex file into the payload and the export, and onto
# the labels, where a real reader finds them in the codes and in the PDF's text, drawn in the
# label font itself.
set -uo pipefail
cli=$1
check=$2
fixtures=$3
source "$(dirname "$0")/../support/e2e.sh"
cd "$work"

csv=$fixtures/namen_wie_geschrieben.csv
lef=$fixtures/namen_wie_geschrieben.lef
payloads=$fixtures/erwartet/namen_wie_geschrieben.payloads

# payload and export: the same letters from both files, and not a word of warning.
for file in "$csv" "$lef"; do
    name=$(basename "$file")
    "$cli" payload "$file" >"$name.payloads" 2>"$name.err"
    expect_eq "payload $name exit" "$?" 0
    cmp -s "$name.payloads" "$payloads" || fail "payload $name: $(diff "$name.payloads" "$payloads" | head -5)"
    expect_eq "payload $name warning" "$(cat "$name.err")" ""
    "$cli" export "$file" -o "$name.csv" 2>"$name.err"
    cmp -s "$name.csv" "$csv" || fail "export $name: $(diff "$name.csv" "$csv" | head -5)"
    expect_eq "export $name warning" "$(cat "$name.err")" ""
done

# labels: every code decodes to its payload, every text stands where the layout puts it.
QT_QPA_PLATFORM=offscreen "$cli" labels "$csv" -o labels.pdf 2>labels.err
expect_eq "labels exit" "$?" 0
"$check" --pdf labels.pdf --payloads "$payloads" >labels.out || { fail "labels:"; cat labels.out; }
# The PDF's text holds each name and club whole, and no other font stood in for a letter.
pdftotext -enc UTF-8 labels.pdf text.txt
while IFS=';' read -r _ _ family given club _; do
    for text in "$family" "$given" "$club"; do
        grep -qF -- "$text" text.txt || fail "labels: \"$text\" is not in the PDF's text"
    done
done <"$payloads"
fonts=$(pdffonts labels.pdf | tail -n +3 | awk '{print $1}' | sort -u | tr '\n' ' ')
expect_eq "labels fonts" "$fonts" "LiberationSans "

finish_with "names as written: all checks passed"
