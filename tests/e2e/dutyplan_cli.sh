#!/usr/bin/env bash
# Runs `jurix-qr-cli einsatzplan` over a small list, a journal of the first session and the
# meet's Lenex entries: the proposal from those checked in with a swimmer left out, the plan kept
# and changed by hand, the next session proposed from the whole list with the work shared, and
# the plan in all four forms, the PDF read by pdftotext and the Lenex files by the program's own
# import.
set -uo pipefail
cli=$1
fixtures=$2/meldungen
source "$(dirname "$0")/../support/e2e.sh"

crlf() { sed 's/$/\r/'; }

# Ida Adam swims in sessions 1 and 2 of the Lenex fixture; Ulrike Wendt is a second referee.
cat >"$work/liste.csv" <<'LIST'
Brandstätter;Jürgen;SV Blautal 1921;4711;KR-12;ja;ja;ja;ja;nein;M;
Adam;Ida;SV Blautal 1921;4711;KR-20;ja;ja;ja;nein;nein;W;
Lange;Eva;Schwimmfreunde Ostheim;6031;KR-45;ja;nein;nein;nein;nein;W;
de Vries;Sanne;Zwemclub De Dolfijn;;KR-50;ja;nein;nein;nein;nein;D;
Kießling;Malte;Schwimmfreunde Ostheim;6031;KR-46;nein;ja;nein;nein;nein;M;
Roßbach;Ilse;SV Blautal 1921;4711;KR-47;nein;nein;ja;nein;nein;W;
Wendt;Ulrike;SG Möwensee;2264;KR-70;ja;ja;ja;ja;nein;W;
LIST
cat >"$work/vorlage.csv" <<'TEMPLATE'
Position;Anzahl;je Bahn;Qualifikation;Lenex-Rolle
Schiedsrichter;1;0;SCH;REF
Starter;1;0;ST;STA
Zeitnehmer;0;1;WKR;TIK
Auswerter;1;0;AW;OTH
Sprecher;1;0;;ANN
TEMPLATE
header='Zeit;Abschnitt;Datum;Abschnittsname;Familienname;Vorname;Verein;Lizenz-Nr;Vereins-ID;Qualifikationen;MWD;Art;Gescannt'
morning='1;07.06.2025;Samstag Vormittag'
cat >"$work/journal.csv" <<JOURNAL
$header
2025-06-07T08:40:00+02:00;$morning;Brandstätter;Jürgen;SV Blautal 1921;KR-12;4711;WKR ST AW SCH;M;Scan;
2025-06-07T08:41:00+02:00;$morning;Adam;Ida;SV Blautal 1921;KR-20;4711;WKR ST AW;W;Scan;
2025-06-07T08:42:00+02:00;$morning;Lange;Eva;Schwimmfreunde Ostheim;KR-45;6031;WKR;W;Hand;
2025-06-07T08:43:00+02:00;$morning;de Vries;Sanne;Zwemclub De Dolfijn;KR-50;;WKR;D;Scan;
2025-06-07T08:44:00+02:00;$morning;Roßbach;Ilse;SV Blautal 1921;KR-47;4711;AW;W;Scan;
2025-06-07T08:45:00+02:00;$morning;Kießling;Malte;Schwimmfreunde Ostheim;KR-46;6031;ST;M;Scan;
2025-06-07T08:46:00+02:00;$morning;Kießling;Malte;Schwimmfreunde Ostheim;KR-46;6031;ST;M;Zurückgenommen;
JOURNAL
planHeader='Abschnitt;Position;Nr;Familienname;Vorname;Verein;Vereins-ID;Lizenz-Nr;Art'
plan() { # SESSION and the rest of the options
    local session=$1
    shift
    "$cli" einsatzplan --liste "$work/liste.csv" --abschnitt "$session" --vorlage "$work/vorlage.csv" \
        --meldungen "$fixtures/meldungen.lef" --bahnen 4 "$@"
}

# Session 1 from those checked in: the only referee cannot also start, Kießling was taken back,
# Adam swims. Kept beside the list.
plan 1 --journal "$work/journal.csv" --behalten -o "$work/plan1.csv" 2>"$work/err"
expect_eq "session 1 exit" "$?" 0
expect_eq "session 1 warnings" "$(cat "$work/err")" "$(printf '%s\n' \
    'Adam, Ida (SV Blautal 1921) ist laut "meldungen.lef" im Abschnitt 1 als Schwimmer gemeldet und wird nicht vorgeschlagen.' \
    'Abschnitt 1: offen: 1 Starter, 2 Zeitnehmer, 1 Sprecher')"
session1=$(crlf <<CSV
$planHeader
1;Schiedsrichter;1;Brandstätter;Jürgen;SV Blautal 1921;4711;KR-12;Vorschlag
1;Starter;1;;;;;;offen
1;Zeitnehmer;1;Lange;Eva;Schwimmfreunde Ostheim;6031;KR-45;Vorschlag
1;Zeitnehmer;2;de Vries;Sanne;Zwemclub De Dolfijn;;KR-50;Vorschlag
1;Zeitnehmer;3;;;;;;offen
1;Zeitnehmer;4;;;;;;offen
1;Auswerter;1;Roßbach;Ilse;SV Blautal 1921;4711;KR-47;Vorschlag
1;Sprecher;1;;;;;;offen
CSV
)
expect_eq "session 1 csv" "$(cat "$work/plan1.csv")" "$session1"
expect_eq "session 1 kept" "$(cat "$work/liste.csv.einsatzplan.csv")" "$session1"

# By hand in the kept plan: Kießling starts after all, a stranger announces. Both stand, the
# stranger is named; the rest is proposed as before.
sed -i 's/^1;Starter;1;;;;;;offen/1;Starter;1;Kießling;Malte;Schwimmfreunde Ostheim;6031;KR-46;Hand/;
        s/^1;Sprecher;1;;;;;;offen/1;Sprecher;1;Fremd;Udo;;;;Hand/' "$work/liste.csv.einsatzplan.csv"
plan 1 --journal "$work/journal.csv" --behalten -o - 2>"$work/err" >"$work/plan1b.csv"
expect_eq "by hand exit" "$?" 0
expect_eq "by hand warnings" "$(cat "$work/err")" "$(printf '%s\n' \
    'Der Einsatzplan "liste.csv.einsatzplan.csv" nennt im Abschnitt 1 als Sprecher Fremd, Udo, der nicht in der Liste steht.' \
    'Adam, Ida (SV Blautal 1921) ist laut "meldungen.lef" im Abschnitt 1 als Schwimmer gemeldet und wird nicht vorgeschlagen.' \
    'Abschnitt 1: offen: 2 Zeitnehmer')"
expect_eq "by hand csv" "$(sed -n '3p;9p' "$work/plan1b.csv" | tr -d '\r')" "$(printf '%s\n' \
    '1;Starter;1;Kießling;Malte;Schwimmfreunde Ostheim;6031;KR-46;Hand' \
    '1;Sprecher;1;Fremd;Udo;;;;Hand')"

# Session 2, nobody checked in yet: the whole list, those without a position in session 1
# first, so the second referee takes the chair; the first one still gets a lane, since the
# most positions filled comes first. Adam swims here too. The session's date and name come
# from the meet's file.
plan 2 --journal "$work/journal.csv" -o "$work/plan2.csv" 2>"$work/err"
expect_eq "session 2 exit" "$?" 0
expect_eq "session 2 warnings" "$(cat "$work/err")" "$(printf '%s\n' \
    'Der Einsatzplan "liste.csv.einsatzplan.csv" nennt im Abschnitt 1 als Sprecher Fremd, Udo, der nicht in der Liste steht.' \
    'Adam, Ida (SV Blautal 1921) ist laut "meldungen.lef" im Abschnitt 2 als Schwimmer gemeldet und wird nicht vorgeschlagen.' \
    'Abschnitt 2: offen: 1 Zeitnehmer, 1 Sprecher')"
session2=$(crlf <<CSV
$planHeader
2;Schiedsrichter;1;Wendt;Ulrike;SG Möwensee;2264;KR-70;Vorschlag
2;Starter;1;Kießling;Malte;Schwimmfreunde Ostheim;6031;KR-46;Vorschlag
2;Zeitnehmer;1;Brandstätter;Jürgen;SV Blautal 1921;4711;KR-12;Vorschlag
2;Zeitnehmer;2;Lange;Eva;Schwimmfreunde Ostheim;6031;KR-45;Vorschlag
2;Zeitnehmer;3;de Vries;Sanne;Zwemclub De Dolfijn;;KR-50;Vorschlag
2;Zeitnehmer;4;;;;;;offen
2;Auswerter;1;Roßbach;Ilse;SV Blautal 1921;4711;KR-47;Vorschlag
2;Sprecher;1;;;;;;offen
CSV
)
expect_eq "session 2 csv" "$(cat "$work/plan2.csv")" "$session2"
# Without --behalten the kept plan holds session 1 only.
expect_eq "session 2 not kept" "$(grep -c '^2;' "$work/liste.csv.einsatzplan.csv")" 0

# The printout to post at the pool.
plan 2 --journal "$work/journal.csv" -o "$work/plan2.pdf" 2>/dev/null
expect_eq "pdf exit" "$?" 0
pdftotext -layout "$work/plan2.pdf" "$work/plan2.txt"
flat=$(tr -s ' \n' '  ' <"$work/plan2.txt")
for text in "Einsatzplan Abschnitt 2 (07.06.2025, 15:00, Samstag Nachmittag)" \
    "Position Bahn Kampfrichter Verein" "Schiedsrichter Wendt, Ulrike SG Möwensee" \
    "Zeitnehmer 3 de Vries, Sanne Zwemclub De Dolfijn" "Zeitnehmer 4 offen" \
    "offen: 1 Zeitnehmer, 1 Sprecher" "Seite 1 von 1"; do
    [[ "$flat" == *"$text"* ]] || fail "pdf: no [$text] in [$flat]"
done
expect_eq "pdf pages" "$(pdfinfo "$work/plan2.pdf" | sed -n 's/^Pages: *//p')" 1

# The Lenex file for the meet software, plain and zipped, read back by the program's own import:
# the same judges, their qualifications from their roles.
judges=$(printf '%s\n' \
    'Wendt;Ulrike;SG Möwensee;2264;KR-70;W' \
    'Kießling;Malte;Schwimmfreunde Ostheim;6031;KR-46;M' \
    'Lange;Eva;Schwimmfreunde Ostheim;6031;KR-45;W' \
    'Brandstätter;Jürgen;SV Blautal 1921;4711;KR-12;M' \
    'Roßbach;Ilse;SV Blautal 1921;4711;KR-47;W' \
    'de Vries;Sanne;Zwemclub De Dolfijn;;KR-50;')
for lenex in plan2.lef plan2.lxf; do
    plan 2 --journal "$work/journal.csv" -o "$work/$lenex" 2>/dev/null
    expect_eq "$lenex exit" "$?" 0
    "$cli" export "$work/$lenex" -o "$work/$lenex.csv" 2>/dev/null
    expect_eq "$lenex import exit" "$?" 0
    expect_eq "$lenex judges" "$(tr -d '\r' <"$work/$lenex.csv" | cut -d';' -f1-5,11)" "$judges"
    expect_eq "$lenex referee" "$(tr -d '\r' <"$work/$lenex.csv" | sed -n 1p | cut -d';' -f6-10)" \
        "ja;ja;ja;ja;nein"
done
grep -qF '<MEET name="Internationales Pfingstschwimmen" city="Grünwiesen" nation="GER">' \
    "$work/plan2.lef" || fail "lef: no meet of the entries"
grep -qF '<SESSION number="2" date="2025-06-07" daytime="15:00" name="Samstag Nachmittag">' \
    "$work/plan2.lef" || fail "lef: no session"
grep -qF '<JUDGE officialid="3" role="TIK" number="1" />' "$work/plan2.lef" ||
    fail "lef: no timekeeper on lane 1"
expect_eq "lxf holds the lef" "$(unzip -Z1 "$work/plan2.lxf")" "plan2.lef"

# Refusals: a template with a bad line, no session, a journal not there.
printf 'Position;Anzahl;je Bahn;Qualifikation;Lenex-Rolle\nStarter;1;0;ST;STA\nZiel;eins;0;;OTH\n' \
    >"$work/kaputt.csv"
"$cli" einsatzplan --liste "$work/liste.csv" --abschnitt 1 --vorlage "$work/kaputt.csv" \
    -o "$work/x.csv" 2>"$work/err"
expect_eq "bad template exit" "$?" 2
expect_eq "bad template message" "$(cat "$work/err")" \
    'Die Vorlage "kaputt.csv", Zeile 3: "Anzahl" ist keine ganze Zahl von 0 bis 99: "eins".'
"$cli" einsatzplan --liste "$work/liste.csv" -o "$work/x.csv" 2>"$work/err"
expect_eq "no session exit" "$?" 2
grep -q "Es fehlt der Abschnitt" "$work/err" || fail "no session: $(cat "$work/err")"
"$cli" einsatzplan --liste "$work/liste.csv" --abschnitt 1 --meldungen -o "$work/x.csv" 2>"$work/err"
expect_eq "no entry files exit" "$?" 2
grep -q "Auf --meldungen folgen die Meldedateien" "$work/err" || fail "no entry files: $(cat "$work/err")"
# A broken kept plan is named and left as it is.
printf '1;Starter;1;;;;;;fest\r\n' >>"$work/liste.csv.einsatzplan.csv"
cp "$work/liste.csv.einsatzplan.csv" "$work/kept.csv"
"$cli" einsatzplan --liste "$work/liste.csv" --abschnitt 1 --behalten -o "$work/x.csv" 2>"$work/err"
expect_eq "broken kept plan exit" "$?" 2
expect_eq "broken kept plan message" "$(cat "$work/err")" \
    'Der Einsatzplan "liste.csv.einsatzplan.csv", Zeile 10: "Art" ist weder "Hand" noch "Vorschlag" noch "offen": "fest".'
cmp -s "$work/liste.csv.einsatzplan.csv" "$work/kept.csv" || fail "broken kept plan was changed"
"$cli" einsatzplan --liste "$work/liste.csv" --abschnitt 1 --journal "$work/fehlt.csv" \
    -o "$work/x.csv" 2>"$work/err"
expect_eq "missing journal exit" "$?" 2
[ -e "$work/x.csv" ] && fail "a plan was written after a refusal"

finish_with "einsatzplan: all passed"
