/*
 * Checks local text file access on real files in a temporary folder. It covers how lines are split
 * and cut to a byte limit, what opening a missing file reports, and that replacing a file only
 * changes the target on commit. readAll drives a reader the way a caller would. The replacing
 * tests count folder entries to see that nothing is left beside the target. One test lowers the
 * process file size limit to make a write fail for real.
 */
#include "TempFolder.h"

#include "platform/LocalTextFiles.h"
#include "shared/FileError.h"

#include <filesystem>
#include <vector>

#include <cerrno>
#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

namespace jurix {
namespace {

// Reads at least once and then until atEnd, so an empty file gives one empty line; when given,
// whole gets one flag per line telling whether the line came complete within maxBytes.
std::vector<std::string> readAll(const std::string& path, std::size_t maxBytes,
                                 std::vector<bool>* whole = nullptr) {
    LocalTextFiles files;
    const auto reader = files.openForReading(path);
    std::vector<std::string> lines;
    std::string line;
    do {
        const bool complete = reader->readLine(line, maxBytes);
        lines.push_back(line);
        if (whole != nullptr) {
            whole->push_back(complete);
        }
    } while (!reader->atEnd());
    reader->close();
    return lines;
}

TEST(TextFile, LineEnds) {
    test::TempFolder folder;
    const std::string path = folder.file("a.csv");
    struct Case {
        std::string bytes;
        std::vector<std::string> lines;
    };
    // A final line end adds no empty line, so "a\n" gives one line while "a\n\n" gives two; a
    // carriage return directly before a line feed belongs to the line end.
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
    // Longer than the reader's buffer, so that the skipping goes across refills.
    const std::string huge(200000, 'y');
    test::writeBytes(path, std::string(255, 'x') + "\n" + std::string(256, 'x') + "\r\n" + huge +
                               "\nEnde");
    std::vector<bool> whole;
    // The first line has exactly 255 bytes, so it fits and counts as whole. The 256-byte line and
    // the huge line are cut to 255 bytes and marked not whole. The rest of each is skipped, so the
    // next read starts at the following line.
    const auto lines = readAll(path, 255, &whole);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], std::string(255, 'x'));
    EXPECT_EQ(lines[1], std::string(255, 'x'));
    EXPECT_EQ(lines[2], std::string(255, 'y'));
    EXPECT_EQ(lines[3], "Ende");
    EXPECT_EQ(whole, (std::vector<bool>{true, false, false, true}));
}

TEST(TextFile, OpenFailuresCarryTheUsersText) {
    test::TempFolder folder;
    LocalTextFiles files;
    try {
        files.openForReading(folder.file("fehlt.csv"));
        FAIL();
    } catch (const FileError& error) {
        EXPECT_STREQ(error.what(), "Datei nicht gefunden");
    }
    // A missing folder in the target path already fails at opening, before anything is written.
    EXPECT_THROW(files.openForReplacing(folder.file("kein/Ordner.csv")), FileError);
}

TEST(TextFile, ReplacesTheTargetOnlyOnCommit) {
    test::TempFolder folder;
    const std::string path = folder.file("out.csv");
    test::writeBytes(path, "alt\r\n");
    ::chmod(path.c_str(), 0640);
    LocalTextFiles files;
    {
        const auto writer = files.openForReplacing(path);
        writer->write("neu;");
        writer->writeLineEnd();
        EXPECT_EQ(test::readBytes(path), "alt\r\n");
        // Dropped without commit, as after a failure: the old file stays, nothing else is left.
    }
    EXPECT_EQ(test::readBytes(path), "alt\r\n");
    // A single entry means the dropped writer left no side file next to the target.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                            std::filesystem::directory_iterator()),
              1);

    const auto writer = files.openForReplacing(path);
    writer->write(std::string(100000, 'z'));
    writer->writeLineEnd();
    writer->commit();
    EXPECT_EQ(test::readBytes(path), std::string(100000, 'z') + "\r\n");
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

TEST(TextFile, WritesThroughASymbolicLink) {
    test::TempFolder folder;
    const std::string target = folder.file("echt.csv");
    const std::string link = folder.file("link.csv");
    test::writeBytes(target, "alt");
    std::filesystem::create_symlink(target, link);
    LocalTextFiles files;
    const auto writer = files.openForReplacing(link);
    writer->write("neu");
    writer->commit();
    // The link stays a link; the new content lands in the file it points to.
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(test::readBytes(target), "neu");
}

TEST(TextFile, AFailedWriteIsReportedAndLeavesTheOldFile) {
    test::TempFolder folder;
    const std::string path = folder.file("out.csv");
    test::writeBytes(path, "alt");
    // A file size limit makes the writing fail for real, as a full disk would.
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    // Ignoring SIGXFSZ keeps the process alive when the limit is crossed, so the write fails with
    // EFBIG instead.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = old;
    limit.rlim_cur = 1000;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    LocalTextFiles files;
    int errorNumber = 0;
    try {
        const auto writer = files.openForReplacing(path);
        writer->write(std::string(200000, 'z'));
        writer->commit();
    } catch (const FileError& error) {
        errorNumber = error.errorNumber();
    }
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    // errorNumber stays 0 if nothing was thrown, and then this check fails.
    EXPECT_EQ(errorNumber, EFBIG);
    EXPECT_EQ(test::readBytes(path), "alt");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                            std::filesystem::directory_iterator()),
              1);
}

} // namespace
} // namespace jurix
