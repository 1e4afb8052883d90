/*
 * Tests the Lenex reader and the LXF archive unpacker: small Lenex documents built in the test are
 * read through judgeRowsOf and compared row by row, and bad input must be refused with an exact
 * message. The lenex helper wraps session and club markup in a fixed meet. refusalOf returns a
 * refusal's text, or "(angenommen)" when the file was read, so accepted and refused cases both
 * compare as strings.
 */
#include "JudgeRows.h"
#include "TempFolder.h"
#include "WrittenNames.h"

#include "judgefiles/JudgeFileRefused.h"
#include "judgefiles/LenexReader.h"
#include "judgefiles/LxfArchive.h"

#include <gtest/gtest.h>

namespace jurix {
namespace {

using test::Rows;

const std::string Fixtures = JURIX_FIXTURES;
const std::u16string N = u"nein";
const std::u16string J = u"ja";

// A meet with the given sessions and clubs.
std::string lenex(std::string_view sessions, std::string_view clubs) {
    // Meet name and version are fixed; only the contents of SESSIONS and CLUBS vary between cases.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<LENEX version=\"3.0\"><MEETS>"
           "<MEET name=\"M\"><SESSIONS>" +
           std::string(sessions) + "</SESSIONS><CLUBS>" + std::string(clubs) +
           "</CLUBS></MEET></MEETS></LENEX>\n";
}

std::string refusalOf(JudgeFileKind kind, std::string_view bytes) {
    try {
        test::judgeRowsOf(kind, bytes);
    } catch (const JudgeFileRefused& refused) {
        return refused.what();
    }
    return "(angenommen)";
}

TEST(LenexReader, MapsOfficialsOntoRows) {
    struct Case {
        const char* what;
        std::string file;
        Rows rows;
    };
    // First case: the name prefix is joined before the last name ("van den Berg"), blanks are
    // trimmed ("Kurz"), gender F becomes "W", M stays "M" and X gives an empty cell; the code 0123
    // reaches the fourth cell while Dolfijn's ZCD does not.
    const Case cases[] = {
        {"attributes of an official and his club",
         lenex("", "<CLUB name=\"SV Nord\" code=\"0123\" nation=\"GER\"><OFFICIALS>"
                   "<OFFICIAL officialid=\"1\" nameprefix=\"van den\" lastname=\"Berg\" "
                   "firstname=\"Jan\" gender=\"M\" license=\"KR-1\" grade=\"A\" nation=\"NED\"/>"
                   "<OFFICIAL officialid=\"2\" lastname=\" Kurz \" gender=\"F\"/>"
                   "<OFFICIAL officialid=\"3\" lastname=\"Roth\" gender=\"X\"/>"
                   "</OFFICIALS></CLUB>"
                   "<CLUB name=\"Dolfijn\" code=\"ZCD\"><OFFICIALS>"
                   "<OFFICIAL officialid=\"4\" lastname=\"de Vries\" firstname=\"Sanne\"/>"
                   "</OFFICIALS></CLUB>"),
         {{u"van den Berg", u"Jan", u"SV Nord", u"0123", u"KR-1", N, N, N, N, N, u"M"},
          {u"Kurz", u"", u"SV Nord", u"0123", u"", N, N, N, N, N, u"W"},
          {u"Roth", u"", u"SV Nord", u"0123", u"", N, N, N, N, N, u""},
          {u"de Vries", u"Sanne", u"Dolfijn", u"", u"", N, N, N, N, N, u""}}},
        {"roles of all sessions, the default role, and judges of nobody known",
         lenex("<SESSION number=\"1\"><JUDGES><JUDGE officialid=\"1\" role=\"STA\"/>"
               "<JUDGE officialid=\"2\"/><JUDGE officialid=\"9\" role=\"REF\"/></JUDGES>"
               "<EVENTS/></SESSION><SESSION number=\"2\"><JUDGES>"
               "<JUDGE officialid=\"1\" role=\"CR\"/><JUDGE officialid=\"2\" role=\"TIK\"/>"
               "</JUDGES></SESSION>",
               "<CLUB name=\"A\"><OFFICIALS><OFFICIAL officialid=\"1\" lastname=\"Eins\"/>"
               "<OFFICIAL officialid=\"2\" lastname=\"Zwei\"/></OFFICIALS></CLUB>"),
         {{u"Eins", u"", u"A", u"", u"", N, J, J, N, N, u""},
          {u"Zwei", u"", u"A", u"", u"", J, N, N, N, N, u""}}},
        {"ids count within their meet",
         "<LENEX><MEETS><MEET><SESSIONS><SESSION><JUDGES><JUDGE officialid=\"1\" role=\"REF\"/>"
         "</JUDGES></SESSION></SESSIONS><CLUBS><CLUB name=\"A\"><OFFICIALS>"
         "<OFFICIAL officialid=\"1\" lastname=\"Eins\"/></OFFICIALS></CLUB></CLUBS></MEET>"
         "<MEET><CLUBS><CLUB name=\"B\"><OFFICIALS><OFFICIAL officialid=\"1\" lastname=\"Anders\"/>"
         "</OFFICIALS></CLUB></CLUBS></MEET></MEETS></LENEX>",
         {{u"Eins", u"", u"A", u"", u"", J, J, J, J, N, u""},
          {u"Anders", u"", u"B", u"", u"", N, N, N, N, N, u""}}},
        {"the encoding the file declares",
         "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><LENEX><MEETS><MEET><CLUBS>"
         "<CLUB name=\"TSV S\xFC\x64\"><OFFICIALS><OFFICIAL officialid=\"1\" lastname=\"Wei\xDF\"/>"
         "</OFFICIALS></CLUB></CLUBS></MEET></MEETS></LENEX>",
         {{u"Weiß", u"", u"TSV Süd", u"", u"", N, N, N, N, N, u""}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(test::judgeRowsOf(JudgeFileKind::Lenex, c.file), c.rows) << c.what;
    }
}

TEST(LenexReader, NamesArriveAsWritten) {
    // Lenex files are UTF-8 and carry the federations' full names: every letter reaches the
    // table, nothing is reported.
    ImportReport report;
    EXPECT_EQ(test::judgeRowsOf(JudgeFileKind::Lenex,
                                test::readBytes(Fixtures + "/namen_wie_geschrieben.lef"), &report),
              test::writtenNameRows());
    EXPECT_TRUE(report.empty());
}

TEST(LenexReader, RefusesWhatIsNoLenexFileWithJudges) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "Die Datei ist keine Lenex-Datei: Sie enthält kein XML."},
        {"Meier;Anna;SV Nord;", "Die Datei ist keine Lenex-Datei: Sie enthält kein XML."},
        {"<?xml version=\"1.0\"?>\n<html><body/></html>",
         "Die Datei ist keine Lenex-Datei: Ihr XML beginnt nicht mit <LENEX>."},
        {"<LENEX>\n<MEETS>\n<MEET>\n</MEETS>\n</LENEX>",
         "Die Lenex-Datei ist beschädigt: ungültiges XML in Zeile 4."},
        {"<LENEX>\n<MEETS>\n<MEET name=\"abgebrochen",
         "Die Lenex-Datei ist unvollständig: Sie bricht in Zeile 3 ab."},
        {lenex("", "<CLUB name=\"A\"><ATHLETES/></CLUB>"),
         "Die Datei ist eine Lenex-Datei ohne Kampfrichter (keine OFFICIAL-Einträge)."},
    };
    for (const auto& [file, message] : cases) {
        EXPECT_EQ(refusalOf(JudgeFileKind::Lenex, file), message) << file;
    }
}

TEST(LxfArchive, UnpacksTheLenexFileAndRefusesWhatItMustNot) {
    const std::string lef = test::readBytes(Fixtures + "/meldung.lef");
    const std::string lxf = test::readBytes(Fixtures + "/meldung.lxf");
    // Unpacking must give the exact bytes of the plain fixture, not just equal rows.
    EXPECT_EQ(unpackLenexArchive(lxf), lef);
    // A renamed file is read as what it is.
    EXPECT_EQ(judgeFileKindOf("meldung.lef", lxf), JudgeFileKind::LenexArchive);
    EXPECT_EQ(judgeFileKindOf("meldung.lxf", lef), JudgeFileKind::Lenex);

    const std::pair<std::string, std::string> cases[] = {
        {"keine ZIP-Datei", "Die Datei ist keine Lenex-Datei: Sie ist kein ZIP-Archiv."},
        {lxf.substr(0, lxf.size() / 2),
         "Das ZIP-Archiv ist beschädigt: Die Lenex-Datei darin lässt sich nicht entpacken."},
        // Beside a text file it holds only the extra data of a Mac archiver, no .lef.
        {test::readBytes(Fixtures + "/ohne_lef.lxf"),
         "Das ZIP-Archiv enthält keine Lenex-Datei (.lef)."},
        // Its entry declares 200 MB; what it really holds is never unpacked.
        {test::readBytes(Fixtures + "/zu_gross.lxf"),
         "Die Lenex-Datei im ZIP-Archiv ist zu groß: Entpackt wäre sie größer als 100 MB."},
    };
    for (const auto& [file, message] : cases) {
        // Each case is read as an archive regardless of what its bytes are, so the first one is
        // refused for not being a ZIP.
        EXPECT_EQ(refusalOf(JudgeFileKind::LenexArchive, file), message);
    }
}

TEST(LxfArchive, AnEntryThatHoldsOtherThanItDeclaresIsDamaged) {
    std::string lxf = test::readBytes(Fixtures + "/meldung.lxf");
    // The deflated data of the only entry start after its 30-byte header and 11-byte name;
    // a changed byte there fails the check sum or the inflation.
    lxf[30 + 11 + 40] = static_cast<char>(lxf[30 + 11 + 40] ^ 0x55);
    EXPECT_EQ(refusalOf(JudgeFileKind::LenexArchive, lxf),
              "Das ZIP-Archiv ist beschädigt: Die Lenex-Datei darin lässt sich nicht entpacken.");
}

} // namespace
} // namespace jurix
