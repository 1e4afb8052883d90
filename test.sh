#!/usr/bin/env bash
# Installs what is missing, checks the formatting of the C++ files, builds everything (build/
# as run.sh configures it, plus the benchmarks) and runs every test through CTest.
#   --sanitize  runs the suite below the windows a second time under AddressSanitizer and UBSan
#               (CI does)
#   --windows   cross-builds the toolkit-free part for Windows with mingw-w64 and runs its
#               tests and the command-line cases under wine, against the Linux program's
#               outputs (CI does)
#   --fuzz      builds the libFuzzer harnesses with clang (and Qt, for the Lenex files) and runs
#               each for a minute
set -euo pipefail
cd "$(dirname "$0")"

sanitize=0
windows=0
fuzz=0
for arg in "$@"; do
    case "$arg" in
    --sanitize) sanitize=1 ;;
    --windows) windows=1 ;;
    --fuzz) fuzz=1 ;;
    *) echo "Aufruf: ./test.sh [--sanitize] [--windows] [--fuzz]" >&2; exit 2 ;;
    esac
done

deps=()
[ "$windows" -eq 1 ] && deps+=(--windows)
[ "$fuzz" -eq 1 ] && deps+=(--fuzz)
scripts/install-deps.sh "${deps[@]}"
scripts/check-format.sh

run_suite() {
    local dir=$1; shift
    scripts/configure.sh "$dir" "$@"
    cmake --build "$dir" -j2
    # A test that waits for a dialog nobody answers fails after five minutes instead of holding
    # the run to its end.
    (cd "$dir" && ctest --output-on-failure -j2 --timeout 300)
}

# The Windows programs run in a wine prefix of their own, made afresh and removed afterwards.
run_windows() {
    local start=$SECONDS
    cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
        -DCMAKE_BUILD_TYPE=Release -DJURIX_WERROR=ON \
        -DJURIX_REFERENCE_CLI="$PWD/build/bin/jurix-qr-cli"
    cmake --build build-windows -j2
    local built=$((SECONDS - start))
    WINEPREFIX=$(mktemp -d "${TMPDIR:-/tmp}/jurix-wine-XXXXXX")
    export WINEPREFIX WINEDEBUG=-all
    trap 'wineserver -k >/dev/null 2>&1 || true; rm -rf "$WINEPREFIX"' EXIT
    if ! wine wineboot --init >/dev/null 2>&1; then
        echo "Hinweis: wine startet auf diesem Rechner nicht; die Windows-Tests entfallen." >&2
        return
    fi
    # Now and then wine's server drops a program as it starts ("recvmsg: Connection reset by
    # peer"). ctest cannot tell that from a failing case, so every failing case gets a second
    # run and only one that fails twice fails: a case that fails now and then is not caught here
    # but in the Linux passes, which run the same cases once.
    (cd build-windows && ctest --output-on-failure -j2 --timeout 300 --repeat until-pass:2)
    echo "Windows-Teil: ${built} s Bau, $((SECONDS - start - built)) s Tests unter wine"
}

# Each harness fuzzes for a minute from its corpus (tests/fuzz/corpus/<harness>, one folder per
# harness), with its dictionary where it has one and its own options (tests/fuzz/options/
# <harness>.options, one a line, such as the longest input it needs: libFuzzer's own limit of
# 4,096 bytes would never reach a scanned line cut at the longest code); new inputs go to a
# scratch folder, a crash, a leak or an input that takes longer than ten seconds leaves its input
# in build-fuzz/ and fails the run. Qt is on for the Lenex harnesses; the configure leaves the
# benchmarks out.
run_fuzz() {
    CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DJURIX_QT=ON -DJURIX_FUZZ=ON -DJURIX_BENCHMARKS=OFF
    local corpus harness
    for corpus in tests/fuzz/corpus/*/; do
        harness=$(basename "$corpus")
        cmake --build build-fuzz -j2 --target "$harness"
        local options=(-max_total_time=60 -timeout=10 -print_final_stats=1
            -artifact_prefix=build-fuzz/"$harness"-)
        [ -f "tests/fuzz/dict/$harness.dict" ] && options+=(-dict="tests/fuzz/dict/$harness.dict")
        [ -f "tests/fuzz/options/$harness.options" ] &&
            mapfile -t -O "${#options[@]}" options < <(grep -v -e '^#' -e '^$' "tests/fuzz/options/$harness.options")
        local scratch
        scratch=$(mktemp -d)
        build-fuzz/bin/"$harness" "${options[@]}" "$scratch" "$corpus"
        rm -rf "$scratch"
    done
}

# The benchmarks add targets of their own and change no other object's flags: run.sh's objects
# stay built.
run_suite build -DJURIX_BENCHMARKS=ON
if [ "$sanitize" -eq 1 ]; then
    # Libraries outside the program (the sound client Qt Multimedia loads) keep memory to the
    # end of the process; LeakSanitizer leaves theirs alone and reports the program's own.
    export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$PWD/tests/support/lsan-suppressions.txt:print_suppressions=0"
    # -Og with line tables only: what the sanitizers need for exact reports, in a third of the
    # compile time of -O2 -g on this size of machine.
    # The windows and their tests stay in the plain pass: they are half the compile time, and
    # the code the sanitizers are for (the readers of files, scans, frames and codes) lies below
    # them, with the command-line tool that drives it end to end.
    run_suite build-sanitize -DJURIX_SANITIZE=ON -DJURIX_BENCHMARKS=OFF -DJURIX_DESKTOP=OFF \
        -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-Og -g1 -DNDEBUG"
fi
if [ "$windows" -eq 1 ]; then
    run_windows
fi
if [ "$fuzz" -eq 1 ]; then
    run_fuzz
fi
