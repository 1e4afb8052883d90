#include "judgefiles/JudgeFileKind.h"

#include "DsvReader.h"

#include "shared/FilePath.h"
#include "shared/Utf8.h"

#include <string>
#include <utility>

namespace jurix {
namespace {

// Enough to pass the comments a program writes before the first element.
constexpr std::size_t SniffedBytes = 64 * 1024;
// A local file header, the end of an empty archive, a spanned archive's mark.
constexpr std::string_view ZipSignatures[] = {"PK\x03\x04", "PK\x05\x06", "PK\x07\x08"};

bool startsAsZip(std::string_view bytes) {
    for (const std::string_view signature : ZipSignatures) {
        if (bytes.starts_with(signature)) {
            return true;
        }
    }
    return false;
}

bool isXmlBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Skips what may stand before the root element: blanks, the declaration and other processing
// instructions, comments, a document type. False when one of them does not end.
bool skipProlog(std::string_view& text) {
    const std::pair<std::string_view, std::string_view> parts[] = {
        {"<?", "?>"}, {"<!--", "-->"}, {"<!DOCTYPE", ">"}};
    for (;;) {
        while (!text.empty() && isXmlBlank(text.front())) {
            text.remove_prefix(1);
        }
        bool skipped = false;
        for (const auto& [open, close] : parts) {
            if (text.starts_with(open)) {
                const std::size_t end = text.find(close, open.size());
                if (end == std::string_view::npos) {
                    return false;
                }
                text.remove_prefix(end + close.size());
                skipped = true;
                break;
            }
        }
        if (!skipped) {
            return true;
        }
    }
}

bool isLenexXml(std::string_view bytes) {
    bytes = withoutByteOrderMark(bytes);
    constexpr std::string_view Root = "<LENEX";
    if (!skipProlog(bytes) || !bytes.starts_with(Root)) {
        return false;
    }
    bytes.remove_prefix(Root.size());
    return bytes.empty() || isXmlBlank(bytes.front()) || bytes.front() == '>' ||
           bytes.front() == '/';
}

} // namespace

JudgeFileKind judgeFileKindOfName(std::string_view path) {
    const std::pair<std::string_view, JudgeFileKind> kinds[] = {
        {".dsv6", JudgeFileKind::Dsv},         {".dsv7", JudgeFileKind::Dsv},
        {".dsv8", JudgeFileKind::Dsv},         {".lef", JudgeFileKind::Lenex},
        {".lxf", JudgeFileKind::LenexArchive},
    };
    for (const auto& [ending, kind] : kinds) {
        if (nameEndsWith(path, ending)) {
            return kind;
        }
    }
    return JudgeFileKind::Csv;
}

JudgeFileKind judgeFileKindOf(std::string_view name, std::string_view bytes) {
    if (startsAsZip(bytes)) {
        return JudgeFileKind::LenexArchive;
    }
    if (isLenexXml(bytes)) {
        return JudgeFileKind::Lenex;
    }
    if (beginsWithDsvFormat(bytes.substr(0, SniffedBytes))) {
        return JudgeFileKind::Dsv;
    }
    return judgeFileKindOfName(name);
}

} // namespace jurix
