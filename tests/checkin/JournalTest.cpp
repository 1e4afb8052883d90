#include "checkin/Journal.h"
#include "checkin/JournalTime.h"

#include "TempFolder.h"
#include "shared/FileError.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <filesystem>

#ifndef _WIN32
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace jurix {
namespace {

JudgeFields judge(std::u16string familienname) {
    return JudgeFields{std::move(familienname),
                       u"Jürgen",
                       u"SV Blautal 1921",
                       u"KR-2016-0112",
                       u"4711",
                       u"WKR ST",
                       u"M"};
}

JournalEntry entry(std::string time, int session, JudgeFields fields,
                   CheckInWay way = CheckInWay::Scan, std::u16string arrived = u"KAMPFRICHTER;3;") {
    return JournalEntry{std::move(time), MeetSession{session, u"17.12.2026", {}, u"Vorlauf"},
                        std::move(fields), way, std::move(arrived)};
}

// What a scanner, a keyboard or a hostile label can bring: formula starts, separators, quotes,
// the escape character itself, control characters (the scanner's GS, a terminal's ESC, C1)
// and letters beyond ASCII.
TEST(JournalTest, HostileCellsComeBackAsWritten) {
    const std::u16string hostile[] = {
        u"=SUMME(A1:A9)",
        u"+49 170 1234",
        u"-1",
        u"@cmd",
        u"'schon markiert",
        u"''",
        u"Müller;Meier",
        u"\"Zitat\"",
        u"\"",
        u"zwei\nZeilen\r\n",
        u"Tab\tEnde",
        u"\x1D"
        u"0104012345",
        u"\x1B[31mrot",
        u"C1\x85",
        u"Back\\slash\\x41\\",
        u"",
        u"Öztürk-Groß ÆØÅ ł ğ €",
    };
    test::TempFolder folder;
    const std::string path = folder.file("liste.csv.anwesenheit.csv");
    JournalWriter writer(path);
    std::vector<JournalEntry> written;
    for (const std::u16string& text : hostile) {
        JudgeFields fields = judge(text);
        fields.vorname = text;
        fields.qualifikationen = text;
        JournalEntry line = entry("2026-12-17T09:15:02+01:00", 1, fields, CheckInWay::Scan, text);
        line.session.name = text;
        writer.append(line);
        written.push_back(line);
    }

    const JournalContents contents = readJournal(path);
    EXPECT_EQ(contents.entries, written);
    EXPECT_TRUE(contents.unreadableLines.empty());

    // What a spreadsheet gets: one line per record, no control character, no cell that starts
    // a formula.
    const std::string bytes = test::readBytes(path);
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), std::ssize(hostile) + 1);
    EXPECT_FALSE(std::any_of(bytes.begin(), bytes.end(), [](char c) {
        return (static_cast<unsigned char>(c) < 0x20 && c != '\n') || c == 0x7F;
    }));
    for (const std::string_view start :
         {";=", ";+", ";-", ";@", "\n=", "\n+", "\n-", "\n@", ";\"=", ";\"+", ";\"-", ";\"@"}) {
        EXPECT_EQ(bytes.find(start), std::string::npos) << start;
    }
    EXPECT_NE(bytes.find(";'=SUMME(A1:A9);"), std::string::npos);
}

TEST(JournalTest, NewFileStartsWithItsHeader) {
    test::TempFolder folder;
    const std::string path = journalPathFor(folder.file("liste.csv"));
    EXPECT_EQ(path, folder.file("liste.csv.anwesenheit.csv"));
    EXPECT_TRUE(readJournal(path).entries.empty());

    JournalWriter(path).append(entry("2026-12-17T09:15:02+01:00", 2, judge(u"Brandstätter"),
                                     CheckInWay::Zurueckgenommen, {}));
    EXPECT_EQ(test::readBytes(path),
              "Zeit;Abschnitt;Datum;Abschnittsname;Familienname;Vorname;Verein;Lizenz-Nr;"
              "Vereins-ID;Qualifikationen;MWD;Art;Gescannt\n"
              "2026-12-17T09:15:02+01:00;2;17.12.2026;Vorlauf;Brandstätter;Jürgen;"
              "SV Blautal 1921;KR-2016-0112;4711;WKR ST;M;Zurückgenommen;\n");
}

// A crash in the middle of a line leaves a fragment without its newline. It does not count, the
// user is told, and the next check-in starts a line of its own instead of joining it.
TEST(JournalTest, TornLastLineIsSkippedAndTheNextAppendStartsANewLine) {
    test::TempFolder folder;
    const std::string path = folder.file("j.csv");
    JournalWriter writer(path);
    writer.append(entry("2026-12-17T09:15:02+01:00", 1, judge(u"Acar")));
    std::string bytes = test::readBytes(path);
    test::writeBytes(path, bytes + "2026-12-17T09:16:00+01:00;1;17.12.2026;Vorlauf;Bra");

    JournalContents contents = readJournal(path);
    EXPECT_EQ(contents.entries.size(), 1u);
    EXPECT_EQ(contents.unreadableLines, std::vector<int>{3});
    EXPECT_TRUE(contents.lastLineTorn);
    const std::u16string warning = journalWarning(contents, path);
    EXPECT_NE(warning.find(u"Zeile 3."), std::u16string::npos);
    EXPECT_NE(warning.find(u"unvollständig"), std::u16string::npos);

    const JournalEntry next = entry("2026-12-17T09:17:00+01:00", 1, judge(u"Öztürk"));
    writer.append(next);
    contents = readJournal(path);
    ASSERT_EQ(contents.entries.size(), 2u);
    EXPECT_EQ(contents.entries[1], next);
    EXPECT_EQ(contents.unreadableLines, std::vector<int>{3});
    EXPECT_FALSE(contents.lastLineTorn);
    EXPECT_EQ(journalWarning(contents, path).find(u"unvollständig"), std::u16string::npos);
}

TEST(JournalTest, LinesThatAreNoRecordsAreNamed) {
    test::TempFolder folder;
    const std::string path = folder.file("j.csv");
    const std::string good = "2026-12-17T09:15:02Z;1;;;A;B;C;;;WKR;W;Hand;\r\n";
    test::writeBytes(path,
                     "\xEF\xBB\xBFZeit;Abschnitt;Datum;Abschnittsname;Familienname;Vorname;Verein;"
                     "Lizenz-Nr;Vereins-ID;Qualifikationen;MWD;Art;Gescannt\r\n" +
                         good +
                         "2026-12-17T09:15:02Z;1;;;A;B;C;;;WKR;W;Hand\n"       // a field less
                         "2026-12-17 09:15:02;1;;;A;B;C;;;WKR;W;Hand;\n"       // no ISO time
                         "2026-12-17T09:15:02Z;eins;;;A;B;C;;;WKR;W;Hand;\n"   // no number
                         "2026-12-17T09:15:02Z;1;;;A;B;C;;;WKR;W;Handy;\n"     // no way
                         "2026-12-17T09:15:02Z;1;;;A;\"B;C;;;WKR;W;Hand;\n"    // open quote
                         "2026-12-17T09:15:02Z;1;;;A\\q;B;C;;;WKR;W;Hand;\n" + // bad escape
                         "\n" +
                         good);
    const JournalContents contents = readJournal(path);
    EXPECT_EQ(contents.entries.size(), 2u);
    EXPECT_EQ(contents.unreadableLines, (std::vector<int>{3, 4, 5, 6, 7, 8}));
    EXPECT_FALSE(contents.lastLineTorn);
    EXPECT_EQ(journalWarning(contents, path),
              u"Im Anwesenheitsjournal " + std::u16string(path.begin(), path.end()) +
                  u" wurden Zeilen übergangen, die nicht gelesen werden konnten: Zeile 3, 4, 5, "
                  u"6, 7, 8.");
    EXPECT_TRUE(journalWarning(JournalContents{}, path).empty());
}

#ifndef _WIN32
TEST(JournalTest, FullDiskIsAFileError) {
    if (::access("/dev/full", W_OK) != 0) {
        GTEST_SKIP() << "no /dev/full";
    }
    try {
        JournalWriter("/dev/full").append(entry("2026-12-17T09:15:02+01:00", 1, judge(u"A")));
        FAIL() << "no error";
    } catch (const FileError& error) {
        EXPECT_EQ(error.reason(), FileError::DiskFull);
        EXPECT_EQ(error.path(), "/dev/full");
    }
}

// The administrator may write any file, so the check runs as the user "nobody" in a child.
TEST(JournalTest, ReadOnlyFileIsAFileErrorAndKeepsItsContent) {
    test::TempFolder folder;
    const std::string path = folder.file("j.csv");
    JournalWriter(path).append(entry("2026-12-17T09:15:02+01:00", 1, judge(u"A")));
    const std::string before = test::readBytes(path);
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    ASSERT_EQ(::chmod(folder.path().c_str(), 0755), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        constexpr uid_t Nobody = 65534;
        if (::geteuid() == 0 && (::setgid(Nobody) != 0 || ::setuid(Nobody) != 0)) {
            ::_exit(3);
        }
        try {
            JournalWriter(path).append(entry("2026-12-17T09:16:02+01:00", 1, judge(u"B")));
        } catch (const FileError& error) {
            ::_exit(error.reason() == FileError::AccessDenied && error.path() == path ? 0 : 1);
        }
        ::_exit(2);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(test::readBytes(path), before);
}
#endif

TEST(JournalTest, TimeNowIsLocalTimeWithItsOffset) {
    const std::time_t before = std::time(nullptr);
    const std::string now = journalTimeNow();
    const std::time_t after = std::time(nullptr);
    ASSERT_EQ(now.size(), 25u) << now;
    const std::optional<std::int64_t> seconds = utcSecondsOf(now);
    ASSERT_TRUE(seconds) << now;
    EXPECT_GE(*seconds, before);
    EXPECT_LE(*seconds, after);
}

TEST(JournalTest, TimesAreReadWithTheirOffset) {
    EXPECT_EQ(utcSecondsOf("1970-01-01T01:00:00+01:00"), 0);
    EXPECT_EQ(utcSecondsOf("2026-12-17T08:15:02Z"), utcSecondsOf("2026-12-17T09:15:02+01:00"));
    EXPECT_EQ(utcSecondsOf("2026-12-17T03:15:02-05:00"), utcSecondsOf("2026-12-17T08:15:02Z"));
    for (const std::string_view bad : {"", "2026-12-17T09:15:02", "2026-12-17 09:15:02+01:00",
                                       "2026-13-17T09:15:02+01:00", "2026-12-17T09:15:02+0100"}) {
        EXPECT_FALSE(utcSecondsOf(bad)) << bad;
    }
    EXPECT_EQ(formatJournalTime(2026, 3, 29, 2, 5, 9, -(3 * 3600 + 30 * 60)),
              "2026-03-29T02:05:09-03:30");
    EXPECT_EQ(clockTime("2026-12-17T09:15:02+01:00"), u"09:15:02");
    EXPECT_EQ(clockMinutes("2026-12-17T09:15:02+01:00"), u"09:15");
}

} // namespace
} // namespace jurix
