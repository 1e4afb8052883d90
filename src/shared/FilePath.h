#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

// File names travel through the program as UTF-8 (what the file dialogs and the command line
// give). These turn them into the system's own paths: bytes unchanged on Linux, UTF-16 on
// Windows, never the ANSI code page, so a name with umlauts opens the same file everywhere.
namespace jurix {

std::filesystem::path pathFromUtf8(std::string_view utf8);
std::string pathToUtf8(const std::filesystem::path& path);

// A file's name without its folder, as messages name it; the whole path where it has no name.
std::u16string shownNameOf(const std::string& utf8Path);

// Whether a file's name ends in `ending` (".lef"), its ASCII letters in any case.
bool nameEndsWith(std::string_view name, std::string_view ending);

// std::fopen for a UTF-8 name. On failure it returns nullptr with errno set.
std::FILE* openFile(const std::string& utf8Path, const char* mode);

// A file opened for reading, closed whichever way the reading ends. Not for writing: the
// last write's failure shows only in what fclose returns, and this passes it over.
struct ReadFileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileForReading = std::unique_ptr<std::FILE, ReadFileCloser>;

} // namespace jurix
