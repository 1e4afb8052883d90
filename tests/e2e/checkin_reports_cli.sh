#!/usr/bin/env bash
# Runs `jurix-qr-cli anwesenheit` and `einsaetze` on the journals of two entrances, written by
# hand as a station would have left them: one with a line torn by a crash, one whose clock
# writes UTC, so that each time in the attendance report says its offset. The CSV reports are
# checked to the byte, the PDF reports with pdftotext.
set -uo pipefail
cli=$1
source "$(dirname "$0")/../support/e2e.sh"

header='Zeit;Abschnitt;Datum;Abschnittsname;Familienname;Vorname;Verein;Lizenz-Nr;Vereins-ID;Qualifikationen;MWD;Art;Gescannt'
# North: Brandstätter by scan, a hostile name by hand, Acar taken back and checked in again.
cat >"$work/nord.csv" <<JOURNAL
$header
2026-12-17T09:00:00+01:00;1;17.12.2026;Vorlauf;Brandstätter;Jürgen;SV Blautal 1921;KR-2016-0112;4711;WKR ST;M;Scan;"KAMPFRICHTER;3;Brandstätter"
2026-12-17T09:05:00+01:00;1;17.12.2026;Vorlauf;"'=HYPERLINK(""x"")";Eva;TSV Grünwiesen;;;WKR;W;Hand;
2026-12-17T09:06:00+01:00;1;17.12.2026;Vorlauf;Acar;Deniz;1. SC Lindenau;KR-2022-1104;6031;ST;D;Scan;\x1D
2026-12-17T09:07:00+01:00;1;17.12.2026;Vorlauf;Acar;Deniz;1. SC Lindenau;KR-2022-1104;6031;ST;D;Zurückgenommen;
2026-12-17T09:20:00+01:00;1;17.12.2026;Vorlauf;Acar;Deniz;1. SC Lindenau;KR-2022-1104;6031;ST;D;Aufgenommen;
JOURNAL
# South, in UTC: Brandstätter again (counts once, from 09:00 local), then alone in session 2;
# its last line was cut off by a crash.
cat >"$work/sued.csv" <<JOURNAL
$header
2026-12-17T08:02:00Z;1;17.12.2026;Vorlauf;BRANDSTÄTTER;Jürgen;SV Blautal;KR-2016-0112;4711;WKR ST;M;Scan;
2026-12-17T13:00:00Z;2;17.12.2026;Finale;Brandstätter;Jürgen;SV Blautal;KR-2016-0112;4711;WKR ST;M;Scan;
JOURNAL
printf '2026-12-17T13:01:00Z;2;17.12.2026;Finale;Acar;De' >>"$work/sued.csv"

crlf() { sed 's/$/\r/'; }

"$cli" anwesenheit "$work/nord.csv" "$work/sued.csv" -o "$work/anwesenheit.csv" 2>"$work/err"
expect_eq "anwesenheit exit" "$?" 0
expect_eq "anwesenheit csv" "$(cat "$work/anwesenheit.csv")" "$(crlf <<'CSV'
Abschnitt;Datum;Verein;Familienname;Vorname;Lizenz-Nr;Angemeldet um;Art;Anzahl
1;17.12.2026;1. SC Lindenau;Acar;Deniz;KR-2022-1104;09:20:00 UTC+01:00;Aufgenommen;
1;17.12.2026;SV Blautal 1921;Brandstätter;Jürgen;KR-2016-0112;09:00:00 UTC+01:00;Scan;
1;17.12.2026;TSV Grünwiesen;"'=HYPERLINK(""x"")";Eva;;09:05:00 UTC+01:00;Hand;
2;17.12.2026;SV Blautal;Brandstätter;Jürgen;KR-2016-0112;13:00:00 UTC;Scan;
1;17.12.2026;1. SC Lindenau;Anzahl im Verein;;;;;1
1;17.12.2026;SV Blautal 1921;Anzahl im Verein;;;;;1
1;17.12.2026;TSV Grünwiesen;Anzahl im Verein;;;;;1
2;17.12.2026;SV Blautal;Anzahl im Verein;;;;;1
CSV
)"
grep -q "sued.csv wurden Zeilen übergangen, die nicht gelesen werden konnten: Zeile 4\." "$work/err" ||
    fail "anwesenheit: torn line not named: $(cat "$work/err")"
grep -q "unvollständig" "$work/err" || fail "anwesenheit: torn line not called torn"
grep -q "nord.csv" "$work/err" && fail "anwesenheit: a warning about the sound journal"

# One session, to standard output.
expect_eq "anwesenheit abschnitt 2" "$("$cli" anwesenheit "$work/sued.csv" "$work/nord.csv" \
    --abschnitt 2 -o - 2>/dev/null | tr -d '\r')" \
    "$(printf '%s\n' 'Abschnitt;Datum;Verein;Familienname;Vorname;Lizenz-Nr;Angemeldet um;Art;Anzahl' \
        '2;17.12.2026;SV Blautal;Brandstätter;Jürgen;KR-2016-0112;13:00:00 UTC;Scan;' \
        '2;17.12.2026;SV Blautal;Anzahl im Verein;;;;;1')"

"$cli" einsaetze "$work/nord.csv" "$work/sued.csv" -o "$work/einsaetze.csv" 2>/dev/null
expect_eq "einsaetze exit" "$?" 0
expect_eq "einsaetze csv" "$(cat "$work/einsaetze.csv")" "$(crlf <<'CSV'
Familienname;Vorname;Verein;Lizenz-Nr;Vereins-ID;Anzahl;Abschnitte (Datum)
"'=HYPERLINK(""x"")";Eva;TSV Grünwiesen;;;1;1 (17.12.2026)
Acar;Deniz;1. SC Lindenau;KR-2022-1104;6031;1;1 (17.12.2026)
Brandstätter;Jürgen;SV Blautal 1921;KR-2016-0112;4711;2;1 (17.12.2026), 2 (17.12.2026)
CSV
)"

# With the kept plan each session names the position served; a judge it does not plan, or a
# session it does not hold, keeps the bare session.
cat >"$work/liste.csv.einsatzplan.csv" <<'PLAN'
Abschnitt;Position;Nr;Familienname;Vorname;Verein;Vereins-ID;Lizenz-Nr;Art
1;Schiedsrichter;1;Brandstätter;Jürgen;SV Blautal 1921;4711;KR-2016-0112;Hand
1;Zeitnehmer;3;Acar;Deniz;1. SC Lindenau;6031;KR-2022-1104;Vorschlag
PLAN
expect_eq "einsaetze plan csv" "$("$cli" einsaetze "$work/nord.csv" "$work/sued.csv" \
    --einsatzplan "$work/liste.csv.einsatzplan.csv" -o - 2>/dev/null | tr -d '\r')" \
    "$(printf '%s\n' 'Familienname;Vorname;Verein;Lizenz-Nr;Vereins-ID;Anzahl;Abschnitte (Datum)' \
        '"'"'"'=HYPERLINK(""x"")";Eva;TSV Grünwiesen;;;1;1 (17.12.2026)' \
        'Acar;Deniz;1. SC Lindenau;KR-2022-1104;6031;1;1 (17.12.2026): Zeitnehmer Bahn 3' \
        'Brandstätter;Jürgen;SV Blautal 1921;KR-2016-0112;4711;2;1 (17.12.2026): Schiedsrichter, 2 (17.12.2026)')"
"$cli" einsaetze "$work/nord.csv" --einsatzplan "$work/fehlt.csv" -o "$work/x.csv" 2>"$work/err"
expect_eq "einsaetze missing plan exit" "$?" 2
grep -qF "fehlt.csv" "$work/err" || fail "einsaetze missing plan: $(cat "$work/err")"

# The PDF reports, read back by a real reader.
"$cli" anwesenheit "$work/nord.csv" "$work/sued.csv" -o "$work/anwesenheit.pdf" 2>/dev/null
expect_eq "anwesenheit pdf exit" "$?" 0
pdftotext -layout "$work/anwesenheit.pdf" "$work/anwesenheit.txt"
for text in "Anwesenheit der Kampfrichter" "Angemeldet um" "Brandstätter" "TSV Grünwiesen" \
    "=HYPERLINK(\"x\")" "Anzahl je Verein, Abschnitt 1 (17.12.2026, Vorlauf)" "Summe" \
    "Seite 1 von 1"; do
    grep -qF "$text" "$work/anwesenheit.txt" || fail "anwesenheit pdf: no [$text]"
done
expect_eq "anwesenheit pdf size" "$(pdfinfo "$work/anwesenheit.pdf" | grep -c 'A4')" 1

"$cli" einsaetze "$work/nord.csv" "$work/sued.csv" -o "$work/einsaetze.PDF" 2>/dev/null
expect_eq "einsaetze pdf exit" "$?" 0
pdftotext -layout "$work/einsaetze.PDF" "$work/einsaetze.txt"
grep -qF "Einsätze der Kampfrichter" "$work/einsaetze.txt" || fail "einsaetze pdf: no title"
# Each session on a line of its own, with all that is known of it.
grep -qF "1 (17.12.2026, Vorlauf)" "$work/einsaetze.txt" || fail "einsaetze pdf: no sessions"
grep -qF "2 (17.12.2026, Finale)" "$work/einsaetze.txt" || fail "einsaetze pdf: no second session"

# A long list goes on over pages, each with its number.
{
    echo "$header"
    for i in $(seq 100 219); do
        echo "2026-12-17T09:00:00+01:00;1;17.12.2026;Vorlauf;Name$i;Vorname;Verein $((i % 7));;;WKR;M;Scan;"
    done
} >"$work/gross.csv"
"$cli" anwesenheit "$work/gross.csv" -o "$work/gross.pdf" 2>/dev/null
expect_eq "long pdf exit" "$?" 0
pages=$(pdfinfo "$work/gross.pdf" | sed -n 's/^Pages: *//p')
[ "${pages:-0}" -ge 2 ] || fail "long pdf: $pages pages"
pdftotext -layout "$work/gross.pdf" "$work/gross.txt"
grep -qF "Seite $pages von $pages" "$work/gross.txt" || fail "long pdf: no last page number"
expect_eq "long pdf rows" "$(grep -c 'Name[12][0-9][0-9] ' "$work/gross.txt")" 120
expect_eq "long pdf captions" "$(grep -c 'Familienname' "$work/gross.txt")" "$pages"

# Refusals: a journal that is not there, no target.
"$cli" einsaetze "$work/fehlt.csv" -o "$work/x.csv" 2>"$work/err"
expect_eq "missing journal exit" "$?" 2
expect_end "missing journal message" "$(cat "$work/err")" "$(printf 'Datei nicht gefunden\n%s' "$work/fehlt.csv")"
[ -e "$work/x.csv" ] && fail "missing journal: a report was written"
"$cli" anwesenheit "$work/nord.csv" 2>"$work/err"
expect_eq "no output exit" "$?" 2
grep -q "Es fehlt die Zieldatei" "$work/err" || fail "no output: $(cat "$work/err")"

finish_with "checkin reports: all passed"
