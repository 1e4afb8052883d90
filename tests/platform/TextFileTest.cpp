/*
 * Tests LocalTextFiles. Bytes read through its stream are split into lines by LineReader as the
 * import does it, with fixed line-end rules and a byte cap per line. Replacing a file writes to a
 * second entry in the same folder, and only commit puts it in place of the target. Dropping the
 * writer, a failed write or a killing signal must therefore leave the old file and no extra entry.
 * Failures arrive as FileError, whose text is a German reason, a newline and the path. On POSIX,
 * some tests change the umask, the file size limit, signal handling or the user for the length of
 * one call.
 */
#include "TempFolder.h"

#include "platform/LocalTextFiles.h"
#include "shared/FileError.h"

#include <filesystem>
#include <functional>
#include <vector>

#include <cerrno>
#include <csignal>

#ifndef _WIN32
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <gtest/gtest.h>

namespace jurix {
namespace {

namespace fs = std::filesystem;

// The file's bytes through its stream, then its lines as the import takes them.
std::vector<std::string> readAll(const std::string& path, std::size_t maxBytes,
                                 std::vector<bool>* whole = nullptr) {
    // Reads 4096-byte chunks until read returns 0, then hands all the bytes to LineReader.
    LocalTextFiles files;
    const auto stream = files.openForReading(path);
    std::string bytes;
    char buffer[4096];
    while (const std::size_t got = stream->read(buffer, sizeof buffer)) {
        bytes.append(buffer, got);
    }
    LineReader reader(bytes);
    std::vector<std::string> lines;
    std::string line;
    // A do-while loop, so an empty file still gives one empty line. readLine returns false when
    // the line was cut at maxBytes.
    do {
        const bool complete = reader.readLine(line, maxBytes);
        lines.push_back(line);
        if (whole != nullptr) {
            whole->push_back(complete);
        }
    } while (!reader.atEnd());
    return lines;
}

// Without the commit, the writer would be dropped and the target left unchanged. An exception from
// write or commit skips the commit in the same way.
void replaceWith(const std::string& path, std::string_view bytes) {
    LocalTextFiles files;
    const auto writer = files.openForReplacing(path);
    writer->write(bytes);
    writer->commit();
}

// The text of the FileError that `action` raises, or a note that it raised none.
std::string failureOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const FileError& error) {
        return error.what();
    }
    return "(kein Fehler)";
}

// Runs `body` as a user whom file permissions bind. The administrator, whom they do not bind,
// hands the folder to the unprivileged user "nobody" and runs it in a child process as that
// user.
void asOrdinaryUser(const test::TempFolder& folder, const std::function<void()>& body) {
#ifdef _WIN32
    (void)folder;
    body();
#else
    // File permissions already bind a user who is not root, so the body runs in this process.
    if (::geteuid() != 0) {
        body();
        return;
    }
    constexpr uid_t Nobody = 65534;
    // Hands the folder and every entry in it to that user, so the child can still create and
    // remove files there after dropping its rights. lchown changes a symbolic link itself rather
    // than the file it points to.
    for (const auto& entry : fs::recursive_directory_iterator(folder.path())) {
        ASSERT_EQ(::lchown(entry.path().c_str(), Nobody, Nobody), 0);
    }
    ASSERT_EQ(::chown(folder.path().c_str(), Nobody, Nobody), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The group must be changed first, because after setuid the process may no longer change
        // it. Exit code 3 marks a failure to drop the rights.
        if (::setgid(Nobody) != 0 || ::setuid(Nobody) != 0) {
            ::_exit(3);
        }
        body();
        ::_exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Expectations that fail in the child are not seen by this process. Only the child's exit
    // status, 0 or not, carries them back here.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
#endif
}

TEST(TextFile, LineEnds) {
    test::TempFolder folder;
    const std::string path = folder.file("a.csv");
    struct Case {
        std::string bytes;
        std::vector<std::string> lines;
    };
    // A lone line feed or a CR LF pair ends a line. A line feed at the very end opens no further
    // line, and a lone carriage return is dropped.
    const Case cases[] = {
        {"", {""}},
        {"a", {"a"}},
        {"a\n", {"a"}},
        {"a\n\n", {"a", ""}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb\nc\r", {"ab", "c"}}, // a carriage return elsewhere is dropped
        {"\n\nx", {"", "", "x"}},
    };
    for (const Case& c : cases) {
        test::writeBytes(path, c.bytes);
        EXPECT_EQ(readAll(path, 255), c.lines) << c.bytes;
    }
}

TEST(TextFile, KeepsAtMostMaxBytesAndSkipsTheRestOfTheLine) {
    test::TempFolder folder;
    const std::string path = folder.file("a.csv");
    // Longer than the stream's reads, so that the file comes in several pieces.
    const std::string huge(200000, 'y');
    // The first line fits exactly into 255 bytes. The second line has 256 bytes and loses its last
    // byte. The 200000-byte line is cut and the rest of it is skipped up to its line feed. "Ende"
    // has no line end but is complete.
    test::writeBytes(path, std::string(255, 'x') + "\n" + std::string(256, 'x') + "\r\n" + huge +
                               "\nEnde");
    std::vector<bool> whole;
    const auto lines = readAll(path, 255, &whole);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], std::string(255, 'x'));
    EXPECT_EQ(lines[1], std::string(255, 'x'));
    EXPECT_EQ(lines[2], std::string(255, 'y'));
    EXPECT_EQ(lines[3], "Ende");
    EXPECT_EQ(whole, (std::vector<bool>{true, false, false, true}));
}

TEST(TextFile, FailuresNameTheFileInGermanWords) {
    test::TempFolder folder;
    const std::string missing = folder.file("fehlt.csv");
    const std::string inMissingFolder = folder.file("kein/Ordner.csv");
    const std::string aFolder = folder.file("Ordner.csv");
    // A folder that carries a file's name, so that opening it as a file fails.
    fs::create_directory(folder.path() / "Ordner.csv");
#ifdef _WIN32
    // Windows opens no folder as a file at all, and names a missing folder as such.
    const std::string readingAFolder = "Dateizugriff verweigert";
    const std::string folderMissing = "Pfad nicht gefunden";
#else
    const std::string readingAFolder = "Ist ein Ordner";
    const std::string folderMissing = "Datei nicht gefunden";
#endif
    struct Case {
        std::function<void()> action;
        std::string expected;
    };
    const Case cases[] = {
        {[&] { readAll(missing, 255); }, "Datei nicht gefunden\n" + missing},
        {[&] { readAll(aFolder, 255); }, readingAFolder + "\n" + aFolder},
        {[&] { replaceWith(aFolder, "x"); }, "Ist ein Ordner\n" + aFolder},
        {[&] { replaceWith(inMissingFolder, "x"); }, folderMissing + "\n" + inMissingFolder},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(failureOf(c.action), c.expected);
    }
    // After all four failures, only that folder is left: no failed replacement may leave a file
    // behind.
    EXPECT_EQ(folder.entryCount(), 1u);
}

TEST(TextFile, ReplacesTheTargetOnlyOnCommit) {
    test::TempFolder folder;
    const std::string path = folder.file("out.csv");
    test::writeBytes(path, "alt\r\n");
#ifndef _WIN32
    ::chmod(path.c_str(), 0640);
#endif
    LocalTextFiles files;
    {
        const auto writer = files.openForReplacing(path);
        writer->write("neu;");
        writer->writeLineEnd();
        // Before commit, the target still holds its old bytes.
        EXPECT_EQ(test::readBytes(path), "alt\r\n");
        // Dropped without commit, as after a failure: the old file stays, nothing else is left.
    }
    EXPECT_EQ(test::readBytes(path), "alt\r\n");
    EXPECT_EQ(folder.entryCount(), 1u);

    const auto writer = files.openForReplacing(path);
    writer->write(std::string(100000, 'z'));
    writer->writeLineEnd();
#ifndef _WIN32
    // While it is written, nobody else can read the new content.
    ASSERT_EQ(folder.entryCount(), 2u);
    for (const auto& entry : fs::directory_iterator(folder.path())) {
        if (entry.path() != fs::path(path)) {
            EXPECT_EQ(entry.status().permissions() & fs::perms::all,
                      fs::perms::owner_read | fs::perms::owner_write);
        }
    }
#endif
    // commit replaces the content and removes the extra entry. The target keeps its earlier mode
    // 0640 rather than taking the 0600 of the written copy.
    writer->commit();
    EXPECT_EQ(test::readBytes(path), std::string(100000, 'z') + "\r\n");
    EXPECT_EQ(folder.entryCount(), 1u);
#ifndef _WIN32
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
#endif
}

#ifndef _WIN32
TEST(TextFile, ANewFileGetsTheModeTheUmaskAllows) {
    test::TempFolder folder;
    // Mask 027 removes group write and all rights for others, so a new file must end up 0640, not
    // 0600.
    const mode_t old = ::umask(027);
    replaceWith(folder.file("neu.csv"), "x");
    ::umask(old);
    struct stat info {};
    ASSERT_EQ(::stat(folder.file("neu.csv").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}
#endif

// The file is made read-only for everyone. root ignores that, so the check runs through
// asOrdinaryUser.
TEST(TextFile, AReadOnlyTargetIsRefusedAndKept) {
    test::TempFolder folder;
    const std::string path = folder.file("schreibgeschützt.csv");
    test::writeBytes(path, "alt\r\n");
    fs::permissions(pathFromUtf8(path),
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    asOrdinaryUser(folder, [&] {
        EXPECT_EQ(failureOf([&] { replaceWith(path, "neu"); }), "Dateizugriff verweigert\n" + path);
        EXPECT_EQ(test::readBytes(path), "alt\r\n");
        EXPECT_EQ(folder.entryCount(), 1u);
    });
    // Gives the owner write permission back once the checks are done.
    fs::permissions(pathFromUtf8(path), fs::perms::owner_write, fs::perm_options::add);
}

TEST(TextFile, NamesWithUmlautsAreTheSameFileEverywhere) {
    test::TempFolder folder;
    const std::string path = folder.file("Kampfrichter Großenhain äöü.csv");
    replaceWith(path, "Müller;\r\n");
    EXPECT_EQ(readAll(path, 255), std::vector<std::string>{"Müller;"});
    ASSERT_EQ(folder.entryCount(), 1u);
    const auto entry = *fs::directory_iterator(folder.path());
    // The name read back from the directory must be the same UTF-8 name that was written, umlauts
    // and ß included.
    EXPECT_EQ(pathToUtf8(entry.path().filename()), "Kampfrichter Großenhain äöü.csv");
}

#ifndef _WIN32
// Replacing through a link must change the file it points to and keep the link a link.
TEST(TextFile, WritesThroughASymbolicLink) {
    test::TempFolder folder;
    const std::string target = folder.file("echt.csv");
    const std::string link = folder.file("link.csv");
    test::writeBytes(target, "alt");
    fs::create_symlink(target, link);
    replaceWith(link, "neu");
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(test::readBytes(target), "neu");
}

TEST(TextFile, AFailedWriteIsReportedAndLeavesTheOldFile) {
    test::TempFolder folder;
    const std::string path = folder.file("out.csv");
    test::writeBytes(path, "alt");
    // A file size limit makes the writing fail for real, as a full disk would.
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    // Exceeding the limit would raise SIGXFSZ, which by default ends the process. With the signal
    // ignored, the write instead fails with EFBIG.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = old;
    // 1000 bytes, far below the 200000 bytes to be written, so the write fails partway through.
    limit.rlim_cur = 1000;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    int errorNumber = 0;
    try {
        replaceWith(path, std::string(200000, 'z'));
    } catch (const FileError& error) {
        errorNumber = error.errorNumber();
    }
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(errorNumber, EFBIG);
    EXPECT_EQ(test::readBytes(path), "alt");
    EXPECT_EQ(folder.entryCount(), 1u);
}

TEST(TextFileDeathTest, ATerminatedProgramLeavesNoTemporaryFile) {
    test::TempFolder folder;
    const std::string path = folder.file("out.csv");
    test::writeBytes(path, "alt");
    for (const int signalNumber : {SIGTERM, SIGINT}) {
        // Each run happens in a child process with the signal's default action, and the writer is
        // still open when the signal arrives. Afterwards the old file must be unchanged and must
        // be the only entry.
        EXPECT_EXIT(
            {
                std::signal(signalNumber, SIG_DFL);
                LocalTextFiles files;
                const auto writer = files.openForReplacing(path);
                writer->write(std::string(200000, 'z'));
                std::raise(signalNumber);
            },
            ::testing::KilledBySignal(signalNumber), "");
        EXPECT_EQ(test::readBytes(path), "alt");
        EXPECT_EQ(folder.entryCount(), 1u) << signalNumber;
    }
}
#endif

} // namespace
} // namespace jurix
