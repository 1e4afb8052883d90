// Feeds arbitrary bytes to the offset file's operations as the file itself: a search, a new or
// rewritten record, a second search. Nothing may crash, the record written is the one found
// afterwards, every other record keeps its bytes, and clamped offsets stay within the setup
// dialog's range.
#include "FuzzScratchFile.h"

#include "printing/DruckerEintrag.h"
#include "printing/OffsetFile.h"

#include <filesystem>

namespace {

// The file's bytes outside the record at `position` are those it had: a write touches one
// record. Beyond the old end the file may only have grown by that record.
void checkOtherRecordsKept(const std::string& before, const std::string& after, long position) {
    constexpr std::size_t Size = jurix::TDruckerEintrag::Size;
    const std::size_t start = static_cast<std::size_t>(position) * Size;
    JURIX_FUZZ_CHECK(after.size() >= start + Size);
    JURIX_FUZZ_CHECK(after.compare(0, start, before, 0, start) == 0);
    if (before.size() > start + Size) {
        JURIX_FUZZ_CHECK(after.size() == before.size());
        JURIX_FUZZ_CHECK(after.compare(start + Size, std::string::npos, before, start + Size) == 0);
    } else {
        JURIX_FUZZ_CHECK(after.size() == start + Size);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace jurix;
    const std::string& path = fuzz::scratchFile("Klebra.ini");
    fuzz::writeScratch(path, data, size);

    // A printer name from the first bytes too, so that odd names meet odd records.
    std::u16string oddName;
    for (std::size_t i = 0; i < size && i < 60; ++i) {
        oddName += static_cast<char16_t>(data[i]);
    }
    for (const std::u16string& name : {std::u16string(u"Laserdrucker Büro"), oddName}) {
        const std::optional<FoundPrinter> found = findPrinter(name, path);
        const std::string before = fuzz::readScratch(path);
        if (found) {
            TDruckerEintrag used = found->record;
            clampOffsets(used);
            JURIX_FUZZ_CHECK(used.VersatzHorizontal >= -OffsetLimit &&
                             used.VersatzHorizontal <= OffsetLimit);
            JURIX_FUZZ_CHECK(used.VersatzVertikal >= -OffsetLimit &&
                             used.VersatzVertikal <= OffsetLimit);
            rewritePrinter(*found, 7, -3, path);
            checkOtherRecordsKept(before, fuzz::readScratch(path), found->position);
        } else {
            appendPrinter(name, 7, -3, path);
            // At the record count, over a fragment that ends the file.
            checkOtherRecordsKept(before, fuzz::readScratch(path),
                                  static_cast<long>(before.size() / TDruckerEintrag::Size));
        }
        const std::optional<FoundPrinter> again = findPrinter(name, path);
        // A key that strips to nothing matches the placeholder-like records, which is fine.
        if (!offsetKey(name).empty()) {
            JURIX_FUZZ_CHECK(again.has_value());
            JURIX_FUZZ_CHECK(again->record.VersatzHorizontal == 7);
            JURIX_FUZZ_CHECK(again->record.VersatzVertikal == -3);
        }
    }
    std::error_code ignored;
    std::filesystem::remove(pathFromUtf8(path), ignored);
    return 0;
}
