/*
 * Tests FileError, which turns errno values and Windows error codes into German reasons and keeps
 * the number and the path beside them. what() puts the reason first and the path on a line of its
 * own, with no second line when there is no path. messageForUser gives the text to show for any
 * exception, including running out of memory.
 */
#include "shared/FileError.h"

#include <cerrno>
#include <new>

#include <gtest/gtest.h>

namespace jurix {
namespace {

TEST(FileError, GermanTextForTheErrorNumber) {
    // Several numbers share the same words, such as EACCES, EPERM and EROFS; a number with no
    // words of its own becomes "E/A-Fehler" followed by that number.
    const std::pair<int, std::string> cases[] = {
        {ENOENT, "Datei nicht gefunden"},
        {ENOTDIR, "Pfad nicht gefunden"},
        {EACCES, "Dateizugriff verweigert"},
        {EPERM, "Dateizugriff verweigert"},
        {EROFS, "Dateizugriff verweigert"},
        {EMFILE, "Zu viele geöffnete Dateien"},
        {ENOSPC, "Festplatte voll"},
        {EISDIR, "Ist ein Ordner"},
        {ENOMEM, "Nicht genügend Arbeitsspeicher"},
        {EFBIG, "Datei zu groß"},
        {ENAMETOOLONG, "Dateiname zu lang"},
        {EBUSY, "Datei wird von einem anderen Programm verwendet"},
        {EIO, "Lese- oder Schreibfehler des Datenträgers"},
        // What has no words of its own keeps its number.
        {EXDEV, "E/A-Fehler " + std::to_string(EXDEV)},
    };
    for (const auto& [number, text] : cases) {
        const FileError error(number, "x.csv");
        EXPECT_EQ(error.reason(), text);
        EXPECT_EQ(error.errorNumber(), number);
        EXPECT_EQ(error.path(), "x.csv");
    }
}

TEST(FileError, WindowsErrorCodesGiveTheSameWords) {
    // Windows codes have their own mapping to the same words; errorNumber keeps the code itself,
    // cast to int.
    const std::pair<unsigned long, std::string> cases[] = {
        {2, "Datei nicht gefunden"},
        {3, "Pfad nicht gefunden"},
        {4, "Zu viele geöffnete Dateien"},
        {5, "Dateizugriff verweigert"},
        {8, "Nicht genügend Arbeitsspeicher"},
        {21, "Laufwerk nicht bereit"},
        {32, "Datei wird von einem anderen Programm verwendet"},
        {112, "Festplatte voll"},
        {123, "Ungültiger Dateiname"},
        {206, "Dateiname zu lang"},
        {1117, "E/A-Fehler 1117"},
    };
    for (const auto& [code, text] : cases) {
        const FileError error = FileError::fromWindowsError(code, "C:\\Listen\\Kampfrichter.csv");
        EXPECT_EQ(error.reason(), text) << code;
        EXPECT_EQ(error.errorNumber(), static_cast<int>(code));
    }
}

TEST(FileError, TheCallsErrorNumberOrElseAReadOrWriteError) {
    // Set just before the call, so fromErrno reads this value.
    errno = ENOSPC;
    const FileError full = FileError::fromErrno("a.csv");
    EXPECT_EQ(full.errorNumber(), ENOSPC);
    EXPECT_STREQ(full.what(), "Festplatte voll\na.csv");
    // A call that failed without saying why must not read as success or as a stale reason.
    errno = 0;
    // With errno at 0 the reason becomes EIO, a read or write error.
    EXPECT_EQ(FileError::fromErrno("a.csv").errorNumber(), EIO);
}

TEST(FileError, TheFileNameStandsOnALineOfItsOwn) {
    EXPECT_STREQ(FileError(EACCES, "/home/anna/Prüfung.csv").what(),
                 "Dateizugriff verweigert\n/home/anna/Prüfung.csv");
    EXPECT_STREQ(FileError::fromWindowsError(2, "Klebra.ini").what(),
                 "Datei nicht gefunden\nKlebra.ini");
    // Without a name there is no empty line.
    EXPECT_STREQ(FileError(ENOSPC).what(), "Festplatte voll");
}

// A std::bad_alloc gets German words, a FileError its what() text, and any other exception its own
// message.
TEST(FileError, MemoryThatRanOutIsToldInGermanWords) {
    EXPECT_EQ(messageForUser(std::bad_alloc()), "Nicht genügend Arbeitsspeicher");
    EXPECT_EQ(messageForUser(FileError(EACCES, "a.csv")), "Dateizugriff verweigert\na.csv");
    EXPECT_EQ(messageForUser(std::runtime_error("Der Drucker fehlt.")), "Der Drucker fehlt.");
}

} // namespace
} // namespace jurix
