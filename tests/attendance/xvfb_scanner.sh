#!/usr/bin/env bash
# The real program on a real X server, as the pool entrance has it, first without a window
# manager and then, where openbox is installed, under it: a saved list on the command line,
# "Anwesenheit" opened with its key F9, a session added, and every judge's label "scanned": his
# real payload typed key by key with a scanner's pace and Enter, plainly and in the ways a
# scanner garbles it (the byte-order mark read as Windows-1252, UTF-8 read as Windows-1252, and a
# scanner set to a US keyboard on a German one and the other way round), then a second scan, a
# stranger's code and a shop's bar code. Every judge must then stand once in the journal beside
# the list, and nothing else. Last, "Kampfrichtergestellung" opened with F10 takes the keyboard
# and a label is scanned into it: its judge is checked in all the same, and no file dialog
# opens. Exits 77 (skipped) where no virtual X server or no xdotool is to be had.
#   xvfb_scanner.sh JURIX-QR JURIX-QR-CLI
set -euo pipefail
source "$(dirname "$0")/../support/window_manager.sh"

if [ "${1:-}" != --inside ]; then
    for tool in xvfb-run Xvfb xdotool perl; do
        if ! command -v "$tool" >/dev/null; then
            echo "$tool fehlt: übersprungen"
            exit 77
        fi
    done
    # The X libraries keep a little memory to the end of the process, which is theirs to keep.
    export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
    export QT_QPA_PLATFORM=xcb
    # The X server here takes no change of its key map once it runs, so that xdotool cannot
    # bind a character the keyboard lacks to a spare key. The server starts instead with a key
    # map of its own: the US keyboard plus spare keys for every character the scanner's
    # distortions bring (a copy of the system's XKB files with those keys in "us").
    xkb=$(mktemp -d)
    trap 'rm -rf "$xkb"' EXIT
    cp -r /usr/share/X11/xkb/. "$xkb"
    perl -0pi -e 's/(xkb_symbols "basic" \{)/$1
    key <I120> { [ odiaeresis, Odiaeresis ] };
    key <I149> { [ adiaeresis, Adiaeresis ] };
    key <I154> { [ udiaeresis, Udiaeresis ] };
    key <I168> { [ ssharp, section ] };
    key <I178> { [ idiaeresis, guillemotright ] };
    key <I183> { [ questiondown, Atilde ] };
    key <I184> { [ currency, onequarter ] };
    key <I217> { [ paragraph, copyright ] };/' "$xkb/symbols/us"
    # Its own range of display numbers: other tests start theirs at the same moment from 99.
    # Once as a bare screen, then where openbox is installed under it, where the windows are
    # framed and the window manager hands the keyboard around as on a desktop.
    managers=(keiner)
    if window_manager_available; then
        managers+=(openbox)
    fi
    for manager in "${managers[@]}"; do
        echo "Fenstermanager: $manager"
        xvfb-run -a -n $((200 + $$ % 300)) -s "-screen 0 1280x800x24 -xkbdir $xkb -noreset" "$0" --inside \
            "$manager" "$@"
    done
    exit 0
fi
shift
manager=$1
app=$2
cli=$3
if [ "$manager" = openbox ]; then
    start_window_manager || true
fi
work=$(mktemp -d)
pid=
cleanup() {
    if [ -n "$pid" ]; then
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

list=$work/kampfrichter.csv
journal=$list.anwesenheit.csv
# One judge per way of scanning, each with the characters that way garbles.
# One judge per way of scanning, each with the characters that way garbles; the last one is
# scanned while the account window has the keyboard.
families=("Hoffmann" "Özkan" "Brandstätter" "Zyprian-Weiß" "Jäger" "Lindner")
printf '%s\r\n' \
    "Hoffmann;Greta;SV Blautal;4711;KR-33;ja;ja;ja;nein;ja;W;" \
    "Özkan;Leyla;TSV Grünwiesen;3802;KR-45;ja;ja;nein;nein;nein;W;" \
    "Brandstätter;Jürgen;SV Blautal;4711;KR-12;ja;ja;ja;ja;nein;M;" \
    "Zyprian-Weiß;Yvonne;SC Lützelbach;4820;KR-9;ja;nein;nein;nein;nein;W;" \
    "Jäger;Björn;SV Süßen;5555;KR-31;nein;ja;nein;nein;nein;M;" \
    "Lindner;Paul;SV Blautal;4711;KR-50;ja;nein;nein;nein;nein;M;" >"$list"
mapfile -t payloads < <("$cli" payload "$list")
if [ "${#payloads[@]}" -ne "${#families[@]}" ]; then
    echo "jurix-qr-cli payload gab ${#payloads[@]} statt ${#families[@]} Zeilen"
    exit 1
fi
elsewhere=5

garble() {
    perl -CSA -MEncode -e '
        my ($way, $line) = @ARGV;
        if ($way eq "bom") {
            $line = "\x{EF}\x{BB}\x{BF}" . $line;
        } elsif ($way eq "mojibake") {
            $line = decode("cp1252", encode("UTF-8", $line));
        } elsif ($way eq "us-on-de") {
            $line =~ s/[^\x00-\x7F]//g;
            $line =~ tr/;\-#yzYZ/\x{F6}\x{DF}\x{A7}zyZY/;
        } elsif ($way eq "de-on-us") {
            $line =~ tr/;\-#yzYZ\x{E4}\x{F6}\x{FC}\x{DF}\x{C4}\x{D6}\x{DC}/<\/\\zyZY\x27;[\-"\x3A{/;
        }
        print $line;' "$1" "$2"
}
ways=(plain bom mojibake us-on-de de-on-us)

wait_for() {
    timeout 30 xdotool search --sync --onlyvisible --name "$1" | head -n 1
}

# Where the server did not take the key map above, only the lines of plain ASCII can be typed:
# the others are left out.
all_typable=0
if command -v xkbcomp >/dev/null && xkbcomp -w 0 "$DISPLAY" - 2>/dev/null | grep -q questiondown; then
    all_typable=1
fi

"$app" "$list" &
pid=$!
main=$(wait_for 'QR-Codes')
xdotool windowfocus --sync "$main"
# The list comes in once the window is ready.
sleep 2
xdotool key F9
window=$(wait_for '^Anwesenheit$')
xdotool windowfocus --sync "$window"
xdotool key ctrl+n
session=$(wait_for 'Abschnitt hinzu')
xdotool windowfocus --sync "$session"
xdotool key Return
sleep 0.5
xdotool windowfocus --sync "$window"

typed=()
for i in "${!ways[@]}"; do
    line=$(garble "${ways[$i]}" "${payloads[$i]}")
    if [ "$all_typable" -eq 0 ] && LC_ALL=C grep -q '[^ -~]' <<<"$line"; then
        echo "${ways[$i]}: Die virtuelle Tastatur kann diese Zeichen nicht tippen: übersprungen"
        continue
    fi
    xdotool type --delay 2 -- "$line"
    xdotool key Return
    typed+=("$i")
    sleep 0.3
done
# A second scan of the first label, a valid code of a judge not in the list and a shop's bar
# code: none of them adds a line to the journal.
for line in "${payloads[0]}" 'KAMPFRICHTER;3;Neumann;Nina;SV Anderswo;KR-99;5555;ST;W;#;' \
    '4006381333931'; do
    xdotool type --delay 2 -- "$line"
    xdotool key Return
    sleep 0.3
done
sleep 0.5

# The account window beside it takes the keyboard, on its button "Bericht" or wherever it puts
# it; the scanner types into it as into any window.
xdotool key F10
account=$(wait_for '^Kampfrichtergestellung$')
xdotool windowfocus --sync "$account"
sleep 0.3
if [ "$all_typable" -eq 1 ] || ! LC_ALL=C grep -q '[^ -~]' <<<"${payloads[$elsewhere]}"; then
    xdotool type --delay 2 -- "${payloads[$elsewhere]}"
    xdotool key Return
    typed+=("$elsewhere")
    sleep 0.5
fi
if xdotool search --onlyvisible --name 'speichern' >/dev/null 2>&1; then
    echo "Der Scan in die Kampfrichtergestellung hat einen Dateidialog geöffnet"
    exit 1
fi

failed=0
checkins=$(tail -n +2 "$journal" | grep -c . || true)
if [ "$checkins" -ne "${#typed[@]}" ]; then
    echo "Das Journal hält $checkins statt ${#typed[@]} Anmeldungen:"
    cat "$journal"
    failed=1
fi
for i in "${typed[@]}"; do
    if [ "$(grep -c -- "${families[$i]}" "$journal")" -ne 1 ]; then
        echo "${families[$i]} (${ways[$i]:-in der Kampfrichtergestellung}) steht nicht genau einmal im Journal"
        failed=1
    fi
done
[ "$failed" -eq 0 ] || { cat "$journal"; exit 1; }
echo "${#typed[@]} Anmeldungen im Journal"
# Lines the virtual keyboard could not type were left out above, and said so; the window tests
# on the offscreen platform type them as key events. What counts here was typed and checked: the
# plain lines, and the scan into the account window.
if [ "${#typed[@]}" -ne "$((${#ways[@]} + 1))" ]; then
    echo "Hinweis: $((${#ways[@]} + 1 - ${#typed[@]})) Zeilen nicht getippt (Tastaturbelegung)"
fi
