// The Lenex readers of a build without Qt (the Windows cross build of the toolkit-free part):
// the XML reader and the ZIP library are Qt's and libzip, which such a build has not, so a
// Lenex file is refused with a word instead of being read. DSV and CSV files read as ever.
#include "LenexReader.h"
#include "LxfArchive.h"
#include "MeetEntryReaders.h"
#include "MeetSessionReaders.h"

#include "judgefiles/JudgeFileRefused.h"

namespace jurix {

namespace {

constexpr char WithoutQt[] =
    "Diese Fassung von Jurix-QR ist ohne Qt gebaut und kann keine Lenex-Dateien lesen.";

} // namespace

std::vector<JudgeEntry> readLenexJudges(std::string_view) {
    throw JudgeFileRefused(WithoutQt);
}

bool startsAsXml(std::string_view) {
    return true;
}

bool isZipArchive(std::string_view) {
    return false;
}

std::string unpackLenexArchive(std::string_view) {
    throw JudgeFileRefused(WithoutQt);
}

std::vector<MeetSession> readLenexSessions(std::string_view) {
    throw JudgeFileRefused(WithoutQt);
}

EntryFile readLenexEntries(std::string_view) {
    throw JudgeFileRefused(WithoutQt);
}

} // namespace jurix
