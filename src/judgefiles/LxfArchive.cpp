#include "LxfArchive.h"

#include "FileBytes.h"

#include "judgefiles/JudgeFileRefused.h"
#include "shared/FilePath.h"

#include <zip.h>

#include <algorithm>
#include <memory>
#include <optional>

namespace jurix {
namespace {

constexpr char NoZip[] = "Die Datei ist keine Lenex-Datei: Sie ist kein ZIP-Archiv.";
constexpr char NoLef[] = "Das ZIP-Archiv enthält keine Lenex-Datei (.lef).";
constexpr char TooLarge[] =
    "Die Lenex-Datei im ZIP-Archiv ist zu groß: Entpackt wäre sie größer als 100 MB.";
constexpr char Damaged[] = "Das ZIP-Archiv ist beschädigt: Die Lenex-Datei darin lässt sich "
                           "nicht entpacken.";
constexpr char Encrypted[] = "Die Lenex-Datei im ZIP-Archiv ist verschlüsselt.";

constexpr std::string_view ZipSignature = "PK\x03\x04";
// Unpacked in steps, so a declared size that lies cannot make the buffer grow beyond it.
constexpr std::size_t Chunk = 64 * 1024;
constexpr std::size_t ReservedAtOnce = 16u * 1024u * 1024u;

struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

struct EntryCloser {
    void operator()(zip_file_t* entry) const { zip_fclose(entry); }
};
using Entry = std::unique_ptr<zip_file_t, EntryCloser>;

} // namespace

bool isZipArchive(std::string_view bytes) {
    return bytes.starts_with(ZipSignature);
}

namespace {

Archive openArchive(std::string_view bytes) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    zip_t* archive = source != nullptr ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    const int code = zip_error_code_zip(&error);
    zip_error_fini(&error);
    if (archive == nullptr) {
        if (source != nullptr) {
            zip_source_free(source);
        }
        // A file that begins as an archive but has lost its end is a damaged one.
        throw JudgeFileRefused(code == ZIP_ER_NOZIP && !isZipArchive(bytes) ? NoZip : Damaged);
    }
    return Archive(archive);
}

// A .lef entry that is a real file: not a folder, not the copy of a file's extra data that
// some archivers put beside it ("__MACOSX/…", "._name.lef").
bool isLenexEntry(std::string_view name) {
    const std::size_t slash = name.find_last_of('/');
    const std::string_view base = slash == std::string_view::npos ? name : name.substr(slash + 1);
    return nameEndsWith(base, ".lef") && !base.starts_with("._") && !name.starts_with("__MACOSX/");
}

std::optional<zip_uint64_t> lenexEntryOf(zip_t* archive) {
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* name = zip_get_name(archive, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
        if (name != nullptr && isLenexEntry(name)) {
            return static_cast<zip_uint64_t>(i);
        }
    }
    return std::nullopt;
}

[[noreturn]] void refuseUnreadable(zip_t* archive) {
    const int code = zip_error_code_zip(zip_get_error(archive));
    throw JudgeFileRefused(code == ZIP_ER_NOPASSWD || code == ZIP_ER_WRONGPASSWD ||
                                   code == ZIP_ER_ENCRNOTSUPP
                               ? Encrypted
                               : Damaged);
}

} // namespace

std::string unpackLenexArchive(std::string_view bytes) {
    const Archive archive = openArchive(bytes);
    const std::optional<zip_uint64_t> index = lenexEntryOf(archive.get());
    if (!index) {
        throw JudgeFileRefused(NoLef);
    }
    zip_stat_t info;
    zip_stat_init(&info);
    if (zip_stat_index(archive.get(), *index, 0, &info) != 0 || (info.valid & ZIP_STAT_SIZE) == 0) {
        throw JudgeFileRefused(Damaged);
    }
    if (info.size > JudgeFileLimit) {
        throw JudgeFileRefused(TooLarge);
    }
    const Entry entry(zip_fopen_index(archive.get(), *index, 0));
    if (!entry) {
        refuseUnreadable(archive.get());
    }
    const auto declared = static_cast<std::size_t>(info.size);
    std::string lef;
    // A damaged header may declare far more than the entry holds; room beyond that grows.
    lef.reserve(std::min(declared, ReservedAtOnce));
    // One byte beyond the declared size shows an entry that holds more than it says.
    while (lef.size() <= declared) {
        const std::size_t before = lef.size();
        const std::size_t want = std::min(Chunk, declared + 1 - before);
        lef.resize(before + want);
        const zip_int64_t got = zip_fread(entry.get(), lef.data() + before, want);
        if (got < 0) {
            throw JudgeFileRefused(Damaged);
        }
        lef.resize(before + static_cast<std::size_t>(got));
        if (got == 0) {
            break;
        }
    }
    if (lef.size() != declared) {
        throw JudgeFileRefused(Damaged);
    }
    return lef;
}

} // namespace jurix
