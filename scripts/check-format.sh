#!/usr/bin/env bash
# Fails, naming the files, when a C++ source or header does not match .clang-format. The files
# are those git tracks, or in a folder that is no git checkout (an unpacked archive) every .cpp
# and .h outside the build folders.
set -euo pipefail
cd "$(dirname "$0")/.."

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
else
    mapfile -t files < <(find . -path './build*' -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) \
        -print | sed 's|^\./||' | sort)
fi

# One run over all files; its complaints begin with the file's name.
if report=$(clang-format --dry-run --Werror "${files[@]}" 2>&1); then
    echo "Formatierung: ${#files[@]} Dateien entsprechen .clang-format"
    exit 0
fi
mapfile -t unformatted < <(printf '%s\n' "$report" | sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: .*/\1/p' | sort -u)
if [ ${#unformatted[@]} -eq 0 ]; then
    echo "clang-format ist gescheitert:" >&2
    printf '%s\n' "$report" >&2
    exit 1
fi
echo "Nicht nach .clang-format formatiert (richten mit: clang-format -i DATEI):" >&2
printf '  %s\n' "${unformatted[@]}" >&2
exit 1
