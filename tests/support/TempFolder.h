/*
 * Gives each test its own folder under the system temporary folder, deleted with its contents when
 * the object goes, plus helpers that write, read and count its files. Paths go in and out as UTF-8
 * strings through pathFromUtf8 and pathToUtf8. Copying is forbidden, so one object removes one
 * folder.
 */
#pragma once

#include "shared/FilePath.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>

namespace jurix::test {

// A fresh folder under the system's temporary folder, removed with everything in it. Its
// file names are UTF-8, as the program passes them on.
class TempFolder {
public:
    TempFolder() {
        std::random_device seed;
        const std::filesystem::path base = std::filesystem::temp_directory_path();
        // Random names are tried up to 100 times; create_directory returns false when the name is
        // taken, which leaves m_path empty, so the loop tries again.
        for (int attempt = 0; attempt < 100 && m_path.empty(); ++attempt) {
            const std::filesystem::path candidate = base / ("jurix-" + std::to_string(seed()));
            if (std::filesystem::create_directory(candidate)) {
                m_path = candidate;
            }
        }
        if (m_path.empty()) {
            throw std::runtime_error("no temporary folder");
        }
    }
    ~TempFolder() {
        std::error_code ignored;
        // Owner rights are added back before removal, so a folder whose rights a test took away
        // can still be emptied; errors are ignored because a destructor must not throw.
        std::filesystem::permissions(m_path, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(m_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string file(std::string_view name) const {
        return pathToUtf8(m_path / pathFromUtf8(name));
    }
    const std::filesystem::path& path() const { return m_path; }

    // The names in the folder, as the program would see them.
    std::size_t entryCount() const {
        // Counts every entry, hidden ones included, without recursing into subfolders.
        return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(m_path),
                                                      std::filesystem::directory_iterator()));
    }

private:
    std::filesystem::path m_path;
};

inline void writeBytes(const std::string& path, std::string_view bytes) {
    std::ofstream out(pathFromUtf8(path), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string readBytes(const std::string& path) {
    std::ifstream in(pathFromUtf8(path), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace jurix::test
