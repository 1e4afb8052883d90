// jurix-qr-cli qr: draws the symbol of a text as text, SVG or PNG.
#include "CliFiles.h"
#include "CliSupport.h"
#include "Commands.h"
#include "QtParts.h"

#include "qrcode/QRCodeGenerator.h"
#include "shared/Utf8.h"

#include <array>
#include <iostream>
#include <string>

namespace jurix::cli {
namespace {

// The largest symbol (version 40) holds 23,648 data bits; no text file that fits in it has more
// bytes than that, so a longer one is refused after reading one byte more, whatever its size.
constexpr std::size_t MaxTextFileBytes = 23648;
constexpr std::string_view MessageTooLong = "Der Text ist zu lang für einen QR-Code.";

// Defaults: text format, scale 8, quiet zone from the generator. An empty output means standard
// output, and haveText makes sure exactly one text is given.
struct QrOptions {
    TQRCodeEncoding encoding = qrAuto;
    int quietZone = TQRCodeGenerator::DefaultQuietZone;
    std::string format = "text";
    int scale = 8;
    std::string output;
    std::string text;
    bool haveText = false;
    // The text file was longer than any symbol holds.
    bool textTooLong = false;
};

// The position of each name is also its encoding value and its numeric alias, so "alphanumeric"
// and "2" mean the same.
constexpr std::array<std::string_view, 6> EncodingNames = {"auto",     "numeric",   "alphanumeric",
                                                           "iso88591", "utf8nobom", "utf8bom"};

// Accepts the name or its index in decimal. Example: "utf8bom" or "5"; "6" is refused.
TQRCodeEncoding parseEncoding(std::string_view name) {
    for (std::size_t i = 0; i < EncodingNames.size(); ++i) {
        if (name == EncodingNames[i] || name == std::to_string(i)) {
            return static_cast<TQRCodeEncoding>(i);
        }
    }
    throw UsageError("Unbekannte Kodierung: \"" + std::string(name) + "\".");
}

// A second text is refused, whether it comes as a plain word, after "--" or from --text-file.
void setText(QrOptions& options, std::string text) {
    if (options.haveText) {
        throw UsageError("Bitte genau einen Text angeben.");
    }
    options.text = std::move(text);
    options.haveText = true;
}

QrOptions parseOptions(std::span<char* const> args) {
    QrOptions options;
    ArgumentReader reader(args);
    while (!reader.atEnd()) {
        const std::string_view arg = reader.next();
        if (arg == "--encoding") {
            options.encoding = parseEncoding(reader.value(arg));
        } else if (arg == "--quiet-zone") {
            // The quiet-zone width runs from 0 to the generator's MaxQuietZone modules.
            options.quietZone = parseInt(reader.value(arg), arg, 0, TQRCodeGenerator::MaxQuietZone);
        } else if (arg == "--format") {
            options.format = reader.value(arg);
            if (options.format != "text" && options.format != "svg" && options.format != "png") {
                throw UsageError("Unbekanntes Format: \"" + options.format + "\".");
            }
        } else if (arg == "--scale") {
            // Pixels per module, from 1 to 100; used by SVG and PNG.
            options.scale = parseInt(reader.value(arg), arg, 1, 100);
        } else if (arg == "--output" || arg == "-o") {
            options.output = reader.value(arg);
        } else if (arg == "--text-file") {
            std::string text = readFileAtMost(reader.value(arg), MaxTextFileBytes);
            // Only flagged here; the refusal comes after parsing, so usage errors in later options
            // are still reported first.
            options.textTooLong = text.size() > MaxTextFileBytes;
            setText(options, std::move(text));
        } else if (arg == "--") {
            // Everything after "--" is text, also when it begins with a minus sign.
            setText(options, reader.value(arg));
        } else if (isOption(arg)) {
            throw UsageError("Unbekannte Option: " + std::string(arg));
        } else {
            setText(options, std::string(arg));
        }
    }
    if (!options.haveText) {
        throw UsageError("Es fehlt der Text.");
    }
    return options;
}

// One line per module row, "#" for dark and "." for light, with no quiet-zone handling beyond what
// the symbol holds.
std::string renderText(const Symbol& generator) {
    std::string out;
    for (int r = 0; r < generator.rows(); ++r) {
        for (int c = 0; c < generator.columns(); ++c) {
            out += generator.isBlack(r, c) ? '#' : '.';
        }
        out += '\n';
    }
    return out;
}

// One unit square per dark module; crispEdges keeps the module borders sharp at any size.
std::string renderSvg(const Symbol& generator, int scale) {
    // The viewBox counts modules, while width and height count pixels. Example: 29 modules at
    // scale 8 give 232 px with viewBox "0 0 29 29".
    const std::string size = std::to_string(generator.columns());
    const std::string pixels = std::to_string(generator.columns() * scale);
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                      pixels + "\" height=\"" + pixels + "\" viewBox=\"0 0 " + size + " " + size +
                      "\" shape-rendering=\"crispEdges\">\n"
                      "<rect width=\"" +
                      size + "\" height=\"" + size +
                      "\" fill=\"#ffffff\"/>\n<path fill=\"#000000\" d=\"";
    for (int r = 0; r < generator.rows(); ++r) {
        for (int c = 0; c < generator.columns(); ++c) {
            if (generator.isBlack(r, c)) {
                // Each dark module adds a closed 1×1 square at column c, row r to a single path.
                out += "M" + std::to_string(c) + " " + std::to_string(r) + "h1v1h-1z";
            }
        }
    }
    out += "\"/>\n</svg>\n";
    return out;
}

} // namespace

int runQrCommand(std::span<char* const> args) {
    const QrOptions options = parseOptions(args);
    // An overlong text file is refused before any encoding is tried.
    if (options.textTooLong) {
        std::cerr << MessageTooLong << "\n";
        return ExitRefused;
    }
    // Encoded directly: a generator left at its defaults would not encode the empty text.
    const Symbol generator(EncodeToModuleGrid(decodeUtf8(options.text), options.encoding),
                           options.quietZone);
    // An empty symbol means the text fit no symbol size, so it gets the same message as an
    // overlong file.
    if (generator.empty()) {
        std::cerr << MessageTooLong << "\n";
        return ExitRefused;
    }

    std::string out;
    if (options.format == "svg") {
        out = renderSvg(generator, options.scale);
    } else if (options.format == "png") {
        out = renderPng(generator, options.scale);
    } else {
        out = renderText(generator);
    }
    // With no -o, the picture goes to standard output.
    writeOutput(options.output.empty() ? std::string(StandardStreamName) : options.output, out);
    return ExitOk;
}

} // namespace jurix::cli
