// The system calls of a replacement file with the Windows API: a new file beside the target,
// FlushFileBuffers, then ReplaceFileW over an existing target (which keeps its attributes and
// access rights) or MoveFileExW with write-through for a new one. Names are UTF-16 throughout.
#include "TemporaryFile.h"
#include "WindowsApi.h"

#include "shared/FileError.h"

#include <algorithm>
#include <cerrno>

namespace jurix {

namespace {

HANDLE handleOf(std::intptr_t handle) {
    return reinterpret_cast<HANDLE>(handle);
}

bool fileExists(const std::filesystem::path& path) {
    return ::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

[[noreturn]] void failWithLastError(const std::string& shownName) {
    throw FileError::fromWindowsError(::GetLastError(), shownName);
}

} // namespace

void ensureWritable(const std::filesystem::path& target, const std::string& shownName) {
    const DWORD attributes = ::GetFileAttributesW(target.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = ::GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) {
            return;
        }
        throw FileError::fromWindowsError(error, shownName);
    }
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        throw FileError(EISDIR, shownName);
    }
    if ((attributes & FILE_ATTRIBUTE_READONLY) != 0) {
        throw FileError::fromWindowsError(ERROR_ACCESS_DENIED, shownName);
    }
    // Opening for writing also meets the access rights and a program that holds the file.
    const HANDLE probe = ::CreateFileW(target.c_str(), GENERIC_WRITE,
                                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                       nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (probe == INVALID_HANDLE_VALUE) {
        failWithLastError(shownName);
    }
    ::CloseHandle(probe);
}

// The temporary file and the replacement calls get full paths.
std::filesystem::path TemporaryFile::systemPath(std::filesystem::path target) {
    return std::filesystem::absolute(target);
}

bool TemporaryFile::createNew() {
    // Shared for deletion, so that the handler of Ctrl+C can mark it for removal while it is
    // open.
    const HANDLE file = ::CreateFileW(m_path.c_str(), GENERIC_WRITE, FILE_SHARE_DELETE, nullptr,
                                      CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        m_handle = reinterpret_cast<std::intptr_t>(file);
        return true;
    }
    if (const DWORD error = ::GetLastError();
        error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) {
        throw FileError::fromWindowsError(error, m_shownName);
    }
    return false;
}

std::size_t TemporaryFile::writeSome(std::string_view bytes) {
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
    DWORD written = 0;
    if (!::WriteFile(handleOf(m_handle), bytes.data(), chunk, &written, nullptr)) {
        failWithLastError(m_shownName);
    }
    return written;
}

// ReplaceFileW gives the file the target's attributes and access rights; only the content
// needs to reach the disk.
void TemporaryFile::prepareReplacement() {
    if (!::FlushFileBuffers(handleOf(m_handle))) {
        failWithLastError(m_shownName);
    }
}

void TemporaryFile::closeFile() {
    if (!::CloseHandle(handleOf(m_handle))) {
        failWithLastError(m_shownName);
    }
}

void TemporaryFile::closeFileQuietly() noexcept {
    ::CloseHandle(handleOf(m_handle));
}

void TemporaryFile::moveOverTarget() {
    const bool replaced =
        fileExists(m_target)
            ? ::ReplaceFileW(m_target.c_str(), m_path.c_str(), nullptr,
                             REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr) != 0
            : ::MoveFileExW(m_path.c_str(), m_target.c_str(),
                            MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
    if (!replaced) {
        failWithLastError(m_shownName);
    }
}

// Windows offers a program no call that puts a folder's entries on the disk; a new file is
// moved with write-through instead.
void TemporaryFile::syncFolder() const {}

void removeFile(const std::filesystem::path::value_type* name) noexcept {
    // A file still open is only marked here; it goes when the ending program closes it.
    ::DeleteFileW(name);
}

} // namespace jurix
