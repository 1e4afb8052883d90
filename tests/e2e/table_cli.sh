#!/usr/bin/env bash
# Runs `jurix-qr-cli payload`, `check` and `export` on the sample list and on small files, as a
# script that relies on the command-line contract would.
set -uo pipefail
cli=$1
examples=$2
fixtures=$3
source "$(dirname "$0")/../support/e2e.sh"

sample=$examples/kampfrichter.csv

# payload: one line per judge, trimmed cells, licence before club number.
"$cli" payload "$sample" >"$work/payload" 2>"$work/payload.err"
expect_eq "payload exit" "$?" 0
expect_eq "payload lines" "$(wc -l <"$work/payload")" 40
expect_eq "payload first" "$(head -n1 "$work/payload")" \
    "KAMPFRICHTER;3;Brandstätter;Jürgen;SV Blautal 1921;KR-2016-0112;4711;WKR ST AW SCH;M;#;"
expect_eq "payload shape" "$(grep -cv '^KAMPFRICHTER;3;.*;#;$' "$work/payload")" 0
# The sample's names keep every letter, the dotless ı of Yılmaz too, without a warning.
grep -q "KAMPFRICHTER;3;Yılmaz;Emre;" "$work/payload" || fail "payload: Yılmaz not as written"
expect_eq "payload warning" "$(cat "$work/payload.err")" ""

# check: the sample is complete; a row without qualification is refused with exit code 1.
expect_eq "check sample" "$("$cli" check "$sample" 2>/dev/null)" "OK"
printf 'A;B;C;1;2;ja;;;;;M\r\nD;E;F;3;4;nein;nein;nein;nein;nein;W\r\n' >"$work/bad.csv"
"$cli" check "$work/bad.csv" >"$work/out" 2>"$work/err"
expect_eq "check refused exit" "$?" 1
expect_eq "check refused message" "$(cat "$work/err")" \
    "$(printf 'In Zeile 2\n\nmuss mind. 1. Qualifikation\nmit "ja" angegeben werden.')"
"$cli" check "$work/missing.csv" >/dev/null 2>"$work/err"
expect_eq "check missing file exit" "$?" 2
expect_end "check missing file message" "$(cat "$work/err")" "$(printf 'Datei nicht gefunden\n%s' "$work/missing.csv")"

# export --sort: clubs, then family names by code; CR LF, no byte-order mark.
"$cli" export "$sample" -o "$work/sorted.csv" --sort 2>/dev/null
expect_eq "export exit" "$?" 0
expect_eq "export first" "$(head -n1 "$work/sorted.csv")" \
    "$(printf 'Acar;Deniz;1. SC Lindenau;6031;KR-2022-1104;nein;ja;nein;nein;nein;D;\r')"
expect_eq "export lines" "$(grep -c $'\r$' "$work/sorted.csv")" 40
expect_eq "export bom" "$(head -c3 "$work/sorted.csv" | od -An -tx1 | tr -d ' ')" "416361"
clubs=$(cut -d';' -f3 "$work/sorted.csv" | uniq | tr '\n' '|')
expect_eq "export club order" "$clubs" \
    "1. SC Lindenau|SG Möwensee|SV Blautal 1921|Schwimmfreunde Ostheim|TSV Grünwiesen|Wasserfreunde Kühnsberg|"
expect_eq "export umlaut last" "$(sed -n 7p "$work/sorted.csv" | cut -d';' -f1)" "Öztürk"
# Sorting a sorted list changes nothing; an unsorted export keeps the file's order.
"$cli" export "$work/sorted.csv" -o "$work/again.csv" --sort 2>/dev/null
cmp -s "$work/sorted.csv" "$work/again.csv" || fail "export: second sort changed the list"
"$cli" export "$sample" -o "$work/plain.csv" 2>/dev/null
expect_eq "export unsorted first" "$(head -n1 "$work/plain.csv" | cut -d';' -f1)" "Brandstätter"

# Byte-order mark of a spreadsheet's "CSV UTF-8": not part of the first name.
expect_eq "bom skipped" "$("$cli" payload "$fixtures/bom_tabellenkalkulation.csv" | head -n1 | cut -d';' -f3)" "Müller"

# A failed export is reported in German words with the file's name and leaves nothing behind:
# here the target is a folder, so the finished file cannot take its place.
mkdir "$work/folder.csv"
"$cli" export "$sample" -o "$work/folder.csv" 2>"$work/err"
expect_eq "export failure exit" "$?" 2
expect_end "export failure message" "$(cat "$work/err")" "$(printf 'Ist ein Ordner\n%s' "$work/folder.csv")"
expect_eq "export failure leftovers" "$(find "$work" -name 'folder.csv.tmp*' | wc -l)" 0
"$cli" export "$sample" -o "$work/no-such-folder/x.csv" 2>/dev/null
expect_eq "export missing folder exit" "$?" 2

finish_with "table commands: all checks passed"
