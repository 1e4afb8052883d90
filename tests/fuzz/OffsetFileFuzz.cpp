// Feeds arbitrary bytes to the offset file's operations as the file itself: a search, a new or
// rewritten record, a second search. Nothing may crash, the record written is the one found
// afterwards, and clamped offsets stay within the setup dialog's range.
#include "FuzzScratchFile.h"

#include "printing/OffsetFile.h"

#include <filesystem>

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
        if (found) {
            TDruckerEintrag used = found->record;
            clampOffsets(used);
            JURIX_FUZZ_CHECK(used.VersatzHorizontal >= -OffsetLimit &&
                             used.VersatzHorizontal <= OffsetLimit);
            JURIX_FUZZ_CHECK(used.VersatzVertikal >= -OffsetLimit &&
                             used.VersatzVertikal <= OffsetLimit);
            rewritePrinter(*found, 7, -3, path);
        } else {
            appendPrinter(name, 7, -3, path);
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
