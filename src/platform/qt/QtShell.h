#pragma once

#include "platform/Shell.h"

namespace jurix {

// Opens files through the desktop's registered programs (xdg-open and its kin on Linux).
class QtShell final : public Shell {
public:
    bool openFile(const std::filesystem::path& file) override;
};

} // namespace jurix
