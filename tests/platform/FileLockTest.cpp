#include "TempFolder.h"

#include "platform/AppendFile.h"
#include "platform/FileLock.h"
#include "shared/FileError.h"

#include <filesystem>

#ifndef _WIN32
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <gtest/gtest.h>

namespace jurix {
namespace {

// One holder at a time, in this program or another; readers and appenders are not held up; the
// claim ends with its holder, also when the holder is killed.
TEST(FileLock, OneHolderAtATime) {
    test::TempFolder folder;
    const std::string path = folder.file("liste.csv.anwesenheit.csv");
    {
        const FileLock first(path);
        ASSERT_EQ(first.state(), FileLock::State::Held);
        EXPECT_TRUE(std::filesystem::exists(pathFromUtf8(path)));
        EXPECT_EQ(FileLock(path).state(), FileLock::State::HeldElsewhere);
        appendAndSync(path, "Zeile\n");
        EXPECT_EQ(test::readBytes(path), "Zeile\n");
    }
    EXPECT_EQ(FileLock(path).state(), FileLock::State::Held);

#ifndef _WIN32
    // A station in another process holds the journal until it is killed.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const FileLock held(path);
        const char state = held.state() == FileLock::State::Held ? 'H' : '-';
        if (::write(ready[1], &state, 1) != 1) {
            ::_exit(1);
        }
        for (;;) {
            ::pause();
        }
    }
    ::close(ready[1]);
    char state = 0;
    ASSERT_EQ(::read(ready[0], &state, 1), 1);
    ::close(ready[0]);
    EXPECT_EQ(state, 'H');
    EXPECT_EQ(FileLock(path).state(), FileLock::State::HeldElsewhere);
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_EQ(FileLock(path).state(), FileLock::State::Held);
#endif
}

TEST(FileLock, AFileThatCannotBeMadeIsAFileError) {
    test::TempFolder folder;
    const std::string path = folder.file("fehlt/liste.csv.anwesenheit.csv");
    try {
        const FileLock lock(path);
        FAIL() << "no error";
    } catch (const FileError& error) {
        // "Datei nicht gefunden" here, "Pfad nicht gefunden" on Windows: the system's word.
        EXPECT_FALSE(error.reason().empty());
        EXPECT_EQ(error.path(), path);
    }
}

} // namespace
} // namespace jurix
