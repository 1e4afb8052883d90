#include "judgefiles/JudgeFileKind.h"

#include "DsvReader.h"
#include "FileBytes.h"

#include "shared/FileError.h"

#include <string>
#include <utility>

namespace jurix {
namespace {

// Enough to pass the comments a program writes before the first element.
constexpr std::size_t SniffedBytes = 64 * 1024;

bool isDsvByContent(const std::string& path) {
    try {
        return beginsWithDsvFormat(readFileHead(path, SniffedBytes));
    } catch (const FileError&) {
        return false;
    }
}

} // namespace

JudgeFileKind judgeFileKindOfName(std::string_view path) {
    const std::size_t slash = path.find_last_of("/\\");
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.find_last_of('.');
    if (dot == std::string_view::npos) {
        return JudgeFileKind::Csv;
    }
    std::string extension(name.substr(dot + 1));
    for (char& c : extension) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    const std::pair<std::string_view, JudgeFileKind> kinds[] = {
        {"dsv6", JudgeFileKind::Dsv},         {"dsv7", JudgeFileKind::Dsv},
        {"dsv8", JudgeFileKind::Dsv},         {"lef", JudgeFileKind::Lenex},
        {"lxf", JudgeFileKind::LenexArchive},
    };
    for (const auto& [known, kind] : kinds) {
        if (extension == known) {
            return kind;
        }
    }
    return JudgeFileKind::Csv;
}

JudgeFileKind judgeFileKindOf(const std::string& path) {
    const JudgeFileKind kind = judgeFileKindOfName(path);
    if (kind == JudgeFileKind::Csv && isDsvByContent(path)) {
        return JudgeFileKind::Dsv;
    }
    return kind;
}

} // namespace jurix
