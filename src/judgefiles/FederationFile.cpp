#include "FederationFile.h"

#include "DsvReader.h"
#include "LenexReader.h"
#include "LxfArchive.h"

namespace jurix {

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

} // namespace jurix
