// Claiming with POSIX calls: a lock owned by the open file itself (F_OFD_SETLK) where the
// system has it, which other descriptors of this process leave alone when they are closed and
// which NFS and SMB shares pass on to the server; flock elsewhere.
#include "platform/FileLock.h"

#include "shared/FileError.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace jurix {

namespace {

bool isHeldElsewhere(int error) {
    return error == EAGAIN || error == EACCES || error == EWOULDBLOCK;
}

FileLock::State claimWithFlock(int fd) {
    int result = 0;
    do {
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result == 0) {
        return FileLock::State::Held;
    }
    return isHeldElsewhere(errno) ? FileLock::State::HeldElsewhere : FileLock::State::Unsupported;
}

FileLock::State claim(int fd) {
#ifdef F_OFD_SETLK
    // The claimed byte, the same in the Windows build, so that a share sees one claim whichever
    // system a station runs on.
    constexpr off_t ClaimedByte = off_t{1} << 62;
    struct flock region {};
    region.l_type = F_WRLCK;
    region.l_whence = SEEK_SET;
    region.l_start = ClaimedByte;
    region.l_len = 1;
    if (::fcntl(fd, F_OFD_SETLK, &region) == 0) {
        return FileLock::State::Held;
    }
    if (isHeldElsewhere(errno)) {
        return FileLock::State::HeldElsewhere;
    }
    // A system older than its headers refuses the command itself; any other failure says the
    // file system keeps no claims (ENOLCK on a share without its lock service).
    if (errno != EINVAL) {
        return FileLock::State::Unsupported;
    }
#endif
    return claimWithFlock(fd);
}

} // namespace

FileLock::FileLock(const std::string& path) {
    // O_NONBLOCK: a FIFO put where the file was must not hold the station up.
    do {
        m_fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666);
    } while (m_fd < 0 && errno == EINTR);
    if (m_fd < 0) {
        throw FileError(errno, path);
    }
    m_state = claim(m_fd);
    if (m_state != State::Held) {
        release();
    }
}

FileLock::~FileLock() {
    release();
}

void FileLock::release() {
    if (m_fd >= 0) {
        // Closing the last descriptor of the open file gives the claim up.
        ::close(m_fd);
        m_fd = -1;
    }
}

} // namespace jurix
