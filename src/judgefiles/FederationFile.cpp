/*
 * Reads a federation judge file by its kind. A DSV file streams its judges into the sink through
 * readDsvJudges; a Lenex file, unpacked first when it is an archive, is read into a vector whose
 * judges are then moved into the sink one by one. contentOfFederationFile collects them with a
 * JudgeRowsBuilder and copies a DSV cut-off into the report.
 */
#include "FederationFile.h"

#include "JudgeEntryRows.h"
#include "LenexReader.h"
#include "LxfArchive.h"

namespace jurix {

std::optional<DsvCutOff> readFederationJudges(JudgeFileKind kind, std::string_view bytes,
                                              JudgeSink& sink) {
    if (kind == JudgeFileKind::Dsv) {
        return readDsvJudges(bytes, sink);
    }
    std::vector<JudgeEntry> judges = kind == JudgeFileKind::LenexArchive
                                         ? readLenexJudges(unpackLenexArchive(bytes))
                                         : readLenexJudges(bytes);
    for (JudgeEntry& judge : judges) {
        sink.add(std::move(judge));
    }
    // Lenex files give no cut-off.
    return std::nullopt;
}

JudgeFileContent contentOfFederationFile(JudgeFileKind kind, std::string_view bytes) {
    JudgeRowsBuilder builder;
    const std::optional<DsvCutOff> cutOff = readFederationJudges(kind, bytes, builder);
    JudgeFileContent content = builder.finish();
    // Without a cut-off the report keeps incompleteAfterLine at 0.
    if (cutOff) {
        content.report.incompleteAfterLine = cutOff->lastWholeLine;
        content.report.brokenLineLeftOut = cutOff->brokenLineLeftOut;
    }
    return content;
}

} // namespace jurix
