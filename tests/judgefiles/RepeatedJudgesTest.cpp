#include "TableTestSupport.h"
#include "TempFolder.h"

#include "judgefiles/JudgeEntryRows.h"
#include "judgefiles/JudgeFile.h"
#include "judgefiles/RepeatedJudges.h"
#include "platform/LocalTextFiles.h"

#include <gtest/gtest.h>

namespace jurix {
namespace {

TEST(RepeatedJudges, TheSameJudgeAsAnEarlierRow) {
    const JudgeTable table = test::tableOf({
        {u"Meier", u"Anna", u"SV Nord", u"1", u"L-1"},
        {u"Adam", u"Ida", u"", u"", u""},
        {},
        // New rows from here on.
        // A licence number names a judge within his club, as at the check-in.
        {u"Meier", u"Anna", u"TSV Süd", u"9", u"L-1"},   // another club: someone else
        {u" Meier", u"Anna ", u"SV Nord", u"1", u"L-1"}, // blanks at the ends do not count
        {u"Meier", u"Anna", u"SV Nord", u"1", u"L-2"},   // another licence: someone else
        {u"meier", u"Anna", u"SV Nord", u"1", u"l-1"},   // nor does letter case
        {u"Adam", u"Ida"},
        {}, // a blank row names nobody
        {u"Neu", u"Nina", u"", u"", u"L-9"},
        {u"Neu", u"Nina", u"", u"", u"L-9"}, // twice in the new rows only
    });
    EXPECT_EQ(repeatedJudges(table, 4), (std::vector<int>{5, 7, 8}));
    EXPECT_EQ(repeatedJudges(table, 1), (std::vector<int>{}));
}

// Some producers write a trainee's "(Ausbildung)" after the family name, so the same person
// comes twice; such rows are named, also among the new rows, and both stay.
TEST(RepeatedJudges, NamesThatDifferOnlyInParentheses) {
    const JudgeTable table = test::tableOf({
        {u"Güßmann", u"Petra", u"SV Nord"},
        // New rows from here on.
        {u"Güßmann (Ausbildung)", u"Petra", u"SV Nord"},
        {u"Kurz", u"Bo (Schwimmwart)", u"TSV Süd"},
        {u"Kurz", u"Bo", u"SC Ost"},
        {u"Kurz ", u"Bo (Schwimmwart)"}, // the same name again, without a licence: no
        {u"Lang  (Gast)", u"Cem"},
        {u"Lang", u"Cem"},
        {u"Lang", u"Cemal"},
    });
    EXPECT_EQ(repeatedJudges(table, 2), (std::vector<int>{2, 4, 7}));
}

TEST(RepeatedJudges, AnImportOfTheSameFileNamesEveryRowAndAppendsThemAllTheSame) {
    test::TempFolder folder;
    const std::string path = folder.file("in.csv");
    test::writeBytes(path, "Meier;Anna;SV Nord;1;L-1;\r\nAdam;Ida;;;;\r\n");
    TableEditor editor;
    LocalTextFiles files;
    EXPECT_TRUE(appendJudges(editor, readJudgeFile(files, path)).empty());
    const ImportReport second = appendJudges(editor, readJudgeFile(files, path));
    EXPECT_EQ(second.repeatedRows, (std::vector<int>{3, 4}));
    EXPECT_EQ(editor.table().dataRowCount(), 4);
    EXPECT_EQ(importWarning(second), u"Diese Kampfrichter stehen schon in der Liste: Zeile 3, 4");

    // A federation's file read twice says the same; its judges often have no licence number.
    const std::vector<JudgeEntry> federation = {
        {u"Acar", u"Deniz", u"SC Lindenau", u"", u"", u"", qualification::WKR},
        {u"Meier", u"Anna", u"SV Nord", u"1", u"L-1", u"W", qualification::ST}};
    EXPECT_EQ(appendJudges(editor, contentOfJudges(federation)).repeatedRows,
              (std::vector<int>{6}));
    EXPECT_EQ(appendJudges(editor, contentOfJudges(federation)).repeatedRows,
              (std::vector<int>{7, 8}));

    ImportReport both;
    both.cutRows = {5};
    both.repeatedRows = {3};
    EXPECT_EQ(importWarning(both),
              u"Beim Einlesen wurden Daten verändert:\n"
              u"Zu lange Zeilen wurden nach 255 Zeichen abgeschnitten: Zeile 5\n\n"
              u"Diese Kampfrichter stehen schon in der Liste: Zeile 3");
}

} // namespace
} // namespace jurix
