#!/usr/bin/env bash
# Installs the built project into a temporary DESTDIR under /usr and checks it as the desktop
# would: the file list, the validators of the desktop entry, the software-centre entry and the
# manual pages, the file types of the judge files, the icons' sizes, both programs' --version
# and --help, and the installed desktop program finding its help pages when its working folder
# has none. Exits 77 (skipped) when the tools for the file types are missing and nothing failed.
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

# The file types. The installed MIME package, in a copy of its own beside the system's base
# types, names the type of sample files as a desktop without detection of its own does: there
# xdg-mime asks File::MimeInfo's `mimetype`, which reads only the database of XDG_DATA_DIRS. A
# double click on a file of the program's types opens the program's desktop entry.
mime_package=$share/mime/packages/$id.xml
base_types=/usr/share/mime/packages/freedesktop.org.xml
own_types=$(grep -o '<mime-type type="[^"]*"' "$mime_package" | cut -d'"' -f2)
[ -n "$own_types" ] || fail "MIME package defines no type"
desktop_types=";$(sed -n 's/^MimeType=//p' "$share/applications/$id.desktop")"
for type in text/csv application/xml application/zip $own_types; do
    [[ "$desktop_types" == *";$type;"* ]] || fail "desktop entry: MimeType lacks $type"
done
mime_skipped=""
for tool in update-mime-database update-desktop-database xdg-mime mimetype; do
    command -v "$tool" >/dev/null || mime_skipped+=" $tool"
done
[ -f "$base_types" ] || mime_skipped+=" $base_types"
if [ -z "$mime_skipped" ]; then
    data=$work/xdg-data
    mkdir -p "$data" "$work/xdg-home" "$work/xdg-config"
    cp -r "$share/mime" "$share/applications" "$data/"
    cp "$base_types" "$data/mime/packages/"
    # Nothing of the machine's desktop: no session's own detection, no user's database or
    # choices.
    xdg=(env -u XDG_RUNTIME_DIR -u KDE_FULL_SESSION -u GNOME_DESKTOP_SESSION_ID
        -u MATE_DESKTOP_SESSION_ID -u DESKTOP_SESSION -u XDG_MENU_PREFIX XDG_CURRENT_DESKTOP=X-Generic
        XDG_DATA_HOME="$work/xdg-home" XDG_DATA_DIRS="$data"
        XDG_CONFIG_HOME="$work/xdg-config" XDG_CONFIG_DIRS="$work/xdg-config")
    # update-mime-database reports a broken rule and still succeeds: any output is a finding.
    "${xdg[@]}" update-mime-database "$data/mime" >"$work/mime.out" 2>&1 ||
        fail "update-mime-database failed"
    [ -s "$work/mime.out" ] && fail "update-mime-database: $(cat "$work/mime.out")"
    # A Lenex file is told from other XML by its document element, by detectors that read it.
    grep -qx " LENEX application/x-lenex+xml" "$data/mime/XMLnamespaces" ||
        fail "MIME: no rule for the document element LENEX"
    # Names match whatever their case (MELDUNG.DSV7). `mimetype` reads no case flag, so the
    # database itself must have none.
    case_bound=$(awk -F: -v own=" $(echo $own_types) " \
        'index(own, " " $2 " ") && $4 ~ /(^|,)cs(,|$)/ { print $3 }' "$data/mime/globs2")
    [ -z "$case_bound" ] || fail "MIME: names bound to their case: $case_bound"

    samples=$work/samples
    mkdir "$samples"
    printf 'FORMAT:Vereinsmeldeliste;7;\r\nERZEUGER:Vereinsprogramm;3.2;;\r\n' >"$samples/meldung.dsv7"
    # Known by its name alone, in capitals: it begins with a blank line, which no content rule
    # takes.
    printf '\r\nFORMAT:Wettkampfergebnisliste;6;\r\n' >"$samples/ERGEBNIS.DSV6"
    # Known by its first element alone: plain, after a byte-order mark, after comment lines.
    printf 'FORMAT:Vereinsmeldeliste;8;\r\n' >"$samples/Vereinsmeldung"
    printf '\xef\xbb\xbfFORMAT:Vereinsmeldeliste;7;\n' >"$samples/meldung-utf8"
    printf '(* Meldung *)\r\n(* Verein *)\r\nFORMAT:Vereinsmeldeliste;7;\r\n' >"$samples/Meldeliste"
    # "FORMAT:" elsewhere than at the first element makes no DSV file.
    printf 'Notizen zum FORMAT:\nFORMAT:Vereinsmeldeliste;7;\n' >"$samples/Notizen"
    printf '<?xml version="1.0" encoding="UTF-8"?>\n<LENEX version="3.0"><MEETS/></LENEX>\n' \
        >"$samples/meldung.lef"
    cp "$source/tests/fixtures/meldung.lxf" "$samples/meldung.lxf"
    cp "$source/examples/kampfrichter.csv" "$samples/kampfrichter.csv"
    while read -r sample expected; do
        expect_eq "xdg-mime query filetype $sample" \
            "$("${xdg[@]}" xdg-mime query filetype "$samples/$sample" 2>&1)" "$expected"
    done <<'TYPES'
meldung.dsv7 application/x-dsv
ERGEBNIS.DSV6 application/x-dsv
Vereinsmeldung application/x-dsv
meldung-utf8 application/x-dsv
Meldeliste application/x-dsv
Notizen text/plain
meldung.lef application/x-lenex+xml
meldung.lxf application/x-lenex+zip
kampfrichter.csv text/csv
TYPES

    "${xdg[@]}" update-desktop-database "$data/applications" >"$work/desktop-db.out" 2>&1 ||
        fail "update-desktop-database: $(cat "$work/desktop-db.out")"
    for type in $own_types; do
        expect_eq "xdg-mime query default $type" \
            "$("${xdg[@]}" xdg-mime query default "$type" 2>&1)" "$id.desktop"
    done
fi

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

if [ -n "$mime_skipped" ] && [ "$failures" -eq 0 ]; then
    echo "SKIP the file types, missing:$mime_skipped"
    exit 77
fi
finish_with "installed tree OK"
