#pragma once

#include <QGuiApplication>

#include <memory>

namespace jurix::cli {

// The commands that draw, print or read pictures, videos and cameras never show a window, but
// fonts, printers and Qt Multimedia need the application object: one on the offscreen platform
// unless the environment names another, made only where there is none yet.
inline std::unique_ptr<QGuiApplication> guiApplication() {
    if (QGuiApplication::instance() != nullptr) {
        return nullptr;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    static int argc = 1;
    static char name[] = "jurix-qr-cli";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

} // namespace jurix::cli
