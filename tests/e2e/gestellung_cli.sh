#!/usr/bin/env bash
# Runs `jurix-qr-cli gestellung` on the meet fixtures, a Lenex file and a club's DSV lists with
# the meet's definitions, against a journal written by hand as a station would have left it.
# The CSV files are checked to the byte, the PDF report with pdftotext; what cannot be counted
# is named on standard error while the rest is counted.
set -uo pipefail
cli=$1
fixtures=$2/meldungen
source "$(dirname "$0")/../support/e2e.sh"

header='Zeit;Abschnitt;Datum;Abschnittsname;Familienname;Vorname;Verein;Lizenz-Nr;Vereins-ID;Qualifikationen;MWD;Art;Gescannt'
# Session 1: Blautal by its ID under a shorter name, Ostheim by its name alone, the Dutch guest.
# Session 2: van den Berg checked in and taken back.
cat >"$work/journal.csv" <<JOURNAL
$header
2025-06-07T08:40:00+02:00;1;07.06.2025;Samstag Vormittag;Brandstätter;Jürgen;SV Blautal;KR-1;4711;SCH;M;Scan;
2025-06-07T08:41:00+02:00;1;07.06.2025;Samstag Vormittag;Lange;Eva; schwimmfreunde OSTHEIM ;;;WKR;W;Hand;
2025-06-07T08:42:00+02:00;1;07.06.2025;Samstag Vormittag;de Vries;Sanne;Zwemclub De Dolfijn;;ZCD;ZR;W;Scan;
2025-06-07T14:40:00+02:00;2;07.06.2025;Samstag Nachmittag;van den Berg;Greta;SV Blautal 1921;KR-2;4711;ZR;W;Scan;
2025-06-07T14:41:00+02:00;2;07.06.2025;Samstag Nachmittag;van den Berg;Greta;SV Blautal 1921;KR-2;4711;ZR;W;Zurückgenommen;
JOURNAL

crlf() { sed 's/$/\r/'; }
csvHeader='Abschnitt;Verein;Vereins-ID;Starts;Soll;Zugesagt;Anwesend;Fehlend'

# Lenex: starts and promised judges per club and session; the foreign guest owes none.
"$cli" gestellung --meldungen "$fixtures/meldungen.lef" --journal "$work/journal.csv" \
    -o "$work/lenex.csv" 2>"$work/err"
expect_eq "lenex exit" "$?" 0
expect_eq "lenex warnings" "$(cat "$work/err")" ""
expect_eq "lenex csv" "$(cat "$work/lenex.csv")" "$(crlf <<CSV
$csvHeader
1;Schwimmfreunde Ostheim;6031;1;1;0;1;0
1;SV Blautal 1921;4711;4;1;2;1;0
1;Zwemclub De Dolfijn;ZCD;1;0;1;1;0
2;Schwimmfreunde Ostheim;6031;1;1;0;0;1
2;SV Blautal 1921;4711;1;1;1;0;1
2;Zwemclub De Dolfijn;ZCD;1;0;0;0;0
CSV
)"

# --ausland-stellt: the guest owes like the others; one session, to standard output.
expect_eq "ausland-stellt" "$("$cli" gestellung --ausland-stellt --abschnitt 2 \
    --journal "$work/journal.csv" --meldungen "$fixtures/meldungen.lef" -o - | tr -d '\r')" \
    "$(printf '%s\n' "$csvHeader" '2;Schwimmfreunde Ostheim;6031;1;1;0;0;1' \
        '2;SV Blautal 1921;4711;1;1;1;0;1' '2;Zwemclub De Dolfijn;ZCD;1;1;0;0;1')"

# The DSV lists of the clubs with the meet's definitions, without a journal: nobody present.
"$cli" gestellung --meldungen "$fixtures/verein_ostheim.dsv7" "$fixtures/verein_blautal.dsv7" \
    "$fixtures/wettkampfdefinition.dsv7" -o "$work/dsv.csv" 2>"$work/err"
expect_eq "dsv exit" "$?" 0
expect_eq "dsv warnings" "$(cat "$work/err")" ""
expect_eq "dsv csv" "$(cat "$work/dsv.csv")" "$(crlf <<CSV
$csvHeader
1;SF Ostheim-Süd;6031;1;1;0;0;1
1;SV Blautal 1921;4711;3;1;2;0;1
2;SF Ostheim-Süd;6031;2;1;1;0;1
2;SV Blautal 1921;4711;3;1;1;0;1
3;SF Ostheim-Süd;6031;1;1;0;0;1
3;SV Blautal 1921;4711;2;1;1;0;1
CSV
)"

# Bad input: a list without sessions and no definitions, the same club in two files, a Lenex
# file without entries or results. Each is named; what can be counted is counted.
cp "$fixtures/verein_blautal.dsv7" "$work/blautal_kopie.dsv7"
"$cli" gestellung --meldungen "$fixtures/verein_ostheim.dsv7" "$fixtures/verein_blautal.dsv7" \
    "$work/blautal_kopie.dsv7" -o "$work/schlecht.csv" 2>"$work/err"
expect_eq "bad dsv exit" "$?" 0
expect_eq "bad dsv warnings" "$(cat "$work/err")" \
    "$(printf '%s\n' \
        'Die Datei "verein_ostheim.dsv7" nennt keine Abschnitte (keine ABSCHNITT-Zeile), und es ist keine Wettkampfdefinitionsliste geladen, die sie nennt.' \
        'Die Datei "verein_ostheim.dsv7" enthält Meldungen zu Wettkämpfen ohne bekannten Abschnitt; nicht gezählt: 4.' \
        'Der Verein "SV Blautal 1921" hat Meldungen in zwei Dateien, "verein_blautal.dsv7" und "blautal_kopie.dsv7"; beide werden gezählt.')"
expect_eq "bad dsv csv" "$(tr -d '\r' <"$work/schlecht.csv")" \
    "$(printf '%s\n' "$csvHeader" '1;SV Blautal 1921;4711;6;1;4;0;1' \
        '2;SV Blautal 1921;4711;6;1;2;0;1' '3;SV Blautal 1921;4711;4;1;2;0;1')"

cat >"$work/leer.lef" <<'LENEX'
<?xml version="1.0" encoding="UTF-8"?>
<LENEX version="3.0"><MEETS><MEET name="Leer" nation="GER"><SESSIONS>
<SESSION number="1" date="2025-06-07"><EVENTS><EVENT eventid="1" number="1" /></EVENTS></SESSION>
</SESSIONS><CLUBS><CLUB name="SV Leer" code="1" nation="GER" /></CLUBS></MEET></MEETS></LENEX>
LENEX
"$cli" gestellung --meldungen "$work/leer.lef" -o "$work/leer.csv" 2>"$work/err"
expect_eq "empty lenex exit" "$?" 0
grep -qF 'Die Datei "leer.lef" ist eine Lenex-Datei ohne Meldungen und ohne Ergebnisse' \
    "$work/err" || fail "empty lenex: $(cat "$work/err")"
expect_eq "empty lenex csv" "$(tr -d '\r' <"$work/leer.csv")" "$csvHeader"

# A results file counts its results.
expect_eq "results" "$("$cli" gestellung --meldungen "$fixtures/ergebnisse.lef" -o - | tr -d '\r')" \
    "$(printf '%s\n' "$csvHeader" '1;SV Blautal 1921;4711;2;1;0;0;1' \
        '2;SV Blautal 1921;4711;1;1;0;0;1')"

# The PDF report of one session, read back by a real reader.
"$cli" gestellung --meldungen "$fixtures/meldungen.lef" --journal "$work/journal.csv" \
    --abschnitt 1 -o "$work/gestellung.pdf" 2>/dev/null
expect_eq "pdf exit" "$?" 0
# The report draws no ligatures: "fi" comes back as two letters.
pdftotext -layout "$work/gestellung.pdf" - >"$work/gestellung.txt"
# The title goes on over lines where the page is too narrow for it.
flat=$(tr -s ' \n' '  ' <"$work/gestellung.txt")
for text in \
    "Kampfrichtergestellung – Internationales Pfingstschwimmen, Abschnitt 1 (07.06.2025, 09:00, Samstag Vormittag)" \
    "Zugesagt" "Fehlend" "Zwemclub De Dolfijn (NED)" "Schwimmfreunde Ostheim" \
    "16–60 Starts: 2" "Gastvereine aus dem Ausland stellen keine Kampfrichter." "Seite 1 von 1"; do
    [[ "$flat" == *"$text"* ]] || fail "pdf: no [$text]"
done
expect_eq "pdf summe" "$(sed -n 's/^ *\(Summe .*\)/\1/p' "$work/gestellung.txt" | tr -s ' ')" \
    "Summe 6 2 3 3 0"
expect_eq "pdf size" "$(pdfinfo "$work/gestellung.pdf" | grep -c 'A4')" 1
# The counts stand right-aligned under their caption: the three clubs' starts and their sum end
# where "Starts" ends.
expect_eq "pdf right-aligned" "$(pdftotext -bbox "$work/gestellung.pdf" - | awk -F'"' '
    />Starts</ { right = $6 }
    right && />[0-9]+</ { d = $6 - right; if (d < 0.5 && d > -0.5) n++ }
    END { print n }')" 4

# Refusals: no entry files, no target, a file that holds no entries, a journal not there.
"$cli" gestellung -o "$work/x.csv" 2>"$work/err"
expect_eq "no entries exit" "$?" 2
grep -q "Es fehlen die Meldedateien" "$work/err" || fail "no entries: $(cat "$work/err")"
"$cli" gestellung --meldungen "$fixtures/meldungen.lef" 2>"$work/err"
expect_eq "no output exit" "$?" 2
grep -q "Es fehlt die Zieldatei" "$work/err" || fail "no output: $(cat "$work/err")"
"$cli" gestellung --meldungen "$work/journal.csv" -o "$work/x.csv" 2>"$work/err"
expect_eq "no entry file exit" "$?" 2
grep -qF 'Datei "journal.csv": Die Datei ist weder eine DSV- noch eine Lenex-Datei' "$work/err" ||
    fail "no entry file: $(cat "$work/err")"
"$cli" gestellung --meldungen "$fixtures/meldungen.lef" --journal "$work/fehlt.csv" \
    -o "$work/x.csv" 2>"$work/err"
expect_eq "missing journal exit" "$?" 2
expect_end "missing journal message" "$(cat "$work/err")" "$(printf 'Datei nicht gefunden\n%s' "$work/fehlt.csv")"
[ -e "$work/x.csv" ] && fail "a report was written after a refusal"

finish_with "gestellung: all passed"
