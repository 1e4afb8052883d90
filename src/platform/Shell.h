#pragma once

#include <filesystem>

namespace jurix {

// The desktop's way of opening a document with the program registered for its type. The file
// is handed over as a path, never inside a command line, so no name can be read as a command.
class Shell {
public:
    virtual ~Shell() = default;

    // A relative path is taken from the current working directory. Returns false when the file
    // is missing or the desktop refuses to open it.
    virtual bool openFile(const std::filesystem::path& file) = 0;
};

} // namespace jurix
