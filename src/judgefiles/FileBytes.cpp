#include "FileBytes.h"

#include "judgefiles/JudgeFileRefused.h"

#include <algorithm>

namespace jurix {
namespace {

constexpr char TooLarge[] = "Die Datei ist größer als 100 MB und wird nicht eingelesen.";
constexpr std::size_t ChunkSize = 64 * 1024;

} // namespace

InputBytes readInput(TextFiles& files, const std::string& path, std::size_t limit) {
    const auto stream = files.openForReading(path);
    InputBytes input;
    if (const std::optional<std::uint64_t> size = stream->declaredSize()) {
        if (*size > limit) {
            throw JudgeFileRefused(TooLarge);
        }
        // Room for the last read, which must find the end.
        input.bytes.reserve(static_cast<std::size_t>(*size) + ChunkSize);
    }
    // One byte more than allowed tells a file that grew, or had no size, from one that fits.
    std::string& bytes = input.bytes;
    std::size_t filled = 0;
    try {
        while (filled <= limit) {
            bytes.resize(filled + std::min(ChunkSize, limit + 1 - filled));
            const std::size_t got = stream->read(bytes.data() + filled, bytes.size() - filled);
            filled += got;
            if (got == 0) {
                break;
            }
        }
    } catch (...) {
        input.failure = std::current_exception();
    }
    bytes.resize(filled);
    if (input.failure) {
        return input;
    }
    if (input.bytes.size() > limit) {
        throw JudgeFileRefused(TooLarge);
    }
    return input;
}

} // namespace jurix
