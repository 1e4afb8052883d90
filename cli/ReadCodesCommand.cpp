// jurix-qr-cli lesen: the QR codes in pictures and videos, read as the camera at the check-in
// reads them, one line per code.
#include "CliSupport.h"
#include "Commands.h"
#include "GuiApplication.h"

#include "camera/qt/VideoFileReading.h"
#include "camera/qt/VideoFrames.h"
#include "shared/FileError.h"
#include "shared/Utf8.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <iostream>
#include <string>
#include <vector>

namespace jurix::cli {
namespace {

constexpr std::string_view MessageNoFile = "Es fehlt die Datei (ein Bild oder ein Video).";
constexpr std::string_view MessageBrokenPicture = "das Bild lässt sich nicht lesen";
constexpr std::string_view MessageNoPictureNoVideo = "weder ein Bild noch ein Video";

std::vector<std::string> parseFiles(std::span<char* const> args) {
    std::vector<std::string> files;
    bool optionsEnd = false;
    for (const char* arg : args) {
        const std::string_view text(arg);
        if (!optionsEnd && text == "--") {
            optionsEnd = true;
        } else if (!optionsEnd && isOption(text)) {
            throw UsageError("Unbekannte Option: " + std::string(text));
        } else {
            files.emplace_back(text);
        }
    }
    if (files.empty()) {
        throw UsageError(std::string(MessageNoFile));
    }
    return files;
}

// ZEIT in seconds with two places, "12.40"; empty for a picture.
std::string videoTime(qint64 milliseconds) {
    const qint64 hundredths = (milliseconds + 5) / 10;
    const qint64 fraction = hundredths % 100;
    return std::to_string(hundredths / 100) + (fraction < 10 ? ".0" : ".") +
           std::to_string(fraction);
}

// DATEI;ZEIT;TEXT, at once: a script reading a long video waits for each line.
void printCode(const std::string& file, const std::string& time, std::u16string_view text) {
    std::cout << file << ';' << time << ';' << toUtf8(withoutByteOrderMark(text)) << std::endl;
}

// What keeps a file from being read at all, or nothing.
std::string_view accessFault(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) {
        return FileError::NotFound;
    }
    if (info.isDir()) {
        return FileError::IsAFolder;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return FileError::AccessDenied;
    }
    return {};
}

// Reads one file, a picture or else a video; the reason it could not, or empty.
std::string readFile(const std::string& file) {
    const QString path = QFile::decodeName(QByteArray::fromStdString(file));
    if (const std::string_view fault = accessFault(path); !fault.empty()) {
        return std::string(fault);
    }
    QImageReader picture(path);
    picture.setDecideFormatFromContent(true);
    if (picture.canRead()) {
        const QImage image = picture.read();
        if (image.isNull()) {
            return std::string(MessageBrokenPicture);
        }
        for (const FoundCode& code : readPictureCodes(image)) {
            printCode(file, {}, code.text);
        }
        return {};
    }
    const QString failure = readVideoCodes(path, [&](const QString& text, qint64 at) {
        printCode(file, videoTime(at), text.toStdU16String());
    });
    if (!failure.isEmpty()) {
        return std::string(MessageNoPictureNoVideo) + " (" + failure.toStdString() + ")";
    }
    return {};
}

} // namespace

int runReadCodesCommand(std::span<char* const> args) {
    const std::vector<std::string> files = parseFiles(args);
    const auto app = guiApplication();

    bool failed = false;
    for (const std::string& file : files) {
        if (const std::string fault = readFile(file); !fault.empty()) {
            std::cerr << file << ": " << fault << "\n";
            failed = true;
        }
    }
    return failed ? ExitUsage : ExitOk;
}

} // namespace jurix::cli
