#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace jurix {

// A failed file operation. It carries the German text the user sees, taken from the error
// number; the window that started the action shows it, the command-line tool prints it.
class FileError : public std::runtime_error {
public:
    static constexpr std::string_view NotFound = "Datei nicht gefunden";
    static constexpr std::string_view AccessDenied = "Dateizugriff verweigert";
    static constexpr std::string_view TooManyOpenFiles = "Zu viele geöffnete Dateien";
    static constexpr std::string_view DiskFull = "Festplatte voll";
    static constexpr std::string_view OtherError = "E/A-Fehler %d";

    // errorNumber is an errno value; path names the file for messages that want it.
    explicit FileError(int errorNumber, std::string path = {});

    int errorNumber() const { return m_errorNumber; }
    const std::string& path() const { return m_path; }

    // The user's text for an errno value, UTF-8.
    static std::string messageFor(int errorNumber);

private:
    int m_errorNumber;
    std::string m_path;
};

} // namespace jurix
