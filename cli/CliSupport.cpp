/*
 * Helpers shared by every command for reading arguments, where each bad argument becomes a
 * UsageError with a German message.
 */
#include "CliSupport.h"

#include <charconv>

namespace jurix::cli {

std::string ArgumentReader::value(std::string_view option) {
    if (atEnd()) {
        throw UsageError("Nach " + std::string(option) + " fehlt ein Wert.");
    }
    return std::string(next());
}

std::vector<std::string> ArgumentReader::names() {
    std::vector<std::string> names;
    // Stops at the next option. A lone "-" counts as a name, because isOption requires more than
    // one character.
    while (!atEnd() && !isOption(m_args[m_index])) {
        names.emplace_back(next());
    }
    return names;
}

bool isOption(std::string_view arg) {
    return arg.size() > 1 && arg.starts_with("-");
}

int parseInt(std::string_view text, std::string_view option, int min, int max) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Checking end rejects trailing text, so "12x" fails at the 'x'. from_chars itself rejects a
    // leading '+' or space, and a value outside min..max is refused as well.
    if (error != std::errc() || end != text.data() + text.size() || value < min || value > max) {
        throw UsageError("Ungültiger Wert für " + std::string(option) + ": \"" + std::string(text) +
                         "\" (erlaubt: " + std::to_string(min) + " bis " + std::to_string(max) +
                         ").");
    }
    return value;
}

} // namespace jurix::cli
