#include "shared/FileError.h"

#include <cerrno>

namespace jurix {

FileError::FileError(int errorNumber, std::string path)
    : std::runtime_error(messageFor(errorNumber)), m_errorNumber(errorNumber),
      m_path(std::move(path)) {}

std::string FileError::messageFor(int errorNumber) {
    switch (errorNumber) {
    case ENOENT:
        return std::string(NotFound);
    case EACCES:
    case EPERM:
    case EROFS:
        return std::string(AccessDenied);
    case EMFILE:
    case ENFILE:
        return std::string(TooManyOpenFiles);
    case ENOSPC:
    case EDQUOT:
        return std::string(DiskFull);
    default: {
        std::string text(OtherError);
        text.replace(text.find("%d"), 2, std::to_string(errorNumber));
        return text;
    }
    }
}

} // namespace jurix
