#!/usr/bin/env bash
# The command-line tool's files as a new user meets them: a read-only target, a full disk, a
# folder where a file should be, standard output as "-", a huge text file, memory that runs
# out. Every refusal names the file, and no old file is lost.
set -uo pipefail
cli=$1
sample=$2
source "$(dirname "$0")/../support/e2e.sh"
mounted=""
cleanup() {
    [ -n "$mounted" ] && umount "$mounted"
}
chmod 755 "$work"

# expect NAME EXPECTED-RC [LINE...]: checks the exit code of the last run and that its standard
# error holds the given lines one after the other.
expect() {
    local name=$1 rc=$2
    shift 2
    count=$((count + 1))
    if [ "$last_rc" -ne "$rc" ]; then
        fail "$name: exit code $last_rc, expected $rc: $(head -c 300 "$work/err")"
        return
    fi
    local expected
    expected=$(printf '%s\n' "$@")
    if [[ "$(cat "$work/err")" != *"$expected"* ]]; then
        fail "$name: message [$(cat "$work/err")], expected [$expected]"
        return
    fi
    pass "$name"
}
run() { "$@" >"$work/out" 2>"$work/err"; last_rc=$?; }
# A sanitizer build reserves more address space than a memory limit allows.
asan=0
libraries=$(ldd "$cli" 2>/dev/null || true)
if [[ "$libraries" == *libasan* || "$libraries" == *libtsan* ]]; then asan=1; fi

# A run as a user whom file permissions bind; the administrator runs it as "nobody".
as_user() {
    if [ "$(id -u)" -ne 0 ]; then
        "$@"
    elif command -v setpriv >/dev/null; then
        setpriv --reuid=nobody --regid=nogroup --clear-groups "$@"
    else
        return 77
    fi
}

# 1. A read-only file is refused as writing it in place would be, and stays as it was. The
# user must reach the folder and read the list wherever the checkout lies, so that only the
# target's own mode refuses.
chmod 755 "$work"
cp "$sample" "$work/liste-ein.csv"
chmod 644 "$work/liste-ein.csv"
mkdir "$work/ro"
printf 'alt\r\n' >"$work/ro/liste.csv"
printf 'alt\n' >"$work/ro/code.svg"
chmod 444 "$work/ro/liste.csv" "$work/ro/code.svg"
[ "$(id -u)" -eq 0 ] && chown -R nobody:nogroup "$work/ro"
run as_user "$cli" export "$work/liste-ein.csv" -o "$work/ro/liste.csv"
expect "export over a read-only file" 2 "Dateizugriff verweigert" "$work/ro/liste.csv"
run as_user "$cli" qr --format svg --output "$work/ro/code.svg" ABC
expect "qr over a read-only file" 2 "Dateizugriff verweigert" "$work/ro/code.svg"
count=$((count + 1))
if [ "$(cat "$work/ro/liste.csv")" == $'alt\r' ] && [ "$(cat "$work/ro/code.svg")" == "alt" ] &&
    [ "$(find "$work/ro" -name '*.tmp*' | wc -l)" -eq 0 ]; then
    pass "read-only files untouched, nothing left behind"
else
    fail "read-only files changed or leftovers: $(ls "$work/ro")"
fi

# 2. A full disk: the old file stays whole, no stub and no temporary file remain.
mkdir "$work/voll"
if [ "$(id -u)" -eq 0 ] && mount -t tmpfs -o size=64k tmpfs "$work/voll" 2>/dev/null; then
    mounted="$work/voll"
    printf 'alt\r\n' >"$work/voll/liste.csv"
    printf 'alt\n' >"$work/voll/code.svg"
    head -c 40000 /dev/zero >"$work/voll/füllung"
    digits=$(head -c 7089 /dev/zero | tr '\0' 7)
    run "$cli" qr --format svg --output "$work/voll/code.svg" "$digits"
    expect "qr onto a full disk" 2 "Festplatte voll" "$work/voll/code.svg"
    big="$work/gross.csv"
    for i in $(seq 1 20); do cat "$sample"; done >"$big"
    run "$cli" export "$big" -o "$work/voll/liste.csv"
    expect "export onto a full disk" 2 "Festplatte voll" "$work/voll/liste.csv"
    count=$((count + 1))
    if [ "$(cat "$work/voll/liste.csv")" == $'alt\r' ] && [ "$(cat "$work/voll/code.svg")" == "alt" ] &&
        [ "$(find "$work/voll" -name '*.tmp*' | wc -l)" -eq 0 ]; then
        pass "old files whole on a full disk"
    else
        fail "full disk: old files changed or leftovers: $(ls "$work/voll")"
    fi
    umount "$work/voll" && mounted=""
else
    echo "note: no small file system could be mounted here; the full-disk cases are left out"
fi

# 3. Folders where files belong, and missing files: German words and the name.
mkdir "$work/Ordner.csv"
run "$cli" payload "$work/Ordner.csv"
expect "a folder to read" 2 "Ist ein Ordner" "$work/Ordner.csv"
run "$cli" export "$sample" -o "$work/Ordner.csv"
expect "a folder to write" 2 "Ist ein Ordner" "$work/Ordner.csv"
run "$cli" qr --text-file "$work/fehlt.txt"
expect "a missing text file" 2 "Datei nicht gefunden" "$work/fehlt.txt"

# 4. "-" is standard output, for the codes and the export alike.
"$cli" export "$sample" -o "$work/datei.csv" --sort 2>/dev/null
run "$cli" export "$sample" -o - --sort
count=$((count + 1))
if [ "$last_rc" -eq 0 ] && cmp -s "$work/out" "$work/datei.csv" && [ ! -e ./- ] && [ ! -e "$work/-" ]; then
    pass "export -o - writes standard output"
else
    fail "export -o -: exit code $last_rc"
fi
(cd "$work" && "$cli" qr --format svg --output code.svg Hallo && "$cli" qr --format svg --output - Hallo >code-stdout.svg)
count=$((count + 1))
if cmp -s "$work/code.svg" "$work/code-stdout.svg" && [ ! -e "$work/-" ]; then
    pass "qr --output - writes standard output"
else
    fail "qr --output -"
fi
run "$cli" payload "$sample"
cp "$work/out" "$work/payload"
if [ -w /dev/full ]; then
    "$cli" payload "$sample" >/dev/full 2>"$work/err"
    last_rc=$?
    expect "standard output on a full disk" 2 "Festplatte voll" "Standardausgabe"
fi

# 5. A text file far longer than any symbol holds is refused after its first bytes.
truncate -s 1G "$work/riesig.txt"
if [ "$asan" -eq 0 ]; then
    run bash -c 'ulimit -v 400000 && exec "$@"' _ "$cli" qr --text-file "$work/riesig.txt"
else
    run "$cli" qr --text-file "$work/riesig.txt"
fi
expect "a 1 GB text file" 1 "Der Text ist zu lang für einen QR-Code."

# 6. Memory that runs out is told in German words, not by the library's name for it.
if [ "$asan" -eq 0 ]; then
    # Below the 100 MB every input may have, but far more rows than 400 MB hold.
    yes 'Meier;Anna;SV Nord;123;456;ja;nein;ja;nein;ja;W;' | head -n 2000000 >"$work/viele.csv"
    run bash -c 'ulimit -v 400000 && exec "$@"' _ "$cli" check "$work/viele.csv"
    expect "memory runs out" 2 "Nicht genügend Arbeitsspeicher"
fi

# 7. The start label's range follows the sheet, and the offset file's errors name it.
if [[ "$("$cli" labels 2>&1)" == *"ohne Qt"* ]]; then
    echo "note: this build cannot print; the labels cases are left out"
else
    run "$cli" labels "$sample" -o "$work/a.pdf" --start 0
    expect "start 0 on the AVERY sheet" 2 'Ungültiger Wert für --start: "0" (erlaubt: 1 bis 12).'
    run "$cli" labels "$sample" -o "$work/a.pdf" --start 15 --sheet herma
    expect "start 15 on the HERMA sheet" 2 'Ungültiger Wert für --start: "15" (erlaubt: 1 bis 14).'
    run "$cli" labels "$sample" -o "$work/a.pdf" --offsets "$work/Ordner.csv"
    expect "offset file that is a folder" 2 "Ist ein Ordner" "$work/Ordner.csv"
    # A damaged record of the PDF printer: 32767 mm to the right, 40 mm down.
    {
        printf '\x00\x00\x32'; printf '%50s' ''; printf '\x00\x00\x00\x00'
        printf '\x01\x00\x09'; printf '%-50s' 'PDF-Datei'; printf '\xff\x7f\x28\x00'
    } >"$work/beschaedigt.ini"
    run "$cli" labels "$sample" -o "$work/a.pdf" --offsets "$work/beschaedigt.ini"
    expect "damaged offsets are clamped" 0 \
        "Versatz außerhalb des Bereichs, begrenzt auf horizontal 30 mm, vertikal -30 mm" \
        "(gespeichert: horizontal 32767 mm, vertikal -40 mm)."
fi

finish
