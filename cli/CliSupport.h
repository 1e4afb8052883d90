#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace jurix::cli {

// Exit codes of the command-line tool.
constexpr int ExitOk = 0;
constexpr int ExitRefused = 1; // the data were refused
constexpr int ExitUsage = 2;   // bad arguments or a file error

// The list of judges each command reads, IN.csv, is missing or given twice.
inline constexpr std::string_view MessageNoInputFile = "Es fehlt die CSV-Datei.";
inline constexpr std::string_view MessageOneInputFile = "Bitte genau eine CSV-Datei angeben.";

// Bad arguments: the message goes to standard error with the command's usage line.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Walks the arguments of one command: options with values, flags and positional arguments.
class ArgumentReader {
public:
    explicit ArgumentReader(std::span<char* const> args) : m_args(args) {}

    bool atEnd() const { return m_index >= m_args.size(); }
    std::string_view next() { return m_args[m_index++]; }
    // The next argument without taking it; empty at the end.
    std::string_view peek() const { return atEnd() ? std::string_view() : m_args[m_index]; }
    // The value that follows the option just read.
    std::string value(std::string_view option);
    // The names that follow the option just read, up to the next option, for options that take
    // a list of files.
    std::vector<std::string> names();

private:
    std::span<char* const> m_args;
    std::size_t m_index = 0;
};

// An option, not a name: "-" alone names standard input or output.
bool isOption(std::string_view arg);

int parseInt(std::string_view text, std::string_view option, int min, int max);

} // namespace jurix::cli
