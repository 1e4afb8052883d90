// Writing a replacement file with the Windows API: a new file beside the target,
// FlushFileBuffers, then ReplaceFileW over an existing target (which keeps its attributes and
// access rights) or MoveFileExW with write-through for a new one. Names are UTF-16 throughout.
#include "TemporaryFile.h"

#include "shared/FileError.h"

#include <algorithm>
#include <cerrno>
#include <random>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

namespace jurix {

namespace {

constexpr int Attempts = 100;

HANDLE handleOf(std::intptr_t handle) {
    return reinterpret_cast<HANDLE>(handle);
}

std::wstring numberedName(const std::filesystem::path& target, std::mt19937& generator) {
    return target.native() + L".tmp" + std::to_wstring(generator() % 1000000);
}

bool fileExists(const std::filesystem::path& path) {
    return ::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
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
        throw FileError::fromWindowsError(::GetLastError(), shownName);
    }
    ::CloseHandle(probe);
}

TemporaryFile::TemporaryFile(std::filesystem::path target, std::string shownName)
    : m_target(std::filesystem::absolute(target)), m_shownName(std::move(shownName)),
      m_handle(reinterpret_cast<std::intptr_t>(INVALID_HANDLE_VALUE)) {
    std::random_device seed;
    std::mt19937 generator(seed());
    for (int attempt = 0; attempt < Attempts && !m_open; ++attempt) {
        m_path = numberedName(m_target, generator);
        // Shared for deletion, so that the handler of Ctrl+C can mark it for removal while it
        // is open.
        const HANDLE file = ::CreateFileW(m_path.c_str(), GENERIC_WRITE, FILE_SHARE_DELETE, nullptr,
                                          CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            m_handle = reinterpret_cast<std::intptr_t>(file);
            m_open = true;
        } else if (const DWORD error = ::GetLastError();
                   error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) {
            throw FileError::fromWindowsError(error, m_shownName);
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
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
        DWORD written = 0;
        if (!::WriteFile(handleOf(m_handle), bytes.data(), chunk, &written, nullptr)) {
            throw FileError::fromWindowsError(::GetLastError(), m_shownName);
        }
        bytes.remove_prefix(written);
    }
}

void TemporaryFile::replaceTarget() {
    if (!::FlushFileBuffers(handleOf(m_handle))) {
        throw FileError::fromWindowsError(::GetLastError(), m_shownName);
    }
    m_open = false;
    if (!::CloseHandle(handleOf(m_handle))) {
        throw FileError::fromWindowsError(::GetLastError(), m_shownName);
    }
    ensureWritable(m_target, m_shownName);
    const bool replaced =
        fileExists(m_target)
            ? ::ReplaceFileW(m_target.c_str(), m_path.c_str(), nullptr,
                             REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr) != 0
            : ::MoveFileExW(m_path.c_str(), m_target.c_str(),
                            MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
    if (!replaced) {
        throw FileError::fromWindowsError(::GetLastError(), m_shownName);
    }
    m_replaced = true;
    cleanup::forget(m_path);
}

void TemporaryFile::fail(int errorNumber) const {
    throw FileError(errorNumber, m_shownName);
}

void TemporaryFile::discard() noexcept {
    if (m_open) {
        ::CloseHandle(handleOf(m_handle));
        m_open = false;
    }
    if (!m_replaced && !m_path.empty()) {
        ::DeleteFileW(m_path.c_str());
        cleanup::forget(m_path);
    }
}

void cleanup::removeFromSignalHandler(const std::filesystem::path::value_type* name) noexcept {
    // An open file is only marked here; it goes when the ending program closes it.
    ::DeleteFileW(name);
}

} // namespace jurix
