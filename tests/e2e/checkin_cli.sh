#!/usr/bin/env bash
# Runs `jurix-qr-cli anmelden` as a station at the pool entrance: real payloads from `payload`,
# typed in the plain form and in every way a scanner distorts them, a second scan, a judge not
# in the list, garbage; a station killed after N confirmed check-ins; a journal that cannot be
# written; a journal with a torn last line.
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

# Bad calls.
"$cli" anmelden --liste "$list" --journal "$journal" </dev/null >/dev/null 2>&1
expect_eq "without --abschnitt" "$?" 2
"$cli" anmelden --liste "$list" --journal "$journal" --abschnitt 1 --datum 2026-12-17 \
    </dev/null >/dev/null 2>&1
expect_eq "bad date" "$?" 2

finish_with "anmelden: alle Fälle bestanden"
