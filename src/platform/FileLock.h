#pragma once

#include <string>

// A claim on a file that other programs, on this computer or on another one sharing the folder,
// see: a check-in station holds its journal with it, so that a second station pointed at the
// same file is turned away instead of confirming the same judge twice. The claim is on one byte
// far beyond any journal's end, so that reading and appending are never blocked by it.
// FileLockPosix.cpp and FileLockWindows.cpp hold the system calls.
namespace jurix {

class FileLock {
public:
    enum class State {
        // This object holds the claim until it is destroyed.
        Held,
        // Another program, or another FileLock of this one, holds it.
        HeldElsewhere,
        // The file system keeps no claims (some network shares): nothing to hold.
        Unsupported,
    };

    // Opens the file `path` (UTF-8), creating it empty when missing, and claims it without
    // waiting. Raises FileError naming `path` when the file cannot be opened for writing.
    explicit FileLock(const std::string& path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    State state() const { return m_state; }

private:
    void release();

    State m_state = State::Unsupported;
#ifdef _WIN32
    void* m_handle = nullptr;
#else
    int m_fd = -1;
#endif
};

} // namespace jurix
