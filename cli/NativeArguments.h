#pragma once

#include <span>
#include <string>
#include <vector>

namespace jurix::cli {

// The program's arguments as UTF-8, whatever the system hands over: Windows passes main() its
// arguments in the ANSI code page, which would lose the umlauts of a file name, so there they
// are taken from the wide command line instead.
class NativeArguments {
public:
    NativeArguments(int argc, char** argv);
    NativeArguments(const NativeArguments&) = delete;
    NativeArguments& operator=(const NativeArguments&) = delete;

    std::span<char* const> span() const { return m_pointers; }

private:
    std::vector<std::string> m_texts;
    std::vector<char*> m_pointers;
};

// Standard output and error carry bytes unchanged on every system: no line feed turns into
// CR LF on Windows, and the console there shows the German messages as UTF-8.
void prepareStandardStreams();

} // namespace jurix::cli
