#pragma once

#include <span>
#include <string>
#include <string_view>

// What a program says about its command line. One description per program feeds both its
// --help text and its manual page, so the two cannot drift apart.
namespace jurix {

// One entry of a list: an option with its argument, an exit code, a file, an example call.
// Its text is one paragraph of German prose.
struct HelpEntry {
    std::string_view name;
    std::string_view text;
};

// One command of a program that has commands.
struct HelpCommand {
    std::string_view name;
    // The arguments after the command's name as the usage message shows them; "\n" breaks the
    // line where the usage message breaks it.
    std::string_view call;
    std::string_view text;
    std::span<const HelpEntry> options;
};

struct ProgramHelp {
    std::string_view program;
    // The one line after the name in the manual's index.
    std::string_view summary;
    // The forms of the call, each after the program's name.
    std::span<const std::string_view> calls;
    // Paragraphs, separated by an empty line.
    std::string_view description;
    std::span<const HelpCommand> commands;
    std::span<const HelpEntry> options;
    std::span<const HelpEntry> exitCodes;
    std::span<const HelpEntry> files;
    std::span<const HelpEntry> examples;
    // Related manual pages, for example "jurix-qr(1)".
    std::span<const std::string_view> seeAlso;
};

// --version, which both programs answer alike.
inline constexpr HelpEntry VersionOption{"--version",
                                         "Zeigt den Namen und die Version des Programms."};

// The product's version, "3.0".
std::string_view programVersion();

// "jurix-qr-cli (Jurix-QR) 3.0" and a line end: what --version prints.
std::string versionLine(std::string_view program);

// The text of --help, lines of at most 79 characters where the words allow it.
std::string helpText(const ProgramHelp& help);

// The text of "<command> --help": the call and options of that command alone.
std::string commandHelp(const ProgramHelp& help, const HelpCommand& command);

// The manual page (section 1) in man(7) markup. Everything outside ASCII is written as a
// troff escape, so the page reads the same in every locale. date is "YYYY-MM-DD".
std::string manualPage(const ProgramHelp& help, std::string_view date);

} // namespace jurix
