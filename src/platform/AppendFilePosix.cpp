// Appending with POSIX calls: O_APPEND, so that every write lands at the end whatever else
// happened to the file, and fsync before the file is closed. O_NONBLOCK, so that a FIFO put in
// the file's place fails at once instead of waiting for a reader.
#include "AppendFile.h"

#include "shared/FileError.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace jurix {

namespace {

// Closes the descriptor on every way out; the regular way closes it itself to see the error.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return m_fd; }
    int release() {
        const int fd = m_fd;
        m_fd = -1;
        return fd;
    }

private:
    int m_fd;
};

} // namespace

void appendAndSync(const std::string& path, std::string_view bytes) {
    int fd = -1;
    do {
        fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK,
                    0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        throw FileError(errno, path);
    }
    Descriptor file(fd);
    while (!bytes.empty()) {
        const ssize_t written = ::write(file.get(), bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw FileError(errno, path);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    if (::fsync(file.get()) != 0) {
        throw FileError(errno, path);
    }
    // A network file system may report a failed write only now.
    if (::close(file.release()) != 0 && errno != EINTR) {
        throw FileError(errno, path);
    }
}

} // namespace jurix
