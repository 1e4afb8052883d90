/*
 * Builds the program's argument list as UTF-8 strings and hands it out as a span of char pointers,
 * and prepares the standard streams. On Windows the arguments come from the wide command line and
 * are converted with WideCharToMultiByte; if CommandLineToArgvW fails, main's argv is used as
 * given. Elsewhere argv is copied unchanged. In both cases every string is stored before any
 * pointer is taken, so the pointers stay valid.
 */
#include "NativeArguments.h"

#ifdef _WIN32
#include <cstdio>

#include <fcntl.h>
#include <io.h>
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

// After windows.h, which it needs.
#include <shellapi.h>
#endif

namespace jurix::cli {

#ifdef _WIN32

namespace {

std::string toUtf8(const wchar_t* wide) {
    // The first call only measures, and the size counts the terminating zero; so 1 means an empty
    // argument, and 0 a failed conversion, which is also treated as empty.
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1) {
        return {};
    }
    std::string text(static_cast<std::size_t>(size), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide, -1, text.data(), size, nullptr, nullptr);
    text.pop_back(); // the terminating zero
    return text;
}

} // namespace

NativeArguments::NativeArguments(int argc, char** argv) {
    int count = 0;
    wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (wide == nullptr) {
        m_texts.assign(argv, argv + argc);
    } else {
        for (int i = 0; i < count; ++i) {
            m_texts.push_back(toUtf8(wide[i]));
        }
        ::LocalFree(wide);
    }
    for (std::string& text : m_texts) {
        m_pointers.push_back(text.data());
    }
}

// _O_BINARY stops the C runtime turning "\n" into CR LF, and the console code page is set to
// UTF-8.
void prepareStandardStreams() {
    ::_setmode(::_fileno(stdin), _O_BINARY);
    ::_setmode(::_fileno(stdout), _O_BINARY);
    ::_setmode(::_fileno(stderr), _O_BINARY);
    ::SetConsoleOutputCP(CP_UTF8);
}

#else

NativeArguments::NativeArguments(int argc, char** argv) : m_texts(argv, argv + argc) {
    for (std::string& text : m_texts) {
        m_pointers.push_back(text.data());
    }
}

void prepareStandardStreams() {}

#endif

} // namespace jurix::cli
