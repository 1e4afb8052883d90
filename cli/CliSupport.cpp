#include "CliSupport.h"

#include <charconv>
#include <fstream>
#include <iterator>

namespace jurix::cli {

std::string ArgumentReader::Value(std::string_view option) {
    if (AtEnd()) {
        throw UsageError("Nach " + std::string(option) + " fehlt ein Wert.");
    }
    return std::string(Next());
}

int ParseInt(std::string_view text, std::string_view option, int min, int max) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < min || value > max) {
        throw UsageError("Ungültiger Wert für " + std::string(option) + ": \"" + std::string(text) +
                         "\" (erlaubt: " + std::to_string(min) + " bis " + std::to_string(max) +
                         ").");
    }
    return value;
}

void WriteFile(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        throw std::runtime_error("Die Datei \"" + path + "\" konnte nicht geschrieben werden.");
    }
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("Die Datei \"" + path + "\" konnte nicht gelesen werden.");
    }
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        throw std::runtime_error("Die Datei \"" + path + "\" konnte nicht gelesen werden.");
    }
    return content;
}

} // namespace jurix::cli
