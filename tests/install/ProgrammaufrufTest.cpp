// What jurix-qr reads from its command line before its window opens.
#include "app/Programmaufruf.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace jurix {
namespace {

namespace fs = std::filesystem;

// A fresh folder that the process can change into; the old working folder comes back.
class Aufruf : public testing::Test {
protected:
    // Records the working folder before any test runs, because beantworteAufruf may change into
    // the home folder. mkdtemp replaces the trailing XXXXXX inside the string's own buffer, so
    // afterwards `muster` holds the name of the folder it created.
    void SetUp() override {
        m_vorher = fs::current_path();
        std::string muster = (fs::temp_directory_path() / "jurix-aufruf-XXXXXX").string();
        // mkdtemp returns null when it cannot create the folder; the ASSERT then stops SetUp
        // before m_heim is set.
        ASSERT_NE(::mkdtemp(muster.data()), nullptr);
        m_heim = muster;
    }
    // Changes back to the old folder before removing the temporary one, so every test starts in
    // the same folder and none is left standing in a deleted folder.
    void TearDown() override {
        fs::current_path(m_vorher);
        fs::remove_all(m_heim);
    }

    // What one call leaves behind: the return value (empty when the program is to go on starting),
    // the arguments after the program name, and the text written to each stream.
    struct Ergebnis {
        std::optional<int> rueckgabewert;
        std::vector<std::string> argumente;
        std::string aus;
        std::string fehler;
    };

    // Builds argv the way main receives it: program name first, then a null pointer at argv[argc].
    // The pointers point into `argumente`, which is taken by value and not resized after this
    // loop, so they stay valid during the call.
    Ergebnis rufe(std::vector<std::string> argumente, const fs::path& heim) {
        // With the program name in front, {"--help"} becomes argc 2, as a real call would.
        argumente.insert(argumente.begin(), "jurix-qr");
        std::vector<char*> argv;
        for (std::string& a : argumente) {
            argv.push_back(a.data());
        }
        argv.push_back(nullptr);
        int argc = static_cast<int>(argumente.size());
        std::ostringstream aus;
        std::ostringstream fehler;
        Ergebnis ergebnis;
        ergebnis.rueckgabewert = beantworteAufruf(argc, argv.data(), heim, aus, fehler);
        // Whatever beantworteAufruf takes out, argv must still end in a null pointer at index
        // argc, as main's argv does.
        EXPECT_EQ(argv[static_cast<std::size_t>(argc)], nullptr);
        // Skips the program name, so the result compares directly with the arguments the test
        // passed in.
        ergebnis.argumente.assign(argv.begin() + 1, argv.begin() + argc);
        ergebnis.aus = aus.str();
        ergebnis.fehler = fehler.str();
        return ergebnis;
    }

    fs::path m_vorher;
    fs::path m_heim;
};

// Only the start of the output is compared. The cases show that help still wins after a file name,
// and that a toolkit option before --version does not hide it.
TEST_F(Aufruf, HelpAndVersionEndTheProgram) {
    struct Fall {
        std::vector<std::string> argumente;
        std::string anfang;
    };
    const std::vector<Fall> faelle = {
        {{"--help"}, "Aufruf: jurix-qr [--persoenlicher-ordner] [DATEI ...]\n"},
        {{"-h"}, "Aufruf: jurix-qr "},
        {{"liste.csv", "--help"}, "Aufruf: jurix-qr "},
        {{"--version"}, "jurix-qr (Jurix-QR) 3.0\n"},
        {{"-platform", "offscreen", "--version"}, "jurix-qr (Jurix-QR) 3.0\n"},
    };
    for (const Fall& fall : faelle) {
        const Ergebnis ergebnis = rufe(fall.argumente, m_heim);
        EXPECT_EQ(ergebnis.rueckgabewert, 0) << fall.argumente[0];
        EXPECT_EQ(ergebnis.aus.substr(0, fall.anfang.size()), fall.anfang);
        EXPECT_EQ(ergebnis.fehler, "");
    }
    // Neither option changes the working folder.
    EXPECT_EQ(fs::current_path(), m_vorher);
}

// Files and the toolkit's own options stay for those who read them, and so does everything
// after "--", even a file called "--help".
TEST_F(Aufruf, OtherArgumentsStayInPlace) {
    // An empty return value means the program goes on. The last case shows that "--" and
    // everything after it stay untouched.
    const std::vector<std::vector<std::string>> faelle = {
        {},
        {"liste.csv", "zweite.csv"},
        {"-platform", "offscreen", "liste.csv"},
        {"--", "--help", "--persoenlicher-ordner"},
    };
    for (const auto& argumente : faelle) {
        const Ergebnis ergebnis = rufe(argumente, m_heim);
        EXPECT_EQ(ergebnis.rueckgabewert, std::nullopt);
        EXPECT_EQ(ergebnis.argumente, argumente);
        EXPECT_EQ(ergebnis.aus + ergebnis.fehler, "");
    }
    EXPECT_EQ(fs::current_path(), m_vorher);
}

TEST_F(Aufruf, TheMenuEntryWorksInTheHomeFolder) {
    const Ergebnis ergebnis = rufe({"--persoenlicher-ordner", "/daten/liste.csv"}, m_heim);
    EXPECT_EQ(ergebnis.rueckgabewert, std::nullopt);
    EXPECT_EQ(ergebnis.argumente, std::vector<std::string>{"/daten/liste.csv"});
    // canonical, because the current path comes back resolved while m_heim may pass through a
    // symbolic link.
    EXPECT_EQ(fs::current_path(), fs::canonical(m_heim));
}

TEST_F(Aufruf, AMissingHomeFolderIsReportedAndTheProgramStartsWhereItIs) {
    // A path inside the temporary folder that is never created.
    const fs::path fehlt = m_heim / "fehlt";
    const Ergebnis ergebnis = rufe({"--persoenlicher-ordner"}, fehlt);
    EXPECT_EQ(ergebnis.rueckgabewert, std::nullopt);
    // The option is removed even when the change of folder fails.
    EXPECT_EQ(ergebnis.argumente, std::vector<std::string>{});
    EXPECT_EQ(ergebnis.fehler, "Der persönliche Ordner \"" + fehlt.string() +
                                   "\" kann nicht der Arbeitsordner werden: Datei nicht "
                                   "gefunden\n");
    EXPECT_EQ(fs::current_path(), m_vorher);
}

} // namespace
} // namespace jurix
