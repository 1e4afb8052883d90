# Sourced by the test scripts of tests/e2e and tests/install, which call the built programs and
# count what they check:
#   $work            a scratch folder of the script's own, removed when the script ends, after
#                    the script's own function `cleanup`, if it defines one
#   $failures $count the failed checks, and all checks where the script counts them
#   fail MESSAGE     reports a failed check and counts it as failed
#   pass MESSAGE     reports a passed check
#   expect_eq NAME ACTUAL EXPECTED, expect_end NAME ACTUAL EXPECTED-END
#   finish           "N passed, M failed"; its exit code says whether all passed
#   finish_with TEXT the number of failures and exit code 1, else TEXT
work=$(mktemp -d)
remove_work() {
    if declare -F cleanup >/dev/null; then
        cleanup
    fi
    rm -rf "$work"
}
trap remove_work EXIT
failures=0
count=0

fail() { echo "FAIL $*"; failures=$((failures + 1)); }
pass() { echo "ok   $*"; }
expect_eq() { # NAME ACTUAL EXPECTED
    [ "$2" == "$3" ] || fail "$1: got [$2], expected [$3]"
}
expect_end() { # NAME ACTUAL EXPECTED-END: the message after the import's warning
    [[ "$2" == *"$3" ]] || fail "$1: got [$2], expected it to end in [$3]"
}

finish() {
    echo "$((count - failures)) passed, $failures failed"
    [ "$failures" -eq 0 ]
}
finish_with() {
    if [ "$failures" -ne 0 ]; then
        echo "$failures failures"
        exit 1
    fi
    echo "$1"
}
