#include "checkin/Journal.h"
#include "checkin/JournalTime.h"

#include "TempFolder.h"
#include "shared/FileError.h"
#include "shared/Utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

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
        fields.qualifications = text;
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

    JournalWriter(path).append(
        entry("2026-12-17T09:15:02+01:00", 2, judge(u"Brandstätter"), CheckInWay::TakenBack, {}));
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
    EXPECT_EQ(contents.tornLines, std::vector<int>{3});
    EXPECT_FALSE(contents.lastLineTorn);
    EXPECT_NE(journalWarning(contents, path)
                  .find(u"\nZeile 3 wurde nicht vollständig gespeichert, weil das Schreiben "
                        u"scheiterte oder das Programm dabei beendet wurde. Diese Anmeldung zählt "
                        u"nicht."),
              std::u16string::npos);
}

// Appends as a filling disk does: the first `landing` bytes reach the file, then the write fails.
// Without a landing every byte arrives. No sync: the marks must not depend on one.
class FillingDisk {
public:
    JournalWriter::Append append() {
        return [this](const std::string& path, std::string_view bytes) {
            const std::size_t landed = std::min(landing.value_or(bytes.size()), bytes.size());
            std::ofstream out(pathFromUtf8(path), std::ios::binary | std::ios::app);
            out.write(bytes.data(), static_cast<std::streamsize>(landed));
            out.close();
            wholeLanded = landed == bytes.size();
            if (landing) {
                throw FileError(ENOSPC, path);
            }
        };
    }
    std::optional<std::size_t> landing;
    bool wholeLanded = false;
};

// A check-in answered "nicht gespeichert" never counts: cut off anywhere, or whole in the file
// with only the sync failed; neither after the next check-in nor after a restart. A journal that
// ended without its line end before keeps that line uncounted too: a confirmed line always has
// its line end.
TEST(JournalTest, ARefusedCheckInNeverComesBack) {
    const JournalEntry first = entry("2026-12-17T09:00:00+01:00", 1, judge(u"Acar"));
    const JournalEntry refused = entry("2026-12-17T09:01:00+01:00", 1, judge(u"Brandstätter"));
    const JournalEntry next = entry("2026-12-17T09:02:00+01:00", 1, judge(u"Öztürk"));
    test::TempFolder folder;
    const std::string path = folder.file("j.csv");
    JournalWriter(path).append(first);
    const std::string firstBytes = test::readBytes(path);
    struct Start {
        const char* name;
        std::string bytes;
        std::vector<JournalEntry> counted;
    };
    const Start starts[] = {
        {"a new file", "", {}},
        {"one check-in", firstBytes, {first}},
        {"torn by a crash", firstBytes + "2026-12-17T09:00:30+01:00;1;17.12.", {first}},
        {"saved without its last line end", firstBytes.substr(0, firstBytes.size() - 1), {}},
    };
    for (const Start& start : starts) {
        bool allLanded = false;
        for (std::size_t landing = 0; !allLanded; ++landing) {
            for (const bool restarted : {false, true}) {
                // A new file each time: writing over one makes the file system sync it.
                std::filesystem::remove(pathFromUtf8(path));
                test::writeBytes(path, start.bytes);
                FillingDisk disk;
                auto writer = std::make_unique<JournalWriter>(path, disk.append());
                disk.landing = landing;
                EXPECT_THROW(writer->append(refused), FileError);
                disk.landing.reset();
                allLanded = disk.wholeLanded;
                // A station started again knows nothing of the failure but what the file shows:
                // a line cut off. All of it there with the sync failed is beyond what it can see.
                if (restarted && !disk.wholeLanded) {
                    writer = std::make_unique<JournalWriter>(path, disk.append());
                }
                writer->append(next);
                std::vector<JournalEntry> expected = start.counted;
                expected.push_back(next);
                const JournalContents contents = readJournal(path);
                EXPECT_EQ(contents.entries, expected)
                    << start.name << ", " << landing << " bytes landed, restarted " << restarted;
                EXPECT_FALSE(contents.lastLineTorn) << start.name << ", " << landing;
            }
        }
    }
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
                         // As many lines read as left out: a journal mostly unreadable is
                         // refused.
                         good + good + good + good + good);
    const JournalContents contents = readJournal(path);
    EXPECT_EQ(contents.entries.size(), 6u);
    EXPECT_EQ(contents.unreadableLines, (std::vector<int>{3, 4, 5, 6, 7, 8}));
    EXPECT_FALSE(contents.lastLineTorn);
    EXPECT_EQ(journalWarning(contents, path),
              u"Im Anwesenheitsjournal " + std::u16string(path.begin(), path.end()) +
                  u" wurden Zeilen übergangen, die nicht gelesen werden konnten: Zeile 3, 4, 5, "
                  u"6, 7, 8.");
    EXPECT_TRUE(journalWarning(JournalContents{}, path).empty());
}

constexpr std::string_view Header =
    "Zeit;Abschnitt;Datum;Abschnittsname;Familienname;Vorname;"
    "Verein;Lizenz-Nr;Vereins-ID;Qualifikationen;MWD;Art;Gescannt\n";

// A journal of other columns, or of lines mostly unreadable, is another program's file: read line
// by line it would count nobody while the station wrote its own lines beside. It is refused, and
// the sentence names the file and what differs.
TEST(JournalTest, AJournalOfOtherColumnsIsRefusedWithWhatDiffers) {
    const std::string line =
        "2026-12-17T09:15:02+01:00;1;17.12.2026;Vorlauf;Acar;Deniz;SC;KR-1;6031;ST;D;Scan;\n";
    const std::string withoutDate =
        "2026-12-17T09:15:02+01:00;1;Vorlauf;Acar;Deniz;SC;KR-1;6031;ST;D;Scan;\n";
    // As a spreadsheet writes the time back.
    const std::string reformatted =
        "17.12.2026 09:15;1;17.12.2026;Vorlauf;Acar;Deniz;SC;KR-1;6031;ST;D;Scan;\n";
    std::string header(Header);
    const std::string noDate = "Zeit;Abschnitt;Abschnittsname" + header.substr(header.find(";Fam"));
    struct Case {
        const char* name;
        std::string bytes;
        std::u16string_view says;
    };
    const Case cases[] = {
        {"a column removed", noDate + withoutDate + withoutDate,
         u" hat andere Spalten als die der Anmeldestation: es fehlt die Spalte „Datum“. Das "
         u"Journal wird weder gezählt noch fortgeschrieben, damit keine Anmeldung verloren geht "
         u"oder doppelt zählt.\nSeine erste Zeile muss lauten:\nZeit;Abschnitt;Datum;"},
        {"two columns removed, one added",
         "Zeit;Abschnitt;Abschnittsname;Familienname;Vorname;Verein;Lizenz-Nr;Vereins-ID;"
         "Qualifikationen;Art;Gescannt;Bemerkung\n",
         u": es fehlen die Spalten „Datum“, „MWD“; die Spalte „Bemerkung“ ist zu viel."},
        {"two columns swapped", "Abschnitt;Zeit" + header.substr(header.find(";Datum")) + line,
         u": die Spalten stehen in anderer Reihenfolge."},
        {"no header", line + line,
         u": die erste Zeile nennt keine Spalten, sondern lautet „2026-12-17T09:15:02+01:00;1;"},
        {"the time reformatted", header + reformatted + reformatted + reformatted,
         u" können 3 von 3 Zeilen nicht gelesen werden (Zeilen 2, 3, 4), wohl weil ein anderes "
         u"Programm die Datei umgeschrieben hat. Zeile 2: die Zeit „17.12.2026 09:15“ hat nicht "
         u"die Form 2026-12-17T09:15:02+01:00. Das Journal wird weder"},
        {"more lines unreadable than read", header + line + withoutDate + withoutDate,
         u" können 2 von 3 Zeilen nicht gelesen werden (Zeilen 3, 4), wohl weil ein anderes "
         u"Programm die Datei umgeschrieben hat. Zeile 3: 12 statt 13 Spalten."},
    };
    test::TempFolder folder;
    const std::string path = folder.file("liste.csv.anwesenheit.csv");
    for (const Case& c : cases) {
        test::writeBytes(path, c.bytes);
        try {
            readJournal(path);
            ADD_FAILURE() << c.name << ": read";
        } catch (const JournalRefused& refused) {
            const std::u16string message = decodeUtf8(refused.what());
            EXPECT_NE(message.find(decodeUtf8(path)), std::u16string::npos) << c.name;
            EXPECT_NE(message.find(c.says), std::u16string::npos) << c.name << ":\n"
                                                                  << refused.what();
        }
    }
}

#ifndef _WIN32
// A FIFO is opened by no one: opening it would wait for a writer that never comes.
TEST(JournalTest, AFifoIsRefusedAtOnce) {
    test::TempFolder folder;
    const std::string path = folder.file("j.csv");
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    try {
        readJournal(path);
        FAIL() << "read";
    } catch (const JournalRefused& refused) {
        EXPECT_EQ(std::string(refused.what()),
                  "Das Anwesenheitsjournal " + path +
                      " ist keine gewöhnliche Datei, sondern eine benannte Pipe (FIFO). Es wird "
                      "nicht geöffnet: Ein Journal ist eine Datei, an die jede Anmeldung "
                      "angehängt wird.");
    }
    EXPECT_THROW(refuseUnlessRegularFile("/dev/null"), JournalRefused);
    EXPECT_NO_THROW(refuseUnlessRegularFile(folder.file("fehlt.csv")));
}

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
