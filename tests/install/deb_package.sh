#!/usr/bin/env bash
# Builds the Debian package with CPack and checks it: the files of the installed tree, the
# computed dependencies, and lintian without an error. Lintian's warnings are listed.
set -uo pipefail
build=$1
expected=$2
id=$3
source "$(dirname "$0")/../support/e2e.sh"

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; echo "FAIL cpack"; exit 1; }
deb=$(ls "$work"/*.deb)
echo "package: $(basename "$deb")"

files=$(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\./||' | sort)
[ "$files" == "$(sed "s/ID/$id/" "$expected" | sort)" ] ||
    fail "package files differ: $(diff <(echo "$files") <(sed "s/ID/$id/" "$expected" | sort))"

depends=$(dpkg-deb --field "$deb" Depends)
for needed in libc6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 qt6-translations-l10n \
    libqt6multimedia6 gstreamer1.0-plugins-good; do
    [[ ", $depends," == *", $needed"[\ ,]* ]] || fail "Depends lacks $needed: $depends"
done
[ -z "$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | grep -Ev '^\./(control|md5sums)?$')" ] ||
    fail "maintainer scripts: $(dpkg-deb --ctrl-tarfile "$deb" | tar -t)"

# Lintian speaks up about running as root, which CI does; that is no finding.
lintian --tag-display-limit 0 "$deb" >"$work/lintian.out" 2>"$work/lintian.err"
grep -v "running with root privileges" "$work/lintian.err"
if grep -q '^W: ' "$work/lintian.out"; then
    echo "lintian warnings:"
    grep '^W: ' "$work/lintian.out"
fi
grep -q '^E: ' "$work/lintian.out" && fail "lintian errors: $(grep '^E: ' "$work/lintian.out")"

finish_with "package OK"
