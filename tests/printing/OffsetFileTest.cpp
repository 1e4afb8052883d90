/*
 * Checks the printer offset file, a run of 57-byte records normally led by a placeholder record.
 * Each record holds a little-endian number, a length byte, a 50-byte blank-padded name and two
 * little-endian 16-bit offsets. A fixture gives every test its own empty folder and reads or
 * writes the file's raw bytes. Each test lays down exact bytes, calls ensureOffsetFile,
 * findPrinter, appendPrinter or rewritePrinter, and compares the bytes or the found record. The
 * position and record that findPrinter returns are what rewritePrinter takes back.
 */
#include "printing/OffsetFile.h"
#include "shared/FileError.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

namespace jurix {
namespace {

namespace fs = std::filesystem;

using Bytes = std::vector<std::uint8_t>;

class OffsetFile : public ::testing::Test {
protected:
    OffsetFile() {
        // The test's name keeps each test's folder apart, and removing the folder before creating
        // it clears whatever a failed earlier run left behind.
        m_dir =
            fs::temp_directory_path() /
            ("jurix-versatz-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        m_path = (m_dir / "Klebra.ini").string();
    }
    ~OffsetFile() override { fs::remove_all(m_dir); }

    // Reads the whole file as raw bytes; a missing file reads as empty.
    Bytes content() const {
        std::ifstream in(m_path, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // Truncates first, so the file holds exactly the given bytes.
    void setContent(const Bytes& bytes) const {
        std::ofstream out(m_path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }

    // One record as it lies in the file; unused name bytes are blanks.
    static Bytes record(std::int16_t nummer, const std::string& name, std::int16_t h,
                        std::int16_t v, int lengthByte = -1) {
        // Bytes 0–1 hold the number, low byte first, and byte 2 the length, which lengthByte can
        // set to a wrong value. Bytes 3–52 hold the name, blank padded, and 53–54 and 55–56 the
        // horizontal and vertical offsets, low byte first. For nummer = -1 the first two bytes are
        // 0xFF 0xFF.
        Bytes bytes(57, 0x20);
        bytes[0] = static_cast<std::uint8_t>(nummer & 0xFF);
        bytes[1] = static_cast<std::uint8_t>((nummer >> 8) & 0xFF);
        bytes[2] = static_cast<std::uint8_t>(lengthByte >= 0 ? lengthByte : name.size());
        std::copy(name.begin(), name.end(), bytes.begin() + 3);
        bytes[53] = static_cast<std::uint8_t>(h & 0xFF);
        bytes[54] = static_cast<std::uint8_t>((h >> 8) & 0xFF);
        bytes[55] = static_cast<std::uint8_t>(v & 0xFF);
        bytes[56] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
        return bytes;
    }

    static Bytes join(std::initializer_list<Bytes> parts) {
        Bytes all;
        for (const Bytes& part : parts) {
            all.insert(all.end(), part.begin(), part.end());
        }
        return all;
    }

    fs::path m_dir;
    std::string m_path;
};

// The record ensureOffsetFile writes into a new file: number 0, length 0x32 (50), fifty blanks and
// zero offsets, 57 bytes like every other record.
const Bytes Placeholder = [] {
    Bytes bytes = {0x00, 0x00, 0x32};
    bytes.insert(bytes.end(), 50, 0x20);
    bytes.insert(bytes.end(), {0x00, 0x00, 0x00, 0x00});
    return bytes;
}();

TEST_F(OffsetFile, EnsureCreatesThePlaceholderOnly) {
    ensureOffsetFile(m_path);
    EXPECT_EQ(content(), Placeholder);
    EXPECT_FALSE(findPrinter(u"Laser", m_path));
}

TEST_F(OffsetFile, EnsureLeavesAnExistingFileAlone) {
    // An empty file, a three-byte fragment and a record without a placeholder each count as
    // existing.
    for (const Bytes& existing : {Bytes{}, Bytes{1, 2, 3}, record(0, "Laser", 1, 2)}) {
        setContent(existing);
        const auto before = fs::last_write_time(m_path);
        // The pause lets any write show as a later write time than the one taken before.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ensureOffsetFile(m_path);
        EXPECT_EQ(content(), existing);
        EXPECT_EQ(fs::last_write_time(m_path), before);
    }
}

TEST_F(OffsetFile, AppendWritesTheRecordAtTheCount) {
    ensureOffsetFile(m_path);
    // Blanks and the tab around the name are dropped before storing, and the records get the
    // numbers 1, 2 and 3 in the order they are appended.
    appendPrinter(u"  Laser Büro Weiß \t", 3, -3, m_path);
    appendPrinter(u"Tinte", -30, 30, m_path);
    // Names stay Windows-1252, as other installations read them; a letter the code page lacks
    // takes its nearest byte, and the printer is found again by the same conversion.
    appendPrinter(u"Drukarka Łódź", 1, 1, m_path);
    const std::string buero = "Laser B\xFCro Wei\xDF";
    // The literal is split because the hex escape would otherwise take in the d that follows it.
    const std::string lodz = "Drukarka L\xF3"
                             "dz";
    EXPECT_EQ(content(), join({Placeholder, record(1, buero, 3, -3), record(2, "Tinte", -30, 30),
                               record(3, lodz, 1, 1)}));

    const auto found = findPrinter(u"Laser Büro Weiß", m_path);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->position, 1);
    EXPECT_EQ(found->record, (TDruckerEintrag{1, buero, 3, -3}));
    ASSERT_TRUE(findPrinter(u"Drukarka Łódź", m_path));
    EXPECT_EQ(findPrinter(u"Drukarka Łódź", m_path)->position, 3);
}

TEST_F(OffsetFile, SearchRules) {
    const std::string fifty(50, 'X');
    setContent(join({
        Placeholder,
        record(1, "  Laser  ", 1, 1), // blanks around the stored name do not count
        record(2, "laser", 2, 2),     // a different printer: letter case counts
        record(3, "Laser", 3, 3),     // never seen: the first match wins
        record(4, "\tTinte", 4, 4),   // only blanks are stripped from stored names
        record(5, fifty, 5, 5),
    }));
    struct Case {
        std::u16string name;
        int position; // -1: not found
        std::int16_t horizontal;
    };
    const Case cases[] = {
        {u"Laser", 1, 1},
        {u" Laser\r\n", 1, 1},
        {u"laser", 2, 2},
        {u"LASER", -1, 0},
        {u"Tinte", -1, 0},
        {std::u16string(50, u'X'), 5, 5},
        {std::u16string(50, u'X') + u" und mehr", 5, 5}, // matched on its first 50
        {std::u16string(49, u'X'), -1, 0},
    };
    // Search names lose line ends as well as blanks, as the second case shows. They are compared
    // on at most their first 50 characters, so 49 X's match nothing.
    for (const Case& c : cases) {
        const auto found = findPrinter(c.name, m_path);
        ASSERT_EQ(found.has_value(), c.position >= 0) << std::string(c.name.begin(), c.name.end());
        if (found) {
            EXPECT_EQ(found->position, c.position);
            EXPECT_EQ(found->record.VersatzHorizontal, c.horizontal);
        }
    }
    // The found record carries the stored name without the blanks around it.
    EXPECT_EQ(findPrinter(u"Laser", m_path)->record.Name, "Laser");
}

TEST_F(OffsetFile, LongNamesAreStoredAsTheirFirstFifty) {
    ensureOffsetFile(m_path);
    const std::u16string first = std::u16string(50, u'A') + u" Etage 1";
    const std::u16string second = std::u16string(50, u'A') + u" Etage 2";
    appendPrinter(first, 2, 0, m_path);
    // 114 bytes are the placeholder and one record: only the first 50 characters were kept.
    EXPECT_EQ(content().size(), 114u);
    const auto found = findPrinter(second, m_path);
    ASSERT_TRUE(found); // the two printers share one record
    EXPECT_EQ(found->record.Name, std::string(50, 'A'));
}

TEST_F(OffsetFile, ANameCutAtABlankIsFoundAgain) {
    ensureOffsetFile(m_path);
    // The 50th character is a blank: the key must not end with it, or the record written for
    // this printer would never match again.
    const std::u16string name = std::u16string(49, u'B') + u" Drucker";
    // Worked: 49 B's, a blank, then "Drucker". The cut keeps 50 characters, and dropping the blank
    // that now ends the key leaves 49.
    EXPECT_EQ(offsetKey(name), std::string(49, 'B'));
    appendPrinter(name, 1, -1, m_path);
    const auto found = findPrinter(name, m_path);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->position, 1);
}

TEST_F(OffsetFile, RewriteTouchesOnlyTheFoundRecord) {
    setContent(join({Placeholder, record(1, " Laser ", 1, 1), record(2, "Laser", 2, 2)}));
    const auto found = findPrinter(u"Laser", m_path);
    ASSERT_TRUE(found);
    // The record at the found position is rewritten with the found name, stripped of its blanks,
    // and the new offsets.
    rewritePrinter(*found, 7, -7, m_path);
    // The name loses its blanks; the duplicate behind it stays as it was.
    EXPECT_EQ(content(), join({Placeholder, record(1, "Laser", 7, -7), record(2, "Laser", 2, 2)}));
}

TEST_F(OffsetFile, DamagedNumbersDoNotMoveARewrite) {
    setContent(join({Placeholder, record(500, "Laser", 1, 1), record(-1, "Tinte", 1, 1)}));
    // Rewrites go by where a record lies, not by its stored number, so 500 and -1 come back as 1
    // and 2.
    rewritePrinter(*findPrinter(u"Laser", m_path), 4, 4, m_path);
    rewritePrinter(*findPrinter(u"Tinte", m_path), 5, 5, m_path);
    EXPECT_EQ(content(), join({Placeholder, record(1, "Laser", 4, 4), record(2, "Tinte", 5, 5)}));
}

TEST_F(OffsetFile, DamagedLengthCountsAsFifty) {
    // There is no placeholder here: the only record sits at the start of the file with a length
    // byte of 200. The search reads that as 50, so all 50 Z's are compared.
    setContent(join({record(0, std::string(50, 'Z'), 9, 9, 200)}));
    const auto found = findPrinter(std::u16string(50, u'Z'), m_path);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->record.VersatzHorizontal, 9);
}

TEST_F(OffsetFile, TrailingFragmentIsIgnoredAndOverwritten) {
    // The three bytes after the last whole record are not a record. The append starts where they
    // start and numbers the new record 2, after the one whole printer record.
    setContent(join({Placeholder, record(1, "Laser", 1, 1), Bytes{0x01, 0x02, 0x03}}));
    EXPECT_FALSE(findPrinter(u"Tinte", m_path));
    appendPrinter(u"Tinte", 2, 2, m_path);
    EXPECT_EQ(content(), join({Placeholder, record(1, "Laser", 1, 1), record(2, "Tinte", 2, 2)}));
}

TEST_F(OffsetFile, FailuresRaiseTheUsersText) {
    // Missing file: only ensuring creates one.
    EXPECT_THROW(
        {
            try {
                // The catch checks the message, with the path on its own line, then rethrows so
                // EXPECT_THROW still sees the FileError.
                findPrinter(u"Laser", m_path);
            } catch (const FileError& error) {
                EXPECT_EQ(std::string(error.what()), "Datei nicht gefunden\n" + m_path);
                throw;
            }
        },
        FileError);
    EXPECT_THROW(appendPrinter(u"Laser", 0, 0, m_path), FileError);
    EXPECT_THROW(rewritePrinter(FoundPrinter{TDruckerEintrag{}, 0}, 0, 0, m_path), FileError);
    // None of the three calls creates the file.
    EXPECT_FALSE(fs::exists(m_path));

    // A folder in the file's place cannot be opened for writing.
    fs::create_directory(m_path);
    EXPECT_THROW(findPrinter(u"Laser", m_path), FileError);
    ensureOffsetFile(m_path); // exists: left alone
    EXPECT_TRUE(fs::is_directory(m_path));
}

} // namespace
} // namespace jurix
