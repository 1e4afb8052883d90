#pragma once

#include "shared/FilePath.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace jurix::fuzz {

// The file a harness hands its input through, one per process so that parallel fuzzing jobs
// keep apart. In memory where the system offers a file system there.
inline const std::string& scratchFile(const char* name) {
    static const std::string path = [name] {
        std::filesystem::path folder = "/dev/shm";
        std::error_code error;
        if (!std::filesystem::is_directory(folder, error)) {
            folder = std::filesystem::temp_directory_path();
        }
        return pathToUtf8(folder / (std::string("jurix-fuzz-") +
                                    std::to_string(std::random_device{}()) + "-" + name));
    }();
    return path;
}

inline void writeScratch(const std::string& path, const std::uint8_t* data, std::size_t size) {
    std::ofstream out(pathFromUtf8(path), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// A broken promise of the code under test: libFuzzer and the replay both see a crash.
#define JURIX_FUZZ_CHECK(condition)                                                                \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            __builtin_trap();                                                                      \
        }                                                                                          \
    } while (false)

} // namespace jurix::fuzz
