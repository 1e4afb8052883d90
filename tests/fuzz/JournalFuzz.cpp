// Feeds arbitrary bytes to the check-in as a journal left on the disk: read, then one check-in
// appended as a station appends it, then read again. Nothing may crash; a journal is read or
// refused with JournalRefused, every entry read has a time of the journal's form, and the
// append changes nothing of what the lines before it count: no cut-off line comes back to life,
// and the new check-in counts once.
#include "FuzzScratchFile.h"

#include "checkin/JournalFormat.h"
#include "checkin/JournalTime.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

namespace {

using namespace jurix;

std::optional<JournalContents> contentsOf(std::string_view bytes, const std::string& path) {
    try {
        return journal::readBytes(bytes, path);
    } catch (const JournalRefused&) {
        return std::nullopt;
    }
}

// Appends without a sync: what is checked is what the bytes say, not when they reach the disk.
void appendWithoutSync(const std::string& path, std::string_view bytes) {
    std::ofstream out(pathFromUtf8(path), std::ios::binary | std::ios::app);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& path = fuzz::scratchFile("liste.csv.anwesenheit.csv");
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::optional<JournalContents> before = contentsOf(bytes, path);
    if (!before) {
        return 0;
    }
    for (const JournalEntry& entry : before->entries) {
        JURIX_FUZZ_CHECK(utcSecondsOf(entry.time).has_value());
    }
    JURIX_FUZZ_CHECK(!before->lastLineTorn || (!bytes.empty() && bytes.back() != '\n'));

    fuzz::writeScratch(path, data, size);
    const JournalEntry next{
        "2026-12-17T09:15:02+01:00", MeetSession{3, u"17.12.2026", {}, u"Finale"},
        JudgeFields{u"Öztürk", u"Can", u"1. SC Lindenau", u"KR-1", u"6031", u"WKR", u"M"},
        CheckInWay::Scan, u"KAMPFRICHTER;3;Öztürk"};
    JournalWriter(path, appendWithoutSync).append(next);
    const std::optional<JournalContents> after = contentsOf(fuzz::readScratch(path), path);
    JURIX_FUZZ_CHECK(after.has_value());
    std::vector<JournalEntry> expected = before->entries;
    expected.push_back(next);
    JURIX_FUZZ_CHECK(after->entries == expected);
    JURIX_FUZZ_CHECK(after->sessionChanges == before->sessionChanges);
    JURIX_FUZZ_CHECK(!after->lastLineTorn);
    std::error_code ignored;
    std::filesystem::remove(pathFromUtf8(path), ignored);
    return 0;
}
