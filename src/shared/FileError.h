#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace jurix {

// A failed file operation. It carries the German text the user sees, taken from the error
// number, and the file's name on a line of its own, so that the user knows which file to look
// at; the window that started the action shows it, the command-line tool prints it.
class FileError : public std::runtime_error {
public:
    static constexpr std::string_view NotFound = "Datei nicht gefunden";
    static constexpr std::string_view PathNotFound = "Pfad nicht gefunden";
    static constexpr std::string_view AccessDenied = "Dateizugriff verweigert";
    static constexpr std::string_view TooManyOpenFiles = "Zu viele geöffnete Dateien";
    static constexpr std::string_view DiskFull = "Festplatte voll";
    static constexpr std::string_view IsAFolder = "Ist ein Ordner";
    static constexpr std::string_view OutOfMemory = "Nicht genügend Arbeitsspeicher";
    static constexpr std::string_view FileTooLarge = "Datei zu groß";
    static constexpr std::string_view NameTooLong = "Dateiname zu lang";
    static constexpr std::string_view InvalidName = "Ungültiger Dateiname";
    static constexpr std::string_view AlreadyExists = "Datei existiert bereits";
    static constexpr std::string_view InUse = "Datei wird von einem anderen Programm verwendet";
    static constexpr std::string_view DriveNotReady = "Laufwerk nicht bereit";
    static constexpr std::string_view ReadWriteError = "Lese- oder Schreibfehler des Datenträgers";
    static constexpr std::string_view TooManyLinks = "Zu viele symbolische Verknüpfungen";
    static constexpr std::string_view OtherError = "E/A-Fehler %d";

    // errorNumber is an errno value; path (UTF-8) names the file, none when it is empty.
    explicit FileError(int errorNumber, std::string path = {});

    // A failure that a C library call reported in errno. A call that failed without setting it
    // is still a failure the user must hear of, as a read or write error (EIO).
    static FileError fromErrno(std::string_view path = {});
    // A failure that the Windows API reported with GetLastError().
    static FileError fromWindowsError(unsigned long code, std::string path = {});

    // The errno value, or the Windows error code for fromWindowsError().
    int errorNumber() const { return m_errorNumber; }
    const std::string& path() const { return m_path; }
    // The German words without the file's name.
    const std::string& reason() const { return m_reason; }

    // The user's text for an errno value, UTF-8.
    static std::string messageFor(int errorNumber);
    // The user's text for a Windows error code; the same words as for the matching errno value.
    static std::string messageForWindowsError(unsigned long code);

private:
    FileError(int errorNumber, std::string reason, std::string path);

    int m_errorNumber;
    std::string m_reason;
    std::string m_path;
};

// What the user reads about a failure that ends an action: its own text, but German words for
// memory that ran out, whose library text ("std::bad_alloc") says nothing to a user.
std::string messageForUser(const std::exception& error);

} // namespace jurix
