#!/usr/bin/env bash
# Runs `jurix-qr-cli` on the federations' judge files as a script would: `export` of each
# fixture against the CSV the mapping gives, the refusals of broken files, and `payload`,
# `check` and `labels` reading such files wherever they read IN.csv.
set -uo pipefail
cli=$1
fixtures=$2
source "$(dirname "$0")/../support/e2e.sh"

# export: each fixture gives exactly the expected rows.
for pair in meldung_verein.dsv7:meldung_verein.csv meldung_verein_ansi.dsv8:meldung_verein_ansi.csv \
    kampfgericht.dsv7:kampfgericht.csv meldung.lef:meldung.csv meldung.lxf:meldung.csv \
    luecken.dsv7:luecken.csv; do
    file=${pair%%:*}
    expected=${pair#*:}
    "$cli" export "$fixtures/$file" -o "$work/$file.csv" 2>"$work/$file.err"
    expect_eq "export $file exit" "$?" 0
    cmp -s "$work/$file.csv" "$fixtures/erwartet/$expected" ||
        fail "export $file: $(diff "$work/$file.csv" "$fixtures/erwartet/$expected" | head -5)"
done
# The warning names the rows still to fill in: for a file with every gap, all of them at once,
# as the window shows them; and check says the same before its verdict.
expect_eq "export luecken.dsv7 warning" "$(cat "$work/luecken.dsv7.err")" \
    "$(cat "$fixtures/erwartet/luecken.warnung")"
"$cli" check "$fixtures/luecken.dsv7" >/dev/null 2>"$work/err"
[[ "$(cat "$work/err")" == "$(cat "$fixtures/erwartet/luecken.warnung")"* ]] ||
    fail "check luecken.dsv7: $(head -3 "$work/err")"
grep -q "Die Lizenz-Nr fehlt: Zeile 3" "$work/meldung.lxf.err" || fail "export lxf: warning"
grep -q "Das Geschlecht (MWD) fehlt: Zeile 4" "$work/meldung_verein_ansi.dsv8.err" ||
    fail "export dsv8: warning"

# The kind comes from the content, whatever the name: Lenex as .xml, a zipped one as .zip, and a
# file read once through standard input, a pipe and a named FIFO.
cp "$fixtures/meldung.lef" "$work/meet.xml"
cp "$fixtures/meldung.lxf" "$work/meet.zip"
for file in meet.xml meet.zip; do
    expect_eq "export $file" "$("$cli" export "$work/$file" -o - 2>/dev/null)" \
        "$(cat "$fixtures/erwartet/meldung.csv")"
done
expect_eq "export -" "$("$cli" export - -o - <"$fixtures/kampfgericht.dsv7" 2>/dev/null)" \
    "$(cat "$fixtures/erwartet/kampfgericht.csv")"
expect_eq "export from a pipe" \
    "$("$cli" export <(cat "$fixtures/meldung.lxf") -o - 2>/dev/null)" \
    "$(cat "$fixtures/erwartet/meldung.csv")"
mkfifo "$work/fifo"
cat "$fixtures/meldung_verein.dsv7" >"$work/fifo" &
expect_eq "export from a FIFO" "$(timeout 60 "$cli" export "$work/fifo" -o - 2>/dev/null)" \
    "$(cat "$fixtures/erwartet/meldung_verein.csv")"
wait
# A device that never ends stops at the limit every file has.
timeout 120 "$cli" check /dev/zero 2>"$work/err"
expect_eq "/dev/zero exit" "$?" 2
expect_eq "/dev/zero message" "$(cat "$work/err")" \
    "\"/dev/zero\" kann nicht eingelesen werden: Die Datei ist größer als 100 MB und wird nicht eingelesen."

# Broken files are refused with exit code 2 and their reason; nothing is written.
while IFS='|' read -r file message; do
    "$cli" export "$fixtures/$file" -o "$work/refused.csv" 2>"$work/err"
    expect_eq "refused $file exit" "$?" 2
    expect_eq "refused $file message" "$(cat "$work/err")" \
        "\"$fixtures/$file\" kann nicht eingelesen werden: $message"
    [ -e "$work/refused.csv" ] && fail "refused $file: a file was written"
done <<'CASES'
keine_dsv.dsv7|Die Datei ist keine DSV-Datei: Sie beginnt nicht mit "FORMAT:".
wettkampfdefinition.dsv7|Die Datei ist eine DSV-Wettkampfdefinitionsliste (Format 7): Sie beschreibt die Wettkämpfe einer Veranstaltung und nennt keine Kampfrichter.
kaputt.lef|Die Lenex-Datei ist beschädigt: ungültiges XML in Zeile 9.
ohne_lef.lxf|Das ZIP-Archiv enthält keine Lenex-Datei (.lef).
zu_gross.lxf|Die Lenex-Datei im ZIP-Archiv ist zu groß: Entpackt wäre sie größer als 100 MB.
CASES

# payload and check read the same rows; the empty licence numbers fail the print checks.
expect_eq "payload lxf" "$("$cli" payload "$fixtures/meldung.lxf" 2>/dev/null | sed -n 2p)" \
    "KAMPFRICHTER;3;van den Berg;Greta;SV Blautal 1921;KR-2019-0433;4711;WKR ST;W;#;"
"$cli" check "$fixtures/kampfgericht.dsv7" >/dev/null 2>"$work/err"
expect_eq "check dsv exit" "$?" 1
grep -q "Unvollständige Daten" "$work/err" || fail "check dsv: message"

# labels: a Lenex file with everything filled in prints, one label per official.
cat >"$work/komplett.lef" <<'LEF'
<?xml version="1.0" encoding="UTF-8"?>
<LENEX version="3.0"><MEETS><MEET name="Test"><SESSIONS><SESSION number="1"><JUDGES>
<JUDGE officialid="1" role="REF"/><JUDGE officialid="2" role="TIK"/></JUDGES></SESSION></SESSIONS>
<CLUBS><CLUB name="SV Blautal 1921" code="4711"><OFFICIALS>
<OFFICIAL officialid="1" lastname="Brandstätter" firstname="Jürgen" gender="M" license="KR-1"/>
<OFFICIAL officialid="2" lastname="Özkan" firstname="Leyla" gender="F" license="KR-2"/>
</OFFICIALS></CLUB></CLUBS></MEET></MEETS></LENEX>
LEF
QT_QPA_PLATFORM=offscreen "$cli" labels "$work/komplett.lef" -o "$work/labels.pdf" 2>"$work/err"
expect_eq "labels lef exit" "$?" 0
pdftotext "$work/labels.pdf" - 2>/dev/null | grep -q "Özkan" || fail "labels lef: no label of Özkan"
expect_eq "labels lef warning" "$(grep -v QStandardPaths "$work/err")" ""

finish_with "judge files: all checks passed"
