// The zipped Lenex file, written with libzip in memory: the .lxf is replaced on the disk only
// once it is whole, as every file the program writes.
#include "dutyplan/DutyPlanLenex.h"

#include "dutyplan/DutyPlanRefused.h"

#include <zip.h>

#include <memory>

namespace jurix {
namespace {

constexpr char CannotZip[] = "Die Lenex-Datei ließ sich nicht packen (ZIP).";

struct SourceFree {
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};
using Source = std::unique_ptr<zip_source_t, SourceFree>;

struct ArchiveDiscard {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ArchiveDiscard>;

[[noreturn]] void refuse() {
    throw DutyPlanRefused(CannotZip);
}

// The archive's bytes once libzip has closed it into the buffer source.
std::string bytesOf(zip_source_t* buffer) {
    zip_stat_t info;
    zip_stat_init(&info);
    if (zip_source_stat(buffer, &info) != 0 || (info.valid & ZIP_STAT_SIZE) == 0 ||
        zip_source_open(buffer) != 0) {
        refuse();
    }
    std::string bytes(static_cast<std::size_t>(info.size), '\0');
    const zip_int64_t read = zip_source_read(buffer, bytes.data(), info.size);
    zip_source_close(buffer);
    if (read < 0 || static_cast<zip_uint64_t>(read) != info.size) {
        refuse();
    }
    return bytes;
}

} // namespace

std::string zippedLenex(std::string_view lef, const std::string& lefName) {
    zip_error_t error;
    zip_error_init(&error);
    Source buffer(zip_source_buffer_create(nullptr, 0, 0, &error));
    zip_error_fini(&error);
    if (!buffer) {
        refuse();
    }
    Archive archive(zip_open_from_source(buffer.get(), ZIP_TRUNCATE, nullptr));
    if (!archive) {
        refuse();
    }
    // The archive owns the buffer from here on; it is kept for reading the result.
    zip_source_keep(buffer.get());
    zip_source_t* entry = zip_source_buffer(archive.get(), lef.data(), lef.size(), 0);
    if (entry == nullptr) {
        refuse();
    }
    if (zip_file_add(archive.get(), lefName.c_str(), entry, ZIP_FL_ENC_UTF_8) < 0) {
        zip_source_free(entry);
        refuse();
    }
    if (zip_close(archive.get()) != 0) {
        refuse();
    }
    // Closed: nothing left to discard.
    static_cast<void>(archive.release());
    return bytesOf(buffer.get());
}

} // namespace jurix
