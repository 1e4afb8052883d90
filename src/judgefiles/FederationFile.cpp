#include "FederationFile.h"

#include "DsvReader.h"
#include "LenexReader.h"
#include "LxfArchive.h"

namespace jurix {

std::vector<JudgeEntry> judgesOfFile(JudgeFileKind kind, std::string_view bytes) {
    if (kind == JudgeFileKind::Dsv) {
        return readDsvJudges(bytes);
    }
    if (kind == JudgeFileKind::LenexArchive) {
        return readLenexJudges(unpackLenexArchive(bytes));
    }
    return readLenexJudges(bytes);
}

} // namespace jurix
