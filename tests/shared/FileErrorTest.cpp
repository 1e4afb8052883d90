#include "shared/FileError.h"

#include <cerrno>

#include <gtest/gtest.h>

namespace jurix {
namespace {

TEST(FileError, GermanTextForTheErrorNumber) {
    const std::pair<int, std::string> cases[] = {
        {ENOENT, "Datei nicht gefunden"},
        {EACCES, "Dateizugriff verweigert"},
        {EPERM, "Dateizugriff verweigert"},
        {EMFILE, "Zu viele geöffnete Dateien"},
        {ENOSPC, "Festplatte voll"},
        {EIO, "E/A-Fehler " + std::to_string(EIO)},
        {EISDIR, "E/A-Fehler " + std::to_string(EISDIR)},
    };
    for (const auto& [number, text] : cases) {
        const FileError error(number, "x.csv");
        EXPECT_EQ(std::string(error.what()), text);
        EXPECT_EQ(error.errorNumber(), number);
        EXPECT_EQ(error.path(), "x.csv");
    }
}

} // namespace
} // namespace jurix
