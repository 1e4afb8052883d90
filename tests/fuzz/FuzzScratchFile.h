#pragma once

#include "FuzzCheck.h"

#include "shared/FilePath.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <string_view>

namespace jurix::fuzz {

// The file a harness hands its input through under the given name: each name a file of its
// own, so that a harness that writes one file from another reads and writes two; each process
// files of its own, so that parallel fuzzing jobs keep apart. In memory where the system offers
// a file system there.
inline const std::string& scratchFile(const char* name) {
    static const std::filesystem::path folder = [] {
        std::filesystem::path shm = "/dev/shm";
        std::error_code error;
        return std::filesystem::is_directory(shm, error) ? shm
                                                         : std::filesystem::temp_directory_path();
    }();
    static const std::string prefix = "jurix-fuzz-" + std::to_string(std::random_device{}()) + "-";
    // A node-based map: the paths handed out stay where they are while others join.
    static std::map<std::string, std::string, std::less<>> paths;
    auto found = paths.find(std::string_view(name));
    if (found == paths.end()) {
        found = paths.emplace(name, pathToUtf8(folder / (prefix + name))).first;
    }
    return found->second;
}

inline void writeScratch(const std::string& path, const std::uint8_t* data, std::size_t size) {
    std::ofstream out(pathFromUtf8(path), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

inline std::string readScratch(const std::string& path) {
    std::ifstream in(pathFromUtf8(path), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace jurix::fuzz
