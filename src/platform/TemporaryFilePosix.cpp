// The system calls of a replacement file on POSIX: a new file of mode 0600 beside the target,
// the target's mode, fsync, rename over the target, fsync of the folder.
#include "TemporaryFile.h"

#include "shared/FileError.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace jurix {

namespace {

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

std::filesystem::path TemporaryFile::systemPath(std::filesystem::path target) {
    return target;
}

bool TemporaryFile::createNew() {
    const int fd = ::open(m_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) {
        m_handle = fd;
        return true;
    }
    if (errno != EEXIST && errno != EINTR) {
        fail(errno);
    }
    return false;
}

std::size_t TemporaryFile::writeSome(std::string_view bytes) {
    for (;;) {
        const ssize_t written = ::write(descriptor(m_handle), bytes.data(), bytes.size());
        if (written >= 0) {
            return static_cast<std::size_t>(written);
        }
        if (errno != EINTR) {
            fail(errno);
        }
    }
}

void TemporaryFile::prepareReplacement() {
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
}

void TemporaryFile::closeFile() {
    if (::close(descriptor(m_handle)) != 0 && errno != EINTR) {
        fail(errno);
    }
}

void TemporaryFile::closeFileQuietly() noexcept {
    ::close(descriptor(m_handle));
}

void TemporaryFile::moveOverTarget() {
    if (::rename(m_path.c_str(), m_target.c_str()) != 0) {
        fail(errno);
    }
}

// The rename itself reaches the disk with the folder.
void TemporaryFile::syncFolder() const {
    std::filesystem::path folder = m_target.parent_path();
    if (folder.empty()) {
        folder = ".";
    }
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

void removeFile(const std::filesystem::path::value_type* name) noexcept {
    ::unlink(name);
}

} // namespace jurix
