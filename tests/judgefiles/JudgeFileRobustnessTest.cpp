// The readers of judge files against damaged files: every fixture cut at every length and
// changed at random places. Whatever comes in, a reader gives judges or refuses the file with
// its message; it never crashes or raises anything else. The sanitizer build runs this too.
#include "JudgeRows.h"
#include "TempFolder.h"

#include "judgefiles/JudgeFileRefused.h"

#include <gtest/gtest.h>

#include <random>

namespace jurix {
namespace {

const std::string Fixtures = JURIX_FIXTURES;

const std::pair<const char*, JudgeFileKind> FixtureFiles[] = {
    {"meldung_verein.dsv7", JudgeFileKind::Dsv},
    {"meldung_verein_ansi.dsv8", JudgeFileKind::Dsv},
    {"kampfgericht.dsv7", JudgeFileKind::Dsv},
    {"keine_dsv.dsv7", JudgeFileKind::Dsv},
    {"wettkampfdefinition.dsv7", JudgeFileKind::Dsv},
    {"meldung.lef", JudgeFileKind::Lenex},
    {"kaputt.lef", JudgeFileKind::Lenex},
    {"meldung.lxf", JudgeFileKind::LenexArchive},
    {"ohne_lef.lxf", JudgeFileKind::LenexArchive},
    {"zu_gross.lxf", JudgeFileKind::LenexArchive},
};

// Reads the bytes as the import would, into a table; false when the file was refused.
bool survives(JudgeFileKind kind, std::string_view bytes) {
    try {
        TableEditor editor;
        appendJudges(editor, contentOfFederationFile(kind, bytes));
        return true;
    } catch (const JudgeFileRefused& refused) {
        EXPECT_GT(std::string_view(refused.what()).size(), 0u);
        return false;
    }
}

TEST(JudgeFileRobustness, CutFilesAreReadOrRefused) {
    for (const auto& [name, kind] : FixtureFiles) {
        const std::string bytes = test::readBytes(Fixtures + "/" + name);
        ASSERT_FALSE(bytes.empty()) << name;
        for (std::size_t length = 0; length < bytes.size(); ++length) {
            survives(kind, std::string_view(bytes).substr(0, length));
        }
    }
}

TEST(JudgeFileRobustness, ChangedBytesAreReadOrRefused) {
    std::mt19937 random(20250607);
    constexpr int VariantsPerFile = 300;
    for (const auto& [name, kind] : FixtureFiles) {
        const std::string original = test::readBytes(Fixtures + "/" + name);
        for (int variant = 0; variant < VariantsPerFile; ++variant) {
            std::string bytes = original;
            const int changes = 1 + static_cast<int>(random() % 16);
            for (int c = 0; c < changes; ++c) {
                bytes[random() % bytes.size()] = static_cast<char>(random() % 256);
            }
            // Now and then a run of noise in the middle, or appended.
            if (variant % 10 == 0) {
                std::string noise(1 + random() % 64, '\0');
                for (char& b : noise) {
                    b = static_cast<char>(random() % 256);
                }
                bytes.insert(variant % 20 == 0 ? bytes.size() : random() % bytes.size(), noise);
            }
            survives(kind, bytes);
        }
    }
}

} // namespace
} // namespace jurix
