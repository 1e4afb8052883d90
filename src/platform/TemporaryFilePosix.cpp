// Writing a replacement file with the POSIX calls: a new file of mode 0600 beside the target,
// fsync, the target's mode, rename over the target, fsync of the folder.
#include "TemporaryFile.h"

#include "shared/FileError.h"

#include <cerrno>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace jurix {

namespace {

constexpr int Attempts = 100;

int descriptor(std::intptr_t handle) {
    return static_cast<int>(handle);
}

// What a new file gets: 0666 less the umask, as a plain open() would give it. The umask can
// only be read by setting it; it is put back at once.
mode_t newFileMode() {
    const mode_t mask = ::umask(077);
    ::umask(mask);
    return 0666 & ~mask;
}

std::string numberedName(const std::filesystem::path& target, std::mt19937& generator) {
    return target.native() + ".tmp" + std::to_string(generator() % 1000000);
}

// The rename itself reaches the disk with the folder; a failure here changes nothing the user
// could act on, the file is in place.
void syncFolder(const std::filesystem::path& target) {
    std::filesystem::path folder = target.parent_path();
    if (folder.empty()) {
        folder = ".";
    }
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

void ensureWritable(const std::filesystem::path& target, const std::string& shownName) {
    // Opening for writing is the one test that knows every rule: permissions, access lists,
    // read-only mounts, folders. O_NONBLOCK keeps a pipe without a reader from blocking.
    int fd = -1;
    do {
        fd = ::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd >= 0) {
        ::close(fd);
        return;
    }
    if (errno != ENOENT && errno != ENXIO) {
        throw FileError(errno, shownName);
    }
}

TemporaryFile::TemporaryFile(std::filesystem::path target, std::string shownName)
    : m_target(std::move(target)), m_shownName(std::move(shownName)), m_handle(-1) {
    std::random_device seed;
    std::mt19937 generator(seed());
    for (int attempt = 0; attempt < Attempts && !m_open; ++attempt) {
        m_path = numberedName(m_target, generator);
        const int fd = ::open(m_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) {
            m_handle = fd;
            m_open = true;
        } else if (errno != EEXIST && errno != EINTR) {
            fail(errno);
        }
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
        const ssize_t written = ::write(descriptor(m_handle), bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            fail(errno);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

void TemporaryFile::replaceTarget() {
    const int fd = descriptor(m_handle);
    struct stat info {};
    if (::stat(m_target.c_str(), &info) == 0) {
        // Best effort: only the owner or the administrator may give the file away.
        [[maybe_unused]] const int ignored = ::fchown(fd, info.st_uid, info.st_gid);
        if (::fchmod(fd, info.st_mode & 07777) != 0) {
            fail(errno);
        }
    } else if (::fchmod(fd, newFileMode()) != 0) {
        fail(errno);
    }
    if (::fsync(fd) != 0) {
        fail(errno);
    }
    m_open = false;
    if (::close(fd) != 0 && errno != EINTR) {
        fail(errno);
    }
    // The target may have become read-only while the file was written.
    ensureWritable(m_target, m_shownName);
    if (::rename(m_path.c_str(), m_target.c_str()) != 0) {
        fail(errno);
    }
    m_replaced = true;
    cleanup::forget(m_path);
    syncFolder(m_target);
}

void TemporaryFile::fail(int errorNumber) const {
    throw FileError(errorNumber, m_shownName);
}

void TemporaryFile::discard() noexcept {
    if (m_open) {
        ::close(descriptor(m_handle));
        m_open = false;
    }
    if (!m_replaced && !m_path.empty()) {
        ::unlink(m_path.c_str());
        cleanup::forget(m_path);
    }
}

void cleanup::removeFromSignalHandler(const std::filesystem::path::value_type* name) noexcept {
    ::unlink(name);
}

} // namespace jurix
