#include "platform/qt/QtShell.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

#include <system_error>

namespace jurix {

bool QtShell::openFile(const std::filesystem::path& file) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(file, error);
    // The desktop would report a missing file in its own way, perhaps with a window of its own;
    // we answer it ourselves so that the user sees the program's message.
    if (error || !std::filesystem::is_regular_file(absolute, error)) {
        return false;
    }
    const QString path = QString::fromStdU16String(absolute.u16string());
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace jurix
