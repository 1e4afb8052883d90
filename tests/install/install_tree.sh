#!/usr/bin/env bash
# Installs the built project into a temporary DESTDIR under /usr and checks it as the desktop
# would: the file list, the validators of the desktop entry, the software-centre entry and the
# manual pages, the icons' sizes, both programs' --version and --help, and the installed
# desktop program finding its help pages when its working folder has none.
set -uo pipefail
build=$1
source=$2
id=$3
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/e2e.sh"

root=$work/root
DESTDIR=$root cmake --install "$build" --prefix /usr >"$work/install.log" 2>&1 ||
    { cat "$work/install.log"; echo "FAIL cmake --install"; exit 1; }
share=$root/usr/share

# The file list, nothing more and nothing less.
expect_eq "installed files" "$(cd "$root" && find . -type f -o -type l | sed 's|^\./||' | sort)" \
    "$(sed "s/ID/$id/" "$here/expected_files.txt" | sort)"

for page in "$source"/help/*.htm; do
    cmp -s "$page" "$share/jurix-qr/help/$(basename "$page")" || fail "help page $(basename "$page")"
done

# The desktop's validators.
desktop-file-validate "$share/applications/$id.desktop" >"$work/desktop.out" 2>&1 ||
    fail "desktop-file-validate: $(cat "$work/desktop.out")"
grep -qx "Exec=jurix-qr --persoenlicher-ordner %F" "$share/applications/$id.desktop" ||
    fail "desktop entry: Exec"
grep -qx "Icon=$id" "$share/applications/$id.desktop" || fail "desktop entry: Icon"
appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml" >"$work/appstream.out" 2>&1 ||
    fail "appstreamcli validate: $(cat "$work/appstream.out")"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$share/metainfo/$id.metainfo.xml" ||
    fail "metainfo: launchable"

# Icons drawn from the SVG in the sizes their folders promise.
for size in 48 128 256; do
    file "$share/icons/hicolor/${size}x${size}/apps/$id.png" | grep -q "PNG image data, $size x $size," ||
        fail "icon ${size}x${size}: $(file "$share/icons/hicolor/${size}x${size}/apps/$id.png")"
done

# The manual pages: no warning from man, and in German.
for page in jurix-qr jurix-qr-cli; do
    MANWIDTH=80 man --warnings -l "$share/man/man1/$page.1.gz" >"$work/$page.txt" 2>"$work/$page.err"
    expect_eq "man $page exit" "$?" 0
    [ -s "$work/$page.err" ] && fail "man $page warns: $(cat "$work/$page.err")"
    grep -q "^BESCHREIBUNG" "$work/$page.txt" || fail "man $page: no BESCHREIBUNG"
    grep -q "^RÜCKGABEWERT" "$work/$page.txt" || fail "man $page: no RÜCKGABEWERT"
done
for command in qr payload check export labels; do
    grep -q "^   $command\$" "$work/jurix-qr-cli.txt" || fail "man jurix-qr-cli: no command $command"
done

# Both installed programs answer --version and --help without a display.
bin=$root/usr/bin
nodisplay=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
for program in jurix-qr jurix-qr-cli; do
    expect_eq "$program --version" "$("${nodisplay[@]}" "$bin/$program" --version)" \
        "$program (Jurix-QR) 3.0"
    "${nodisplay[@]}" "$bin/$program" --help >"$work/help" 2>"$work/help.err"
    expect_eq "$program --help exit" "$?" 0
    [[ "$(head -n1 "$work/help")" == "Aufruf: $program "* ]] || fail "$program --help: $(head -n1 "$work/help")"
    [ -s "$work/help.err" ] && fail "$program --help wrote to stderr: $(cat "$work/help.err")"
done
"${nodisplay[@]}" "$bin/jurix-qr" --help | grep -q "^  DATEI \.\.\.$" || fail "jurix-qr --help: no files"

# The installed desktop program presses "Hilfe" through its test probe, which notes the file the
# desktop was asked to open instead of starting a browser.
press_help() { # WORKING_FOLDER HOME [ARGUMENTS...]
    local folder=$1 home=$2
    shift 2
    rm -f "$work/opened"
    (cd "$folder" && HOME=$home JURIX_QR_TESTSONDE="$work/opened" QT_QPA_PLATFORM=offscreen \
        timeout 60 "$bin/jurix-qr" "$@" >"$work/probe.log" 2>&1) || fail "jurix-qr $*: $(cat "$work/probe.log")"
    cat "$work/opened" 2>/dev/null
}
mkdir -p "$work/empty" "$work/own" "$work/home"
# No pages in the working folder: the installed ones, and the offset file stays where it started.
expect_eq "help from the data folder" "$(press_help "$work/empty" "$work/home")" \
    "$share/jurix-qr/help/Kampfrichter_QRCodes.htm"
[ -f "$work/empty/Klebra.ini" ] || fail "no Klebra.ini in the working folder"
# A page of the working folder wins.
echo "<html></html>" >"$work/own/Kampfrichter_QRCodes.htm"
expect_eq "help from the working folder" "$(press_help "$work/own" "$work/home")" \
    "$work/own/Kampfrichter_QRCodes.htm"
# Started as the menu entry starts it: the home folder is the working folder.
expect_eq "help from the menu" "$(press_help "$work/own" "$work/home" --persoenlicher-ordner)" \
    "$share/jurix-qr/help/Kampfrichter_QRCodes.htm"
[ -f "$work/home/Klebra.ini" ] || fail "menu entry: no Klebra.ini in the home folder"

finish_with "installed tree OK"
