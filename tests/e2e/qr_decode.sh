#!/usr/bin/env bash
# Draws symbols with `jurix-qr-cli qr` and has a real reader (zbarimg) decode them: the bytes
# read back must be exactly the bytes the encoding option promises.
set -euo pipefail
cli=$1
source "$(dirname "$0")/../support/e2e.sh"

repeat() { # repeat TEXT N
    local out="" i
    for ((i = 0; i < $2; i++)); do out+=$1; done
    printf '%s' "$out"
}

# check NAME ENCODING TEXT EXPECTED-BYTES (both given as printf %b strings)
check() {
    local name=$1 encoding=$2
    printf '%b' "$3" >"$work/text"
    printf '%b' "$4" >"$work/expected"
    count=$((count + 1))
    if ! "$cli" qr --encoding "$encoding" --format png --scale 4 --text-file "$work/text" \
        --output "$work/code.png"; then
        fail "$name: jurix-qr-cli qr failed"; return
    fi
    if ! zbarimg --quiet --raw -Sbinary "$work/code.png" >"$work/read" 2>/dev/null; then
        fail "$name: zbarimg found no symbol"; return
    fi
    if ! cmp -s "$work/read" "$work/expected"; then
        fail "$name: read $(xxd -p "$work/read" | head -c 80) expected $(xxd -p "$work/expected" | head -c 80)"
        return
    fi
    pass "$name"
}

bom='\xef\xbb\xbf'
gruesse='Gr\xc3\xbc\xc3\x9fe'
payload='KAMPFRICHTER;3;M\xc3\xbcller-L\xc3\xbcdenscheid;J\xc3\xbcrgen;SSV Gro\xc3\x9fenhain 1921;123456;4711;WKR ST AW;M;#;'
long_payload="${payload}$(repeat 'Stra\xc3\x9fe ' 6)"
digits=$(repeat 0123456789 709)
alnum=$(repeat 'HALLO WELT: 1-2 %$*+./ ' 187)

check "numeric, version 1" auto '01234567' '01234567'
check "alphanumeric, version 1" auto 'AC-42' 'AC-42'
check "umlauts as ISO-8859-1" iso88591 "$gruesse" 'Gr\xfc\xdfe'
check "umlauts as UTF-8 behind the byte-order mark" utf8nobom "$gruesse" "$bom$gruesse"
check "umlauts as UTF-8 without mark" utf8bom "$gruesse" "$gruesse"
check "auto chooses ISO-8859-1 for Latin-1 text" auto 'S\xc3\xa4tze \xc2\xbd \xc3\xb8' 'S\xe4tze \xbd \xf8'
check "auto chooses UTF-8 with mark for the euro sign" auto '5 \xe2\x82\xac' "${bom}5 \xe2\x82\xac"
check "numeric option drops other characters" numeric '12a3' '123'
check "label payload, version 4" utf8nobom "KAMPFRICHTER;3;Muster;Erika;SV Beispiel;654;321;WKR ST;W;#;" "${bom}KAMPFRICHTER;3;Muster;Erika;SV Beispiel;654;321;WKR ST;W;#;"
check "label payload with umlauts" utf8nobom "$payload" "$bom$payload"
check "longer label payload" utf8nobom "$long_payload" "$bom$long_payload"
check "characters outside the basic plane" utf8bom 'Ziel \xf0\x9f\x8f\x8a' 'Ziel \xf0\x9f\x8f\x8a'
check "300 bytes" auto "$(repeat 'abcdefghij' 30)" "$(repeat 'abcdefghij' 30)"
check "1000 digits" auto "${digits:0:1000}" "${digits:0:1000}"
check "700 alphanumeric characters" auto "${alnum:0:700}" "${alnum:0:700}"
check "1500 bytes UTF-8" utf8bom "$(repeat '\xc3\xa4bcde' 250)" "$(repeat '\xc3\xa4bcde' 250)"
check "version 40, 7089 digits" auto "${digits:0:7089}" "${digits:0:7089}"
check "version 40, 4296 alphanumeric" auto "${alnum:0:4296}" "${alnum:0:4296}"
check "version 40, 2953 bytes" iso88591 "$(repeat 'xyz' 984)y" "$(repeat 'xyz' 984)y"
check "version 40, 2950 bytes behind the mark" utf8nobom "$(repeat 'q' 2950)" "$bom$(repeat 'q' 2950)"

# The grid of a label payload: 33 x 33 modules, '#' and '.' only.
grid=$("$cli" qr --encoding utf8nobom --quiet-zone 0 'KAMPFRICHTER;3;Muster;Erika;SV Beispiel;654;321;WKR ST;W;#;')
count=$((count + 1))
if [ "$(printf '%s\n' "$grid" | wc -l)" -eq 33 ] && ! printf '%s\n' "$grid" | grep -qvE '^[#.]{33}$'; then
    pass "text grid of 33 x 33"
else
    fail "text grid of 33 x 33"
fi

# A text that begins with a minus sign, after "--".
count=$((count + 1))
if [ "$("$cli" qr --quiet-zone 0 -- -5 | wc -l)" -eq 21 ]; then
    pass "text after --"
else
    fail "text after --"
fi

# One character more than version 40 holds: no symbol, exit code 1.
count=$((count + 1))
if "$cli" qr "${digits:0:7089}0" >/dev/null 2>&1; then
    fail "too long text accepted"
else
    pass "too long text refused"
fi

finish
