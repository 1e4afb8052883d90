/*
 * Tests position templates. Each template row has a name, a fixed count, a count per lane, a
 * qualification and a Lenex role. sessionPositions expands a template for a number of lanes into
 * the ordered positions of a session. writeTemplate and readTemplate keep it as a
 * semicolon-separated file beside the list, and readTemplate refuses a bad file with a message
 * naming its line. templateOfCells applies the same rules to the cells of the window's table and
 * returns the rows, or a problem text.
 */
#include "dutyplan/PositionTemplate.h"
#include "dutyplan/DutyPlanRefused.h"
#include "dutyplan/SessionPositions.h"

#include "platform/LocalTextFiles.h"
#include "shared/Utf8.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

namespace jurix {
namespace {

std::vector<std::string> labelsOf(const std::vector<PlanPosition>& positions) {
    std::vector<std::string> labels;
    for (const PlanPosition& position : positions) {
        labels.push_back(toUtf8(position.label));
    }
    return labels;
}

// Row after row, within a row first the fixed count, then lane by lane: the priority order.
TEST(PositionTemplate, TheDefaultOnFourLanes) {
    // Seventeen positions on four lanes. The two per-lane rows add one position per lane each, so
    // ten lanes give 17 + 2 × 6 = 29.
    EXPECT_EQ(labelsOf(sessionPositions(defaultTemplate(), 4)),
              (std::vector<std::string>{
                  "Schiedsrichter", "Starter", "Schwimmrichter 1", "Schwimmrichter 2",
                  "Wenderichterobmann", "Wenderichter Bahn 1", "Wenderichter Bahn 2",
                  "Wenderichter Bahn 3", "Wenderichter Bahn 4", "Zielrichterobmann",
                  "Zeitnehmerobmann", "Zeitnehmer Bahn 1", "Zeitnehmer Bahn 2", "Zeitnehmer Bahn 3",
                  "Zeitnehmer Bahn 4", "Auswerter", "Sprecher"}));
    EXPECT_EQ(sessionPositions(defaultTemplate(), 10).size(), 29u);
}

TEST(PositionTemplate, ARowWithAFixedCountAndOnePerLane) {
    // Two fixed positions plus two per lane: 2 + 2 × 4 = 10. The two timekeepers of one lane share
    // the same label.
    const PositionTemplate mixed = {{u"Zeitnehmer", 2, 2, Qualification::WKR, u"TIK"}};
    const std::vector<PlanPosition> positions = sessionPositions(mixed, 4);
    EXPECT_EQ(labelsOf(positions),
              (std::vector<std::string>{
                  "Zeitnehmer 1", "Zeitnehmer 2", "Zeitnehmer Bahn 1", "Zeitnehmer Bahn 1",
                  "Zeitnehmer Bahn 2", "Zeitnehmer Bahn 2", "Zeitnehmer Bahn 3",
                  "Zeitnehmer Bahn 3", "Zeitnehmer Bahn 4", "Zeitnehmer Bahn 4"}));
    // The lane is the number of a per-lane position.
    EXPECT_EQ(positions[9].number, 4);
    EXPECT_TRUE(positions[9].perLane);
    EXPECT_FALSE(positions[1].perLane);
}

class TemplateFile : public testing::Test {
protected:
    // The template file is derived from the list's path. The messages show its name as
    // "liste.csv.einsatzplan-vorlage.csv".
    std::string path() const { return templatePathFor(m_folder.file("liste.csv")); }

    // The refusal of a file of these bytes; empty when it is taken.
    std::string refusal(const std::string& bytes) {
        test::writeBytes(path(), bytes);
        try {
            readTemplate(m_files, path());
        } catch (const DutyPlanRefused& refused) {
            return refused.what();
        }
        return {};
    }

    test::TempFolder m_folder;
    LocalTextFiles m_files;
};

TEST_F(TemplateFile, IsWrittenWithItsHeaderAndReadBack) {
    // A missing template file reads as nullopt, not as a refusal.
    EXPECT_EQ(readTemplate(m_files, path()), std::nullopt);
    PositionTemplate positions = defaultTemplate();
    // Cells a spreadsheet would take for a formula or that hold the separator.
    positions.push_back({u"=Reserve; 1", 0, 0, Qualification::FW, u"OTH"});
    writeTemplate(m_files, path(), positions);
    const std::string bytes = test::readBytes(path());
    // The header and CRLF line ends come first, then the rows in order.
    EXPECT_TRUE(bytes.starts_with("Position;Anzahl;je Bahn;Qualifikation;Lenex-Rolle\r\n"
                                  "Schiedsrichter;1;0;SCH;REF\r\n"))
        << bytes;
    // An empty qualification is written as an empty field. The formula cell gets a leading
    // apostrophe and, because it holds the separator, quotes.
    EXPECT_NE(bytes.find("\r\nSprecher;1;0;;ANN\r\n\"'=Reserve; 1\";0;0;FW;OTH\r\n"),
              std::string::npos)
        << bytes;
    // The apostrophe is dropped again on reading, so the template comes back equal.
    EXPECT_EQ(readTemplate(m_files, path()), positions);
}

TEST_F(TemplateFile, TakesWhatAPersonTypesInASpreadsheet) {
    const std::string header = "Position;Anzahl;je Bahn;Qualifikation;Lenex-Rolle\r\n";
    // A byte order mark, blank lines, spaces around fields and lower-case codes are all accepted.
    // The qualification and role are stored in capitals.
    EXPECT_EQ(refusal("\xEF\xBB\xBF" + header + "\r\n Starter ; 1 ;0; st ;sta\r\n\r\n"), "");
    EXPECT_EQ(readTemplate(m_files, path()),
              (PositionTemplate{{u"Starter", 1, 0, Qualification::ST, u"STA"}}));
}

TEST_F(TemplateFile, RefusesABadFileNamingItsLine) {
    // These cases end lines with LF alone, which is read the same way.
    const std::string header = "Position;Anzahl;je Bahn;Qualifikation;Lenex-Rolle\n";
    const std::string start = "Die Vorlage \"liste.csv.einsatzplan-vorlage.csv\"";
    const std::pair<std::string, std::string> cases[] = {
        {"Position;Anzahl\n", start +
                                  " ist keine Vorlage des Einsatzplans: Ihre erste Zeile ist nicht "
                                  "\"Position;Anzahl;je Bahn;Qualifikation;Lenex-Rolle\"."},
        {header, start + " nennt keine Position."},
        {header + "Starter;1;0;XY;STA\n",
         start + ", Zeile 2: Die Qualifikation \"XY\" ist unbekannt; erlaubt sind WKR, ST, AW, "
                 "SCH, FW oder nichts."},
        {header + "Starter;1;0;ST;STA\n\nStarter 2;1;0;ST;BOSS\n",
         start + ", Zeile 4: Die Lenex-Rolle \"BOSS\" ist unbekannt; erlaubt sind OTH, MDR, TDG, "
                 "REF, STA, ANN, JOS, CTIK, TIK, CFIN, FIN, CIOT, IOT, FSR, COC, CREC, REC, CRS, "
                 "CR und MED."},
        {header + "Starter;eins;0;ST;STA\n",
         start + ", Zeile 2: \"Anzahl\" ist keine ganze Zahl von 0 bis 99: \"eins\"."},
        {header + "Starter;100;0;ST;STA\n",
         start + ", Zeile 2: \"Anzahl\" ist keine ganze Zahl von 0 bis 99: \"100\"."},
        {header + "Zeitnehmer;0;-1;WKR;TIK\n",
         start + ", Zeile 2: \"je Bahn\" ist keine ganze Zahl von 0 bis 9: \"-1\"."},
        {header + "Starter;1;0;ST\n",
         start + ", Zeile 2: Eine Zeile der Vorlage hat fünf Felder (Position;Anzahl;je Bahn;"
                 "Qualifikation;Lenex-Rolle), diese hat 4."},
        {header + ";1;0;ST;STA\n", start + ", Zeile 2: Die Position hat keinen Namen."},
        {header + "Starter;1;0;ST;STA\nStarter;1;0;ST;STA\n",
         start + ", Zeile 3: Die Position \"Starter\" steht schon weiter oben."},
        {header + "Starter;1;0;ST;STA\n\"Sprecher;1;0;;ANN\n",
         start + ", Zeile 3: Die Zeile lässt sich nicht lesen: Ein Anführungszeichen oder ein "
                 "\"\\\" steht falsch."},
    };
    for (const auto& [bytes, expected] : cases) {
        EXPECT_EQ(refusal(bytes), expected) << bytes;
    }
}

// The window's table: the same rules, the row named by its number in the table.
TEST(PositionTemplate, EditedCellsFollowTheFileRules) {
    const std::vector<std::vector<std::u16string>> good = {{u"Starter", u"1", u"0", u"ST", u"STA"},
                                                           {u"Sprecher", u"1", u"0", u"", u"ANN"}};
    // Each inner vector is one table row, with cells in the file's field order.
    const TemplateReading read = templateOfCells(good);
    EXPECT_EQ(read.problem, u"");
    EXPECT_EQ(read.rows.size(), 2u);

    std::vector<std::vector<std::u16string>> bad = good;
    bad[1][3] = u"Mikrofon";
    // The row number counts table rows from 1, without a header.
    EXPECT_EQ(toUtf8(templateOfCells(bad).problem),
              "Vorlage, Zeile 2: Die Qualifikation \"Mikrofon\" ist unbekannt; erlaubt sind WKR, "
              "ST, AW, SCH, FW oder nichts.");
    // An empty table is refused like a file without positions.
    EXPECT_EQ(toUtf8(templateOfCells({}).problem), "Die Vorlage nennt keine Position.");
}

} // namespace
} // namespace jurix
