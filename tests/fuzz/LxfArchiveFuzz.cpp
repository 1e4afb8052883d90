// Feeds arbitrary bytes to the zipped Lenex files' road: the archive is unpacked and its Lenex
// file read. Unpacking gives the .lef entry, never more than 100 MB, or refuses the archive with
// JudgeFileRefused; what it gives is read as a Lenex file, with that reader's promises.
#include "FuzzLenexRules.h"

#include "judgefiles/FileBytes.h"
#include "judgefiles/LxfArchive.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace jurix;
    std::string lef;
    try {
        lef = unpackLenexArchive(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const JudgeFileRefused&) {
        return 0;
    }
    JURIX_FUZZ_CHECK(lef.size() <= JudgeFileLimit);
    fuzz::checkLenexFile(lef);
    return 0;
}
