/*
 * Turns UTF-8 file names into std::filesystem::path and back through char8_t strings, so the
 * library, not the ANSI code page, reads the bytes. openFile uses the wide _wfopen on Windows and
 * passes the bytes straight to fopen elsewhere.
 */
#include "shared/FilePath.h"

#include "shared/Utf8.h"

namespace jurix {

std::filesystem::path pathFromUtf8(std::string_view utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string pathToUtf8(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

std::u16string shownNameOf(const std::string& utf8Path) {
    const std::string name = pathToUtf8(pathFromUtf8(utf8Path).filename());
    // A path whose filename() is empty, such as one ending in a separator, is shown whole.
    return decodeUtf8(name.empty() ? utf8Path : name);
}

bool nameEndsWith(std::string_view name, std::string_view ending) {
    if (name.size() < ending.size()) {
        return false;
    }
    const std::string_view end = name.substr(name.size() - ending.size());
    for (std::size_t i = 0; i < end.size(); ++i) {
        const char c = end[i];
        // Only the name's letters are lowered, so ending must be written in lower case: "x.LEF"
        // matches ".lef", but no name matches ".LEF".
        if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != ending[i]) {
            return false;
        }
    }
    return true;
}

std::FILE* openFile(const std::string& utf8Path, const char* mode) {
#ifdef _WIN32
    // The mode is widened one char at a time, which is exact for ASCII modes such as "rb".
    const std::wstring wideMode(mode, mode + std::char_traits<char>::length(mode));
    return ::_wfopen(pathFromUtf8(utf8Path).c_str(), wideMode.c_str());
#else
    return std::fopen(utf8Path.c_str(), mode);
#endif
}

} // namespace jurix
