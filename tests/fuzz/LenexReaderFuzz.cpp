// Feeds arbitrary bytes to the Lenex reader as a file's XML: it gives the file's officials or
// refuses the file with JudgeFileRefused, never anything else, and every judge and row it gives
// keeps the table's rules.
#include "FuzzLenexRules.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    jurix::fuzz::checkLenexFile(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
