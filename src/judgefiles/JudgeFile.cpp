#include "judgefiles/JudgeFile.h"

#include "DsvReader.h"
#include "FileBytes.h"
#include "JudgeRows.h"
#include "LenexReader.h"
#include "LxfArchive.h"

#include "shared/FileError.h"

namespace jurix {
namespace {

// Enough to pass the comments a program writes before the first element.
constexpr std::size_t SniffedBytes = 64 * 1024;

// A file of another name is a DSV file when its first element is FORMAT. A file that cannot
// be read here is left to the CSV import, which reports the failure in its own way.
bool isDsvByContent(const std::string& path) {
    try {
        return beginsWithDsvFormat(readFileHead(path, SniffedBytes));
    } catch (const FileError&) {
        return false;
    }
}

} // namespace

std::vector<JudgeEntry> judgesOfFile(JudgeFileKind kind, std::string_view bytes) {
    if (kind == JudgeFileKind::Dsv) {
        return readDsvJudges(bytes);
    }
    // Lenex files come zipped (.lxf) or plain (.lef); a file that was renamed is read as what
    // its first bytes say it is.
    const bool zipped =
        isZipArchive(bytes) || (kind == JudgeFileKind::LenexArchive && !startsAsXml(bytes));
    return zipped ? readLenexJudges(unpackLenexArchive(bytes)) : readLenexJudges(bytes);
}

ImportReport LiesKampfrichterDatei(TableEditor& editor, TextFiles& files, const std::string& path) {
    JudgeFileKind kind = judgeFileKindOfName(path);
    if (kind == JudgeFileKind::Csv) {
        if (!isDsvByContent(path)) {
            return LiesCSVDatei(editor, files, path);
        }
        kind = JudgeFileKind::Dsv;
    }
    return appendJudges(editor, judgesOfFile(kind, readFileBytes(path)));
}

} // namespace jurix
