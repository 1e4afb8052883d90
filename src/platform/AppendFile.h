#pragma once

#include <string>
#include <string_view>

// A file that only ever grows, such as a check-in journal: what is written is on the disk before
// the call returns, so that a crash or a pulled plug loses nothing that was reported as done.
// AppendFilePosix.cpp and AppendFileWindows.cpp hold the system calls.
namespace jurix {

// Appends `bytes` at the end of the file `path` (UTF-8), which is created when missing, writes
// them through to the disk and closes the file. Raises FileError naming `path` when any of that
// fails (a read-only file or folder, a full disk); the bytes may then be partly in the file.
void appendAndSync(const std::string& path, std::string_view bytes);

} // namespace jurix
