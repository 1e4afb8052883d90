#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

// The system-specific half of writing a file that replaces its target only once it is
// complete. TemporaryFilePosix.cpp and TemporaryFileWindows.cpp implement it; everything
// above stays the same on both systems. Failures raise FileError naming the target.
namespace jurix {

// Raises FileError when `target` exists and could not be written directly: a read-only file, a
// folder, a file another program holds locked. A replacement must not get round what writing
// the file in place would refuse. A missing target is fine.
void ensureWritable(const std::filesystem::path& target, const std::string& shownName);

// A new file beside the target that only its owner can read while it is being written. It
// takes the target's place in replaceTarget(); until then the target keeps its old content,
// and a temporary file that never got there is removed, also when the program is ended with
// Ctrl+C or a termination signal.
class TemporaryFile {
public:
    // `target` is the file's real path (symbolic links resolved); `shownName` names it in
    // messages, as the user gave it.
    TemporaryFile(std::filesystem::path target, std::string shownName);
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    void write(std::string_view bytes);
    // Puts the complete file on the disk, gives it the target's permissions (those of a new
    // file when there is no target yet) and replaces the target with it.
    void replaceTarget();

    const std::filesystem::path& path() const { return m_path; }

private:
    [[noreturn]] void fail(int errorNumber) const;
    void discard() noexcept;

    std::filesystem::path m_target;
    std::string m_shownName;
    std::filesystem::path m_path;
    // A file descriptor, or a Windows HANDLE.
    std::intptr_t m_handle;
    bool m_open = false;
    bool m_replaced = false;
};

// Keeps the names of the temporary files being written, so that a handler of Ctrl+C and of
// the termination signal can remove them before the program ends. The handler is installed
// with the first file, and only for signals that nobody else handles or ignores.
namespace cleanup {
void remember(const std::filesystem::path& temporary) noexcept;
void forget(const std::filesystem::path& temporary) noexcept;
// Removes a file from within a signal handler: only calls that are safe there.
void removeFromSignalHandler(const std::filesystem::path::value_type* name) noexcept;
} // namespace cleanup

} // namespace jurix
