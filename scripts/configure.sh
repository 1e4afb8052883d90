#!/usr/bin/env bash
# Configures a build folder (build/ unless one is named) the one way run.sh and test.sh share,
# so that either script builds on what the other built instead of compiling every object
# again: RelWithDebInfo, warnings as errors (CI needs them, and the compiler is Debian's, so a
# warning is found here first), and debug information of line tables only (-g1): enough for a
# backtrace with file and line, at three quarters of the compile time of full -g. Further
# arguments go to cmake, for options that add targets without touching the flags of the others
# (test.sh's -DJURIX_BENCHMARKS=ON) or for a build folder of its own (the sanitizer pass).
#   scripts/configure.sh [BUILD-FOLDER [CMAKE-OPTION...]]
set -euo pipefail
cd "$(dirname "$0")/.."

dir=${1:-build}
[ $# -gt 0 ] && shift
exec cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DJURIX_WERROR=ON "$@"
