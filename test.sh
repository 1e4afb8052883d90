#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test through CTest.
# --sanitize (used by CI) runs the suite a second time under AddressSanitizer and UBSan.
set -euo pipefail
cd "$(dirname "$0")"

sanitize=0
for arg in "$@"; do
    case "$arg" in
    --sanitize) sanitize=1 ;;
    *) echo "Aufruf: ./test.sh [--sanitize]" >&2; exit 2 ;;
    esac
done

scripts/install-deps.sh

run_suite() {
    local dir=$1; shift
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DJURIX_WERROR=ON "$@"
    cmake --build "$dir" -j2
    (cd "$dir" && ctest --output-on-failure -j2)
}

run_suite build
if [ "$sanitize" -eq 1 ]; then
    run_suite build-sanitize -DJURIX_SANITIZE=ON -DJURIX_BENCHMARKS=OFF
fi
