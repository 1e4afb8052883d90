/*
 * Builds the errors of file operations. An errno value or a Windows error code is mapped to one of
 * the German reasons in the header, or to the numbered fallback, and the file's path is put on its
 * own line to form what(). The errno constructor and fromErrno go through messageFor,
 * fromWindowsError goes through messageForWindowsError, and both end in the private constructor,
 * which keeps the number, reason and path separately.
 */
#include "shared/FileError.h"

#include <cerrno>
#include <new>

namespace jurix {

namespace {

// Error codes of the Windows API (winerror.h), spelled out so that the mapping builds and is
// tested on every system.
namespace win {
constexpr unsigned long FileNotFound = 2;
constexpr unsigned long PathNotFound = 3;
constexpr unsigned long TooManyOpenFiles = 4;
constexpr unsigned long AccessDenied = 5;
constexpr unsigned long NotEnoughMemory = 8;
constexpr unsigned long OutOfMemory = 14;
constexpr unsigned long InvalidDrive = 15;
constexpr unsigned long WriteProtect = 19;
constexpr unsigned long NotReady = 21;
constexpr unsigned long SharingViolation = 32;
constexpr unsigned long LockViolation = 33;
constexpr unsigned long HandleDiskFull = 39;
constexpr unsigned long FileExists = 80;
constexpr unsigned long DiskFull = 112;
constexpr unsigned long InvalidName = 123;
constexpr unsigned long AlreadyExists = 183;
constexpr unsigned long FilenameExcedRange = 206;
constexpr unsigned long Directory = 267;
constexpr unsigned long FileTooLarge = 223;
constexpr unsigned long UserMappedFile = 1224;
} // namespace win

// Puts the number in place of the "%d" of OtherError, so that 9999 gives "E/A-Fehler 9999"; this
// depends on OtherError holding "%d".
std::string numbered(unsigned long number) {
    std::string text(FileError::OtherError);
    text.replace(text.find("%d"), 2, std::to_string(number));
    return text;
}

std::string withPath(const std::string& reason, const std::string& path) {
    // An empty path leaves the reason as it is, with no trailing newline.
    return path.empty() ? reason : reason + "\n" + path;
}

} // namespace

FileError::FileError(int errorNumber, std::string path)
    : FileError(errorNumber, messageFor(errorNumber), std::move(path)) {}

// what() joins reason and path, while reason() and path() keep them apart for callers that lay
// them out themselves.
FileError::FileError(int errorNumber, std::string reason, std::string path)
    : std::runtime_error(withPath(reason, path)), m_errorNumber(errorNumber),
      m_reason(std::move(reason)), m_path(std::move(path)) {}

FileError FileError::fromErrno(std::string_view path) {
    // Read before anything else can change it.
    const int number = errno != 0 ? errno : EIO;
    return FileError(number, std::string(path));
}

FileError FileError::fromWindowsError(unsigned long code, std::string path) {
    // The Windows code is stored in errorNumber as an int, so errorNumber() returns that code and
    // not an errno value.
    return FileError(static_cast<int>(code), messageForWindowsError(code), std::move(path));
}

std::string FileError::messageFor(int errorNumber) {
    // Several errno values share one reason: EACCES, EPERM and EROFS all read as access denied.
    // The #ifdef guards cover values that not every C library defines.
    switch (errorNumber) {
    case ENOENT:
        return std::string(NotFound);
    case ENOTDIR:
        return std::string(PathNotFound);
    case EACCES:
    case EPERM:
    case EROFS:
        return std::string(AccessDenied);
    case EMFILE:
    case ENFILE:
        return std::string(TooManyOpenFiles);
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return std::string(DiskFull);
    case EISDIR:
        return std::string(IsAFolder);
    case ENOMEM:
        return std::string(OutOfMemory);
    case EFBIG:
        return std::string(FileTooLarge);
    case ENAMETOOLONG:
        return std::string(NameTooLong);
    case EEXIST:
        return std::string(AlreadyExists);
    case EBUSY:
#ifdef ETXTBSY
    case ETXTBSY:
#endif
        return std::string(InUse);
    case EIO:
        return std::string(ReadWriteError);
#ifdef ELOOP
    case ELOOP:
        return std::string(TooManyLinks);
#endif
    default:
        // Any value not listed, EINVAL for one, gets the numbered text with its own number.
        return numbered(static_cast<unsigned long>(errorNumber));
    }
}

std::string FileError::messageForWindowsError(unsigned long code) {
    // These cases give the same words as the matching errno values, and some codes are merged:
    // InvalidDrive (15) and Directory (267) both read as path not found.
    switch (code) {
    case win::FileNotFound:
        return std::string(NotFound);
    case win::PathNotFound:
    case win::InvalidDrive:
    case win::Directory:
        return std::string(PathNotFound);
    case win::TooManyOpenFiles:
        return std::string(TooManyOpenFiles);
    case win::AccessDenied:
    case win::WriteProtect:
        return std::string(AccessDenied);
    case win::NotEnoughMemory:
    case win::OutOfMemory:
        return std::string(OutOfMemory);
    case win::NotReady:
        return std::string(DriveNotReady);
    case win::SharingViolation:
    case win::LockViolation:
    case win::UserMappedFile:
        return std::string(InUse);
    case win::HandleDiskFull:
    case win::DiskFull:
        return std::string(DiskFull);
    case win::FileExists:
    case win::AlreadyExists:
        return std::string(AlreadyExists);
    case win::InvalidName:
        return std::string(InvalidName);
    case win::FilenameExcedRange:
        return std::string(NameTooLong);
    case win::FileTooLarge:
        return std::string(FileTooLarge);
    default:
        return numbered(code);
    }
}

std::string messageForUser(const std::exception& error) {
    // The cast also matches any class derived from std::bad_alloc, such as
    // std::bad_array_new_length.
    if (dynamic_cast<const std::bad_alloc*>(&error) != nullptr) {
        return std::string(FileError::OutOfMemory);
    }
    // Every other exception, FileError among them, shows its what(), so a FileError shows both
    // reason and path.
    return error.what();
}

} // namespace jurix
