// Claiming with the Windows API: LockFileEx on one byte beyond the end, which does not keep
// other handles from reading or appending the file, and which a share passes on to its server.
// Names are UTF-16, never the ANSI code page.
#include "WindowsApi.h"
#include "platform/FileLock.h"

#include "shared/FileError.h"
#include "shared/FilePath.h"

namespace jurix {

namespace {

// The claimed byte, the same as in the POSIX build: 2^62.
constexpr DWORD ClaimedByteLow = 0;
constexpr DWORD ClaimedByteHigh = 0x40000000;

} // namespace

FileLock::FileLock(const std::string& path) {
    const std::filesystem::path name = pathFromUtf8(path);
    // Reports read the journal meanwhile, and the station appends through handles of its own.
    const HANDLE handle = ::CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        throw FileError::fromWindowsError(::GetLastError(), path);
    }
    m_handle = handle;
    OVERLAPPED region{};
    region.Offset = ClaimedByteLow;
    region.OffsetHigh = ClaimedByteHigh;
    if (::LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0,
                     &region)) {
        m_state = State::Held;
        return;
    }
    const DWORD error = ::GetLastError();
    m_state = error == ERROR_LOCK_VIOLATION || error == ERROR_SHARING_VIOLATION
                  ? State::HeldElsewhere
                  : State::Unsupported;
    release();
}

FileLock::~FileLock() {
    release();
}

void FileLock::release() {
    if (m_handle != nullptr) {
        // Closing the handle gives the claim up.
        ::CloseHandle(static_cast<HANDLE>(m_handle));
        m_handle = nullptr;
    }
}

} // namespace jurix
