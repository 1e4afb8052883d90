// Appending with the Windows API: FILE_APPEND_DATA, so that every write lands at the end, and
// FlushFileBuffers before the file is closed. Names are UTF-16, never the ANSI code page.
#include "AppendFile.h"
#include "WindowsApi.h"

#include "shared/FileError.h"
#include "shared/FilePath.h"

#include <algorithm>

namespace jurix {

namespace {

class Handle {
public:
    explicit Handle(HANDLE handle) : m_handle(handle) {}
    ~Handle() {
        if (m_handle != INVALID_HANDLE_VALUE) {
            ::CloseHandle(m_handle);
        }
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    HANDLE get() const { return m_handle; }
    HANDLE release() {
        const HANDLE handle = m_handle;
        m_handle = INVALID_HANDLE_VALUE;
        return handle;
    }

private:
    HANDLE m_handle;
};

[[noreturn]] void failWithLastError(const std::string& path) {
    throw FileError::fromWindowsError(::GetLastError(), path);
}

} // namespace

void appendAndSync(const std::string& path, std::string_view bytes) {
    const std::filesystem::path name = pathFromUtf8(path);
    // Other programs may read the journal meanwhile (a report made at the same time).
    Handle file(::CreateFileW(name.c_str(), FILE_APPEND_DATA,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file.get() == INVALID_HANDLE_VALUE) {
        failWithLastError(path);
    }
    while (!bytes.empty()) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
        DWORD written = 0;
        if (!::WriteFile(file.get(), bytes.data(), chunk, &written, nullptr)) {
            failWithLastError(path);
        }
        bytes.remove_prefix(written);
    }
    if (!::FlushFileBuffers(file.get())) {
        failWithLastError(path);
    }
    if (!::CloseHandle(file.release())) {
        failWithLastError(path);
    }
}

} // namespace jurix
