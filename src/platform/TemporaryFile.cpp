// What writing a replacement file is on every system: a new file under a free numbered name
// beside the target, written, prepared and closed, then moved over the target; until then the
// target keeps its old content, and a file that never got there is removed.
#include "TemporaryFile.h"

#include "shared/FileError.h"

#include <cerrno>
#include <random>

namespace jurix {

namespace {

constexpr int Attempts = 100;

std::filesystem::path numberedName(const std::filesystem::path& target, std::mt19937& generator) {
    std::filesystem::path name = target;
    name += ".tmp" + std::to_string(generator() % 1000000);
    return name;
}

} // namespace

TemporaryFile::TemporaryFile(std::filesystem::path target, std::string shownName)
    : m_target(systemPath(std::move(target))), m_shownName(std::move(shownName)) {
    std::random_device seed;
    std::mt19937 generator(seed());
    for (int attempt = 0; attempt < Attempts && !m_open; ++attempt) {
        m_path = numberedName(m_target, generator);
        m_open = createNew();
    }
    if (!m_open) {
        fail(EEXIST);
    }
    cleanup::remember(m_path);
}

TemporaryFile::~TemporaryFile() {
    discard();
}

void TemporaryFile::write(std::string_view bytes) {
    while (!bytes.empty()) {
        bytes.remove_prefix(writeSome(bytes));
    }
}

void TemporaryFile::replaceTarget() {
    prepareReplacement();
    // Closed or not, the handle is of no use any more.
    m_open = false;
    closeFile();
    // The target may have become read-only while the file was written.
    ensureWritable(m_target, m_shownName);
    moveOverTarget();
    m_replaced = true;
    cleanup::forget(m_path);
    syncFolder();
}

void TemporaryFile::fail(int errorNumber) const {
    throw FileError(errorNumber, m_shownName);
}

void TemporaryFile::discard() noexcept {
    if (m_open) {
        closeFileQuietly();
        m_open = false;
    }
    if (!m_replaced && !m_path.empty()) {
        removeFile(m_path.c_str());
        cleanup::forget(m_path);
    }
}

} // namespace jurix
