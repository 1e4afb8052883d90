// The kind of a judge file comes from its first bytes, whatever it is called, and the file is
// read once: a pipe, a FIFO or standard input lose nothing to the test of its kind.
#include "JudgeRows.h"
#include "PipeFiles.h"
#include "TempFolder.h"

#include "judgefiles/FileBytes.h"
#include "judgefiles/JudgeFileKind.h"
#include "judgefiles/JudgeFileRefused.h"
#include "platform/LocalTextFiles.h"
#include "shared/FileError.h"

#include <gtest/gtest.h>

namespace jurix {
namespace {

const std::string Fixtures = JURIX_FIXTURES;

TEST(JudgeFileKind, TheFirstBytesDecideWhateverTheName) {
    const std::string lef = test::readBytes(Fixtures + "/meldung.lef");
    const std::string lxf = test::readBytes(Fixtures + "/meldung.lxf");
    const std::string dsv = test::readBytes(Fixtures + "/kampfgericht.dsv7");
    const std::string csv = "Meier;Anna;SV Nord;123;456;ja;nein;ja;;ja;w\n";
    struct Case {
        std::string name;
        std::string bytes;
        JudgeFileKind kind;
    };
    const Case cases[] = {
        // Lenex under five names.
        {"meldung.lef", lef, JudgeFileKind::Lenex},
        {"meet.xml", lef, JudgeFileKind::Lenex},
        {"meet.txt", lef, JudgeFileKind::Lenex},
        {"meet.csv", lef, JudgeFileKind::Lenex},
        {"meet", lef, JudgeFileKind::Lenex},
        // A zipped one under two, and one zipped file called plain.
        {"meldung.lxf", lxf, JudgeFileKind::LenexArchive},
        {"meldung.zip", lxf, JudgeFileKind::LenexArchive},
        {"meldung.lef", lxf, JudgeFileKind::LenexArchive},
        {"meldung.lxf", lef, JudgeFileKind::Lenex},
        // DSV by its first element, the program's own list by everything else.
        {"panel.txt", dsv, JudgeFileKind::Dsv},
        {"liste.csv", csv, JudgeFileKind::Csv},
        {"liste", csv, JudgeFileKind::Csv},
        {"leer.csv", "", JudgeFileKind::Csv},
        // XML of another root is no Lenex file; bytes of no kind go by the kind the name
        // promises, whose reader then says what is wrong.
        {"andere.xml", "<?xml version=\"1.0\"?><RESULTS/>", JudgeFileKind::Csv},
        {"kaputt.lef", "kein XML", JudgeFileKind::Lenex},
        {"kaputt.lxf", "kein ZIP", JudgeFileKind::LenexArchive},
        {"keine.dsv7", "Meier;Anna\n", JudgeFileKind::Dsv},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(judgeFileKindOf(c.name, c.bytes), c.kind) << c.name;
    }
}

TEST(JudgeFileKind, LenexIsKnownPastItsMarkDeclarationCommentsAndDoctype) {
    const std::pair<std::string, bool> cases[] = {
        {"<LENEX version=\"3.0\">", true},
        {"\xEF\xBB\xBF<LENEX>", true},
        {"  \r\n<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<LENEX\n version=\"3.0\">", true},
        {"<?xml version=\"1.0\"?><!-- von Hand --><!-- noch einer --><LENEX/>", true},
        {"<?xml version=\"1.0\"?><!DOCTYPE LENEX><LENEX>", true},
        {"<LENEXT>", false},
        {"<lenex>", false},
        {"<?xml version=\"1.0\"?><!-- ohne Ende <LENEX>", false},
        {"<MEETS><LENEX>", false},
    };
    for (const auto& [bytes, lenex] : cases) {
        EXPECT_EQ(judgeFileKindOf("datei", bytes) == JudgeFileKind::Lenex, lenex) << bytes;
    }
}

// A pipe can be read only once: every kind comes through it whole.
TEST(JudgeFileKind, APipeIsReadOnceForEveryKind) {
    for (const char* fixture : {"meldung.lef", "meldung.lxf", "kampfgericht.dsv7",
                                "meldung_verein.dsv7", "beispielzeilen.csv"}) {
        const std::string bytes = test::readBytes(Fixtures + "/" + fixture);
        test::PipeFiles pipe(bytes);
        LocalTextFiles files;
        TableEditor fromPipe;
        TableEditor fromFile;
        appendJudges(fromPipe, readJudgeFile(pipe, "-"));
        appendJudges(fromFile, readJudgeFile(files, Fixtures + "/" + fixture));
        EXPECT_EQ(test::rowsOf(fromPipe.table()), test::rowsOf(fromFile.table())) << fixture;
    }
}

TEST(JudgeFileKind, EveryInputStopsAtTheSameLimit) {
    const std::string tooLarge = "Die Datei ist größer als 100 MB und wird nicht eingelesen.";
    test::TempFolder folder;
    const std::string path = folder.file("gross.csv");
    test::writeBytes(path, std::string(101, 'x'));
    LocalTextFiles files;
    test::PipeFiles pipe(std::string(101, 'x'));
    for (TextFiles* input : {static_cast<TextFiles*>(&files), static_cast<TextFiles*>(&pipe)}) {
        try {
            readInput(*input, path, 100);
            ADD_FAILURE() << "not refused";
        } catch (const JudgeFileRefused& refused) {
            EXPECT_EQ(refused.what(), tooLarge);
        }
    }
    test::PipeFiles fits(std::string(100, 'x'));
    EXPECT_EQ(readInput(fits, "-", 100).bytes.size(), 100u);
}

// A federation's file is taken whole or not at all.
TEST(JudgeFileKind, AFederationFileThatFailsPartWayIsNotRead) {
    const std::string lef = test::readBytes(Fixtures + "/meldung.lef");
    test::PipeFiles failing(lef, lef.size() / 2);
    TableEditor editor;
    EXPECT_THROW(appendJudges(editor, readJudgeFile(failing, "meldung.lef")), FileError);
    EXPECT_EQ(editor.table().dataRowCount(), 1);
}

} // namespace
} // namespace jurix
