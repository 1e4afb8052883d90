#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

// Writing a file that replaces its target only once it is complete. TemporaryFile.cpp holds
// what both systems share; TemporaryFilePosix.cpp and TemporaryFileWindows.cpp hold the system
// calls under it, and everything above stays the same on both systems. Failures raise FileError
// naming the target.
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

    // The system calls, in TemporaryFilePosix.cpp or TemporaryFileWindows.cpp. Those that can
    // fail raise FileError naming the target.

    // The target's path as this system's calls are given it.
    static std::filesystem::path systemPath(std::filesystem::path target);
    // Creates m_path for writing, readable by its owner alone, and keeps its handle. Returns
    // false when another name should be tried: a file of this name exists already.
    bool createNew();
    // Writes the start of `bytes`, as much as one call takes, and returns how many bytes.
    std::size_t writeSome(std::string_view bytes);
    // What the file needs before it takes the target's place: the target's permissions where
    // the file itself carries them, and its whole content on the disk.
    void prepareReplacement();
    void closeFile();
    // For a file that is given up: any failure is of no interest any more.
    void closeFileQuietly() noexcept;
    // Puts the closed file in the target's place.
    void moveOverTarget();
    // Makes the target's new entry in its folder last, where the system needs a call for that.
    // A failure changes nothing the user could act on: the file is in place.
    void syncFolder() const;

    std::filesystem::path m_target;
    std::string m_shownName;
    std::filesystem::path m_path;
    // A file descriptor, or a Windows HANDLE; -1 is the invalid value of both.
    std::intptr_t m_handle = -1;
    bool m_open = false;
    bool m_replaced = false;
};

// Removes a file. Only calls that are safe in a signal handler, because the handler below uses
// it too.
void removeFile(const std::filesystem::path::value_type* name) noexcept;

// Keeps the names of the temporary files being written, so that a handler of Ctrl+C and of
// the termination signal can remove them before the program ends. The handler is installed
// with the first file, and only for signals that nobody else handles or ignores.
namespace cleanup {
void remember(const std::filesystem::path& temporary) noexcept;
void forget(const std::filesystem::path& temporary) noexcept;
} // namespace cleanup

} // namespace jurix
