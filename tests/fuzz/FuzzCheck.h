#pragma once

// A broken promise of the code under test: libFuzzer and the replay both see a crash.
#define JURIX_FUZZ_CHECK(condition)                                                                \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            __builtin_trap();                                                                      \
        }                                                                                          \
    } while (false)
