#!/usr/bin/env bash
# Runs `jurix-qr-cli anmelden` as a station at the pool entrance: real payloads from `payload`,
# typed in the plain form and in every way a scanner distorts them, a second scan, a judge not
# in the list, garbage; a station killed after N confirmed check-ins; a journal that cannot be
# written; a journal with a torn last line; what a station refuses: a code with control
# characters in its answer, a FIFO, a journal of other columns, a second station on one journal,
# a line of 100 MB; a camera that is not there.
set -uo pipefail
cli=$1
list=$2
source "$(dirname "$0")/../support/e2e.sh"

journal=$work/liste.anwesenheit.csv
time_re='[0-2][0-9]:[0-5][0-9]:[0-5][0-9]'
mapfile -t payloads < <("$cli" payload "$list")
[ "${#payloads[@]}" -ge 3 ] || fail "payload gave ${#payloads[@]} lines"

# The judge as the answer line shows him, as the table holds him after the import:
# Familienname;Vorname;Verein;Lizenz-Nr;Vereins-ID.
"$cli" export "$list" -o "$work/tabelle.csv" 2>/dev/null
judge_of() { # ROW (1-based)
    sed -n "${1}p" "$work/tabelle.csv" | awk -F';' '{ print $1 ";" $2 ";" $3 ";" $5 ";" $4 }'
}

station() { # SESSION [OPTION...] < lines
    local session=$1
    shift
    "$cli" anmelden --liste "$list" --journal "$journal" --abschnitt "$session" \
        --datum 17.12.2026 "$@"
}

# How a scanner's keyboard layout distorts the text (perl: its tr maps all at once).
us_scanner_on_german() { perl -CSD -Mutf8 -pe 's/[^\x00-\x7F]//g; tr/;\-#\/'"'"'yzYZ:/öß§\-äzyZYÖ/'; }
german_scanner_on_us() { perl -CSD -Mutf8 -pe 'tr/;äöüßÄÖÜyzYZ\-#:/<'"'"';[\-":{zyZY\/\\>/'; }
plain() { cat; }
bom() { printf '\xEF\xBB\xBF'; cat; }
bom_as_latin() { printf 'ï»¿'; cat; }
mojibake() { iconv -f CP1252 -t UTF-8; }

session=1
for distortion in plain bom bom_as_latin mojibake us_scanner_on_german german_scanner_on_us; do
    answers=$(printf '%s\n' "${payloads[@]}" | "$distortion" | station "$session" 2>"$work/err")
    expect_eq "$distortion exit" "$?" 0
    row=0
    while IFS= read -r answer; do
        row=$((row + 1))
        [[ "$answer" =~ ^angemeldet\;"$(judge_of "$row")"\;$time_re(\;.+)?$ ]] ||
            fail "$distortion row $row: [$answer]"
        case $distortion in
        us_scanner_on_german | german_scanner_on_us)
            [[ "$answer" =~ $time_re\;.+$ ]] ||
                fail "$distortion row $row names no layout: [$answer]"
            ;;
        *)
            [[ "$answer" =~ $time_re$ ]] || fail "$distortion row $row: [$answer]"
            ;;
        esac
    done <<<"$answers"
    expect_eq "$distortion answers" "$row" "${#payloads[@]}"
    session=$((session + 1))
done

# A second scan in the same session is known and not recorded again; a restarted station
# knows it too.
lines_before=$(wc -l <"$journal")
answer=$(printf '%s\n' "${payloads[0]}" | station 1)
[[ "$answer" =~ ^schon\ angemeldet\;"$(judge_of 1)"\;$time_re$ ]] || fail "second scan: [$answer]"
expect_eq "second scan not recorded" "$(wc -l <"$journal")" "$lines_before"

# A judge not in the list: named from his code; recorded only with --aufnehmen.
stranger='KAMPFRICHTER;3;Neumann;Nina;SV Anderswo;KR-2020-0999;5555;ST;W;#;'
answer=$(printf '%s\n' "$stranger" | station 1)
[[ "$answer" =~ ^nicht\ in\ der\ Liste\;Neumann\;Nina\;SV\ Anderswo\;KR-2020-0999\;5555\;$time_re$ ]] ||
    fail "stranger: [$answer]"
expect_eq "stranger not recorded" "$(wc -l <"$journal")" "$lines_before"
answer=$(printf '%s\n' "$stranger" | station 1 --aufnehmen)
[[ "$answer" == angemeldet\;Neumann\;* ]] || fail "stranger admitted: [$answer]"
tail -1 "$journal" | grep -q ';Aufgenommen;' || fail "admitted: $(tail -1 "$journal")"

# A code of another version is read by its fields' places, and named beside the answer.
older=$(head -1 "$work/tabelle.csv" | awk -F';' '{ print "KAMPFRICHTER;2;" $1 ";" $2 ";" $3 ";" $5 ";" $4 ";WKR;M;#;" }')
answer=$(printf '%s\n' "$older" | station 11 2>"$work/err")
[[ "$answer" =~ ^angemeldet\;"$(judge_of 1)"\;$time_re$ ]] || fail "version 2: [$answer]"
grep -q "Version 2" "$work/err" || fail "version 2 not named: $(cat "$work/err")"

# Anything else is no judge's code, and leaves no line; the answer shows no field of it.
answer=$(printf '%s\n' '4006381333931' '=HYPERLINK("http://x")' | station 1)
[[ "$answer" =~ ^kein\ Kampfrichter-Code\;\;\;\;\;\;$time_re$'\n'kein\ Kampfrichter-Code ]] ||
    fail "garbage: [$answer]"
expect_eq "garbage not recorded" "$(wc -l <"$journal")" "$((lines_before + 2))"

# Killed after N confirmed check-ins, the station leaves N records: each answer comes only
# after its line is on the disk.
rm -f "$journal"
coproc STATION { station 9 2>/dev/null; }
station_pid=$STATION_PID
for n in 0 1 2; do
    printf '%s\n' "${payloads[$n]}" >&"${STATION[1]}"
    IFS= read -r -t 10 answer <&"${STATION[0]}" || fail "no answer $n"
done
kill -9 "$station_pid"
wait "$station_pid" 2>/dev/null
expect_eq "records after kill -9" "$(grep -c ';9;' "$journal")" 3
answer=$(printf '%s\n' "${payloads[2]}" | station 9)
[[ "$answer" == "schon angemeldet;"* ]] || fail "after restart: [$answer]"

# A torn last line (the power failed mid-write) is left out with a word, and the next check-in
# starts a line of its own.
printf '2026-12-17T10:00:00+01:00;9;17.12.20' >>"$journal"
answer=$(printf '%s\n' "${payloads[3]}" | station 9 2>"$work/err")
[[ "$answer" == "angemeldet;"* ]] || fail "after a torn line: [$answer]"
[ -s "$work/err" ] || fail "torn line: no warning"
expect_eq "records after torn line" "$(grep -c ';9;17.12.2026;' "$journal")" 4

# A journal that cannot be written: nothing counts, and the station says so. Root writes to a
# read-only file, so there a folder that does not exist stands for it.
readonly_journal=$work/schreibgeschuetzt.csv
if [ "$(id -u)" -eq 0 ]; then
    readonly_journal=$work/fehlt/schreibgeschuetzt.csv
else
    : >"$readonly_journal"
    chmod 444 "$readonly_journal"
fi
answer=$(printf '%s\n' "${payloads[0]}" "${payloads[0]}" |
    "$cli" anmelden --liste "$list" --journal "$readonly_journal" --abschnitt 1 2>"$work/err")
[[ "$answer" =~ ^nicht\ gespeichert\;"$(judge_of 1)"\;$time_re$'\n'nicht\ gespeichert ]] ||
    fail "read-only journal: [$answer]"
[ -s "$work/err" ] || fail "read-only journal: no reason on standard error"

# A line that lost its line end stays uncounted: the next check-in does not complete it, and the
# report leaves it out. A confirmed line always has its line end.
journal_before=$journal
journal=$work/ohne-zeilenende.csv
printf '%s\n' "${payloads[0]}" | station 12 >/dev/null 2>&1
truncate -s -1 "$journal"
answer=$(printf '%s\n' "${payloads[1]}" | station 12 2>"$work/err")
[[ "$answer" == "angemeldet;"* ]] || fail "after a line without its end: [$answer]"
grep -q "unvollständig" "$work/err" || fail "line without its end: no warning: $(cat "$work/err")"
report=$("$cli" anwesenheit "$journal" -o - 2>/dev/null | grep -v -e "Anzahl im Verein" -e "^Abschnitt;")
expect_eq "report after a line without its end" "$(cut -d';' -f4,5 <<<"$report")" \
    "$(judge_of 2 | cut -d';' -f1,2)"
answer=$(printf '%s\n' "${payloads[0]}" | station 12 2>/dev/null)
[[ "$answer" == "angemeldet;"* ]] || fail "the uncounted judge again: [$answer]"
journal=$journal_before

# A code with a carriage return and an escape sequence: one answer line, which shows them
# written out instead of letting them overwrite the answer.
answer=$(printf 'KAMPFRICHTER;3;\r\033[2Kangemeldet;Eva;SV X;KR-1;99;ST;W;#;\n' | station 1 2>/dev/null)
expect_eq "control characters: answer lines" "$(printf '%s\n' "$answer" | wc -l)" 1
[[ "$answer" =~ ^nicht\ in\ der\ Liste\;\\r\\x1B\[2Kangemeldet\;Eva\;SV\ X\;KR-1\;99\;$time_re$ ]] ||
    fail "control characters: [$answer]"
LC_ALL=C grep -q '[[:cntrl:]]' <<<"$answer" && fail "control characters: a control character answered"

# A FIFO is refused at once, by the station and by the report, instead of waiting for ever.
mkfifo "$work/fifo.csv"
timeout 10 "$cli" anmelden --liste "$list" --journal "$work/fifo.csv" --abschnitt 1 </dev/null \
    >/dev/null 2>"$work/err"
expect_eq "station on a FIFO exit" "$?" 2
grep -q "keine gewöhnliche Datei, sondern eine benannte Pipe" "$work/err" ||
    fail "station on a FIFO: $(cat "$work/err")"
timeout 10 "$cli" anwesenheit "$work/fifo.csv" -o - >/dev/null 2>"$work/err"
expect_eq "report of a FIFO exit" "$?" 2
grep -q "benannte Pipe" "$work/err" || fail "report of a FIFO: $(cat "$work/err")"

# A journal of other columns, or whose times a spreadsheet rewrote, is refused and left as it was.
header=$(head -1 "$journal")
sed '1s/;Datum;/;/; 2,$s/;17\.12\.2026;/;/' "$journal" >"$work/ohne-datum.csv"
sed '2,$s/^\([0-9]*\)-\([0-9]*\)-\([0-9]*\)T\([0-9:]*\)[^;]*;/\3.\2.\1 \4;/' "$journal" >"$work/zeiten.csv"
[ "$(head -1 "$work/zeiten.csv")" == "$header" ] || fail "reformatted journal lost its header"
for refused in ohne-datum zeiten; do
    cp "$work/$refused.csv" "$work/$refused.vorher"
    answer=$(printf '%s\n' "${payloads[0]}" |
        "$cli" anmelden --liste "$list" --journal "$work/$refused.csv" --abschnitt 1 \
            2>"$work/$refused.err")
    expect_eq "$refused exit" "$?" 2
    expect_eq "$refused answers" "$answer" ""
    grep -q "$refused.csv" "$work/$refused.err" || fail "$refused: file not named"
    cmp -s "$work/$refused.csv" "$work/$refused.vorher" || fail "$refused: journal changed"
done
grep -q 'es fehlt die Spalte „Datum“' "$work/ohne-datum.err" ||
    fail "column removed: $(cat "$work/ohne-datum.err")"
grep -q 'Zeile 2: die Zeit „17.12.2026 ' "$work/zeiten.err" ||
    fail "times rewritten: $(cat "$work/zeiten.err")"

# A second station on a journal that a first one holds is refused; the first goes on.
coproc FIRST { station 13 2>/dev/null; }
first_pid=$FIRST_PID
printf '%s\n' "${payloads[0]}" >&"${FIRST[1]}"
IFS= read -r -t 10 answer <&"${FIRST[0]}" || fail "first station: no answer"
lines_before=$(wc -l <"$journal")
answer=$(printf '%s\n' "${payloads[1]}" | station 13 2>"$work/err")
expect_eq "second station exit" "$?" 2
grep -q "schon an einer anderen Anmeldestation geöffnet. Jeder Eingang führt sein eigenes Journal" \
    "$work/err" || fail "second station: $(cat "$work/err")"
expect_eq "second station wrote nothing" "$(wc -l <"$journal")" "$lines_before"
printf '%s\n' "${payloads[1]}" >&"${FIRST[1]}"
IFS= read -r -t 10 answer <&"${FIRST[0]}" || fail "first station: no second answer"
[[ "$answer" == "angemeldet;"* ]] || fail "first station after the second: [$answer]"
kill "$first_pid" 2>/dev/null
wait "$first_pid" 2>/dev/null

# Two stations started on a new journal at once: one takes it, one header is written.
fresh=$work/neu.csv
for side in nord sued; do
    printf '%s\n' "${payloads[0]}" |
        "$cli" anmelden --liste "$list" --journal "$fresh" --abschnitt 1 >"$work/$side.out" \
            2>"$work/$side.err" &
done
wait
expect_eq "one header" "$(grep -c '^Zeit;Abschnitt;' "$fresh")" 1
expect_eq "one check-in" "$(cat "$work/nord.out" "$work/sued.out" | grep -c '^angemeldet;')" 1

# A line of 100 MB, then a real code: the long line is no code, the code is checked in, and the
# station's memory does not grow with the line.
if [ -x /usr/bin/time ]; then
    { head -c 100000000 /dev/zero | tr '\0' 'a'; printf '\n%s\n' "${payloads[4]}"; } |
        /usr/bin/time -f %M -o "$work/peak" "$cli" anmelden --liste "$list" \
            --journal "$work/lang.csv" --abschnitt 1 >"$work/lang.out" 2>/dev/null
    expect_eq "long line answers" "$(cut -d';' -f1 "$work/lang.out" | tr '\n' '|')" \
        "kein Kampfrichter-Code|angemeldet|"
    peak=$(tail -1 "$work/peak")
    [ "$peak" -lt 100000 ] || fail "long line: the station grew to $peak kB"
else
    echo "Hinweis: ohne /usr/bin/time wird der Speicher bei langen Zeilen nicht gemessen."
fi

# The camera instead of standard input: a camera that is not there is named, and the station
# ends with code 2 without a line in the journal. "--kamera" takes the next argument as its name
# only when it is no option.
lines_before=$(wc -l <"$journal")
timeout 60 "$cli" anmelden --liste "$list" --journal "$journal" --abschnitt 1 \
    --kamera "Beamer im Saal" </dev/null >"$work/out" 2>"$work/err"
expect_eq "missing camera exit" "$?" 2
grep -q "^Keine Kamera gefunden." "$work/err" || fail "missing camera: $(cat "$work/err")"
# The station has no input line: its sentence does not offer typing names.
! grep -q "Namen" "$work/err" || fail "missing camera offers names: $(cat "$work/err")"
expect_eq "missing camera answers" "$(cat "$work/out")" ""
expect_eq "missing camera wrote nothing" "$(wc -l <"$journal")" "$lines_before"
"$cli" anmelden --liste "$list" --journal "$journal" --abschnitt 1 --kamera \
    --datum 2026-12-17 </dev/null >/dev/null 2>"$work/err"
expect_eq "camera without a name exit" "$?" 2
grep -q "Das Datum muss die Form TT.MM.JJJJ haben" "$work/err" ||
    fail "camera without a name: $(cat "$work/err")"

# Bad calls.
"$cli" anmelden --liste "$list" --journal "$journal" </dev/null >/dev/null 2>&1
expect_eq "without --abschnitt" "$?" 2
"$cli" anmelden --liste "$list" --journal "$journal" --abschnitt 1 --datum 2026-12-17 \
    </dev/null >/dev/null 2>&1
expect_eq "bad date" "$?" 2

finish_with "anmelden: alle Fälle bestanden"
