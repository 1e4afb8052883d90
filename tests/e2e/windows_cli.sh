#!/usr/bin/env bash
# Runs the Windows build of jurix-qr-cli (under wine) and the Linux build side by side on the
# same inputs: every output file, standard output, standard error and exit code must be the
# same bytes. Then the Windows program alone with what only Windows has: drive paths with
# backslashes, file names with umlauts through the wide command line, and what a build without
# Qt cannot do.
set -uo pipefail
windows_cli=$1
linux_cli=$2
examples=$3
fixtures=$4
if [ -z "$linux_cli" ] || [ ! -x "$linux_cli" ]; then
    echo "SKIP: no Linux build of jurix-qr-cli to compare with (JURIX_REFERENCE_CLI)"
    exit 77
fi
source "$(dirname "$0")/../support/e2e.sh"

# The inputs every case sees, under the same relative names on both sides.
mkdir "$work/inputs"
cp "$examples/kampfrichter.csv" "$fixtures"/*.csv "$fixtures"/*.dsv? "$fixtures/meldung.lef" "$work/inputs/"
tr -d '\r' <"$examples/kampfrichter.csv" >"$work/inputs/nur-lf.csv"
cp "$examples/kampfrichter.csv" "$work/inputs/Prüfung Größe äöü.csv"
printf 'A;B;C;1;2;ja;;;;;M\r\nD;E;F;3;4;nein;nein;nein;nein;nein;W\r\n' >"$work/inputs/fehler.csv"
printf 'Grüße aus Köln – 5 €' >"$work/inputs/text.txt"
cp "$work/inputs/text.txt" "$work/inputs/Grüße ä.txt"
head -c 30000 /dev/zero | tr '\0' 7 >"$work/inputs/lang.txt"

# same NAME ARGS...: runs both programs in copies of the inputs and compares everything.
same() {
    local name=$1
    shift
    count=$((count + 1))
    local side
    for side in linux windows; do
        rm -rf "${work:?}/$side"
        cp -r "$work/inputs" "$work/$side"
    done
    (cd "$work/linux" && "$linux_cli" "$@" >../linux.out 2>../linux.err)
    echo $? >"$work/linux.rc"
    (cd "$work/windows" && "$windows_cli" "$@" >../windows.out 2>../windows.err)
    echo $? >"$work/windows.rc"
    local what
    for what in rc out err; do
        if ! cmp -s "$work/linux.$what" "$work/windows.$what"; then
            fail "$name: $what differs"
            diff <(head -c 2000 "$work/linux.$what") <(head -c 2000 "$work/windows.$what") | head -10
            return
        fi
    done
    if ! diff -r "$work/linux" "$work/windows" >"$work/diff"; then
        fail "$name: files differ"
        head -5 "$work/diff"
        return
    fi
    pass "$name"
}

same "payload, CR LF" payload kampfrichter.csv
same "payload, LF only" payload nur-lf.csv
same "payload, Windows-1252 file" payload ansi_umlaute.csv
same "payload, byte-order mark" payload bom_tabellenkalkulation.csv
same "payload, UTF-8 in the last line" payload utf8_letzte_zeile.csv
same "payload, example lines" payload beispielzeilen.csv
same "payload, DSV entry list" payload meldung_verein.dsv7
same "payload, DSV in Windows-1252" payload meldung_verein_ansi.dsv8
same "export, DSV panel over two sessions" export kampfgericht.dsv7 -o aus.csv --sort
same "check, no DSV file" check keine_dsv.dsv7
same "check, complete" check kampfrichter.csv
same "check, refused" check fehler.csv
same "check, missing file" check fehlt.csv
same "export" export kampfrichter.csv -o aus.csv
same "export, sorted" export kampfrichter.csv -o aus.csv --sort
same "export, LF input" export nur-lf.csv -o aus.csv --sort
same "export, Windows-1252 input" export ansi_umlaute.csv -o aus.csv
same "export over an old file" export beispielzeilen.csv -o kampfrichter.csv
same "export to standard output" export kampfrichter.csv -o - --sort
same "export, umlauts in both names" export "Prüfung Größe äöü.csv" -o "Ausgabe ß.csv" --sort
same "qr text" qr "KAMPFRICHTER;3;Müller;Jürgen;SV Nord;1;2;WKR;M;#;"
same "qr text, utf8nobom, no quiet zone" qr --encoding utf8nobom --quiet-zone 0 "Grüße"
same "qr svg to a file" qr --format svg --scale 3 --output code.svg "0123456789"
same "qr svg to standard output" qr --format svg -o - "HALLO WELT"
same "qr text file" qr --text-file text.txt
same "qr text file with umlauts in its name" qr --text-file "Grüße ä.txt" -o "Code ä.txt"
same "qr text file too long" qr --text-file lang.txt
same "qr text too long" qr "$(head -c 7090 /dev/zero | tr '\0' 1)"
same "usage error" export kampfrichter.csv

# What only the Windows program meets.
windows_only() { # NAME EXPECTED-RC ARGS...: runs in $work/windows, output in $work/w.out/.err
    local name=$1 expected=$2
    shift 2
    count=$((count + 1))
    (cd "$work/windows" && "$windows_cli" "$@" >../w.out 2>../w.err)
    local rc=$?
    if [ "$rc" -ne "$expected" ]; then
        fail "$name: exit code $rc, expected $expected: $(head -c 300 "$work/w.err")"
        return 1
    fi
    pass "$name"
}
rm -rf "$work/windows"
cp -r "$work/inputs" "$work/windows"
"$linux_cli" export "$work/inputs/Prüfung Größe äöü.csv" -o "$work/expected.csv" --sort 2>/dev/null
mkdir "$work/windows/Unterordner"
drive_path="Z:$(printf '%s' "$work/windows/Prüfung Größe äöü.csv" | tr '/' '\\')"
if windows_only "drive path with backslashes" 0 export "$drive_path" -o 'Unterordner\Sortiert ä.csv' --sort; then
    cmp -s "$work/expected.csv" "$work/windows/Unterordner/Sortiert ä.csv" ||
        fail "drive path: output differs"
fi
if windows_only "missing file named with backslashes" 2 check 'Unterordner\fehlt.csv'; then
    [ "$(cat "$work/w.err")" == "$(printf 'Datei nicht gefunden\nUnterordner\\fehlt.csv')" ] ||
        fail "missing file: $(cat "$work/w.err")"
fi
if windows_only "a folder as the target" 2 export kampfrichter.csv -o Unterordner; then
    grep -q "Ist ein Ordner" "$work/w.err" || fail "folder: $(cat "$work/w.err")"
fi
windows_only "labels need Qt" 2 labels kampfrichter.csv -o aus.pdf &&
    { grep -q "ohne Qt" "$work/w.err" || fail "labels: $(cat "$work/w.err")"; }
windows_only "Lenex needs Qt" 2 payload meldung.lef &&
    { grep -q "ohne Qt" "$work/w.err" || fail "lenex: $(cat "$work/w.err")"; }
windows_only "PNG needs Qt" 2 qr --format png -o code.png X &&
    { grep -q "ohne Qt" "$work/w.err" || fail "png: $(cat "$work/w.err")"; }
leftovers=$(find "$work/windows" -name '*.tmp*' | wc -l)
count=$((count + 1))
if [ "$leftovers" -eq 0 ]; then pass "no temporary files left"; else fail "$leftovers temporary files left"; fi

finish
