/*
 * Tests for the judge table editor and the whole-table cleaning passes. Each test builds an editor
 * through the helper below, which empties the table, fills family names and remembers row 1. It
 * then drives the editor through selection, clicks, keys or row buttons and reads back cells and
 * the view state. Row 0 is the header, and the data rows run from 1 to lastRow. The Nummer column
 * holds each row's number and is rewritten after every insert or delete.
 */
#include "TableTestSupport.h"

#include "table/TableCleaning.h"
#include "table/TableEditor.h"

#include <gtest/gtest.h>

namespace jurix {
namespace {

using Cells = std::vector<std::u16string>;

// An editor whose table holds rows with the given family names, row 1 current and remembered.
TableEditor editorWith(std::initializer_list<std::u16string> names) {
    TableEditor editor;
    // The predicate matches every row, yet the tests below still find the header at row 0, so only
    // data rows go.
    editor.table().deleteRowsIf([](const TableRow&) { return true; });
    for (const auto& name : names) {
        editor.table().appendNewRow();
        // lastRow is the row just appended, so each name lands in a fresh row that already carries
        // its defaults.
        editor.table().setCell(col::Familienname, editor.table().lastRow(), name);
    }
    // Column first, then row, as in selectCell. This gives every test the same remembered cell,
    // and so the same rememberedText and delete caption.
    editor.rememberCell(1, 1);
    return editor;
}

std::vector<std::u16string> column(const JudgeTable& table, int c) {
    std::vector<std::u16string> out;
    // Row 0 is skipped so the header never appears in the compared vectors.
    for (int r = 1; r <= table.lastRow(); ++r) {
        out.push_back(table.cell(c, r));
    }
    return out;
}

TEST(TableEditor, StartsWithOneFreshRow) {
    const TableEditor editor;
    const JudgeTable& table = editor.table();
    // The header plus one default data row.
    ASSERT_EQ(table.rowCount(), 2);
    EXPECT_EQ(table.row(0)[col::Familienname], u"Familienname");
    EXPECT_EQ(table.row(0)[col::MWD], u"MWD");
    EXPECT_EQ(table.cell(col::Nummer, 1), u"    1");
    // cellsOf starts at column 1, leaving out the number: five text fields, five flags set to
    // "nein", and MWD set to "M".
    EXPECT_EQ(test::cellsOf(table, 1),
              (Cells{u"", u"", u"", u"", u"", u"nein", u"nein", u"nein", u"nein", u"nein", u"M"}));
    EXPECT_EQ(editor.view().rememberedRow, 1);
    EXPECT_EQ(editor.view().rememberedColumn, 1);
    EXPECT_EQ(editor.view().insertCaption, u"neue Zeile\neinfügen");
    EXPECT_EQ(editor.view().deleteCaption, u"Zeile 1\nlöschen");
    // With only one data row, the delete button stays hidden.
    EXPECT_FALSE(editor.view().deleteVisible);
}

TEST(TableEditor, RowNumbers) {
    // Numbers are right-aligned to five characters; 123456 is longer and comes back whole, not
    // cut.
    EXPECT_EQ(rowNumberText(1), u"    1");
    EXPECT_EQ(rowNumberText(12), u"   12");
    EXPECT_EQ(rowNumberText(99999), u"99999");
    EXPECT_EQ(rowNumberText(123456), u"123456");
}

TEST(TableEditor, InsertsBelowTheRememberedRow) {
    TableEditor editor = editorWith({u"A", u"B", u"C"});
    // Selecting column 2, row 2 also remembers row 2, so the blank row goes in at 3 and C moves to
    // 4.
    editor.selectCell(2, 2);
    editor.insertRowBelowRemembered();
    EXPECT_EQ(column(editor.table(), col::Familienname), (Cells{u"A", u"B", u"", u"C"}));
    EXPECT_EQ(column(editor.table(), col::Nummer), (Cells{u"    1", u"    2", u"    3", u"    4"}));
    EXPECT_EQ(editor.table().cell(col::WKR, 3), u"nein");
    EXPECT_EQ(editor.view().currentRow, 2);
    EXPECT_EQ(editor.view().rememberedRow, 2);
    EXPECT_EQ(editor.view().deleteCaption, u"Zeile 2\nlöschen");
    EXPECT_TRUE(editor.view().deleteVisible);

    // With the last row remembered, the insert appends at row 5.
    editor.selectCell(1, 4);
    editor.insertRowBelowRemembered();
    EXPECT_EQ(column(editor.table(), col::Familienname), (Cells{u"A", u"B", u"", u"C", u""}));
    EXPECT_EQ(editor.table().cell(col::Nummer, 5), u"    5");
}

TEST(TableEditor, DeletesTheRememberedRowAndKeepsTheNumbers) {
    TableEditor editor = editorWith({u"A", u"B", u"C"});
    editor.selectCell(1, 2);
    // Row 2 (B) goes and C moves up into row 2, which stays remembered, so rememberedText now
    // reads C's family name.
    editor.deleteRememberedRow();
    EXPECT_EQ(column(editor.table(), col::Familienname), (Cells{u"A", u"C"}));
    EXPECT_EQ(column(editor.table(), col::Nummer), (Cells{u"    1", u"    2"}));
    EXPECT_EQ(editor.view().rememberedRow, 2);
    EXPECT_EQ(editor.view().rememberedText, u"C");

    // Deleting the last row: the remembered row follows to the new last row, and with one row
    // left the button disappears.
    editor.deleteRememberedRow();
    EXPECT_EQ(column(editor.table(), col::Familienname), (Cells{u"A"}));
    EXPECT_EQ(editor.view().rememberedRow, 1);
    EXPECT_EQ(editor.view().deleteCaption, u"Zeile 1\nlöschen");
    EXPECT_FALSE(editor.view().deleteVisible);
    EXPECT_EQ(editor.view().currentRow, 1);
    // Focus is only requested when no data row is left; see the all-blank test below.
    EXPECT_EQ(editor.takeFocusRequest(), FocusRequest::None);
}

TEST(TableEditor, LeavingACellCleansAndChecksIt) {
    struct Case {
        int column;
        std::u16string typed;
        std::u16string stored;
        bool accepted;
    };
    // As these cases show, flags become "ja" when the trimmed text starts with j in either case,
    // and otherwise "nein". MWD takes M, W or D from a word's first letter and empties the cell
    // when it refuses. VereinsId allows blank or an optional plus with digits up to 2147483647;
    // one more overflows and is refused with the text left as typed. The last case is 254 x plus a
    // two-unit emoji plus z, 257 units; the 255 limit counts characters, so the emoji stays whole
    // and z goes.
    const Case cases[] = {
        {col::WKR, u"Ja", u"ja", true},
        {col::ST, u"jein", u"ja", true},
        {col::AW, u"x", u"nein", true},
        {col::FW, u"  J ", u"ja", true},
        {col::MWD, u"w", u"W", true},
        {col::MWD, u"dame", u"D", true},
        {col::MWD, u"x", u"", false},
        {col::MWD, u"", u"", false},
        {col::VereinsId, u"0", u"0", true},
        {col::VereinsId, u" 17 ", u"17", true},
        {col::VereinsId, u"", u"", true},
        {col::VereinsId, u"+5", u"+5", true},
        {col::VereinsId, u"2147483647", u"2147483647", true},
        {col::VereinsId, u"2147483648", u"2147483648", false},
        {col::VereinsId, u"12a", u"12a", false},
        {col::VereinsId, u"-5", u"-5", false},
        {col::VereinsId, u"0x1F", u"0x1F", false},
        // Names keep every letter; only the 255 characters of a cell bound them.
        {col::Familienname, u"  Żółć\t", u"Żółć", true},
        {col::Vorname, u"Nguyễn Thị", u"Nguyễn Thị", true},
        {col::Verein, std::u16string(300, u'v'), std::u16string(255, u'v'), true},
        {col::Verein, std::u16string(256, u'Ł'), std::u16string(255, u'Ł'), true},
        {col::LizenzNr, std::u16string(254, u'x') + u"\U0001F600z",
         std::u16string(254, u'x') + u"\U0001F600", true},
    };
    for (const Case& c : cases) {
        TableEditor editor = editorWith({u"A", u"B"});
        // Selecting first makes this the cell being left; setCell stands for typing without
        // moving.
        editor.selectCell(c.column, 1);
        editor.table().setCell(c.column, 1, c.typed);
        // Leaving the cell is what runs the cleaning and the check.
        const bool moved = editor.selectCell(col::Familienname, 2);
        EXPECT_EQ(moved, c.accepted) << c.column;
        EXPECT_EQ(editor.table().cell(c.column, 1), c.stored) << c.column;
        // The target becomes the remembered cell even when the move is refused.
        EXPECT_EQ(editor.view().rememberedRow, 2);
        EXPECT_EQ(editor.view().deleteCaption, u"Zeile 2\nlöschen");
        // A refused move keeps the current cell on the bad value.
        EXPECT_EQ(editor.view().currentRow, c.accepted ? 2 : 1);
        EXPECT_EQ(editor.view().currentColumn, c.accepted ? col::Familienname : c.column);
    }
}

TEST(TableEditor, RefereeQualifiesForTheThreeDutiesBelow) {
    TableEditor editor = editorWith({u"A"});
    // SCH is set to "ja" while its cell is current, so moving to FW runs the rule for SCH.
    editor.selectCell(col::SCH, 1);
    editor.table().setCell(col::SCH, 1, u"ja");
    editor.selectCell(col::FW, 1);
    // cellsOf leaves out column 0, hence the index minus one.
    EXPECT_EQ(test::cellsOf(editor.table(), 1)[col::WKR - 1], u"ja");
    EXPECT_EQ(editor.table().cell(col::ST, 1), u"ja");
    EXPECT_EQ(editor.table().cell(col::AW, 1), u"ja");
    EXPECT_EQ(editor.table().cell(col::FW, 1), u"nein");

    TableEditor other = editorWith({u"A"});
    // WKR starts as "nein" and SCH stays "nein", so the rule must not set WKR.
    other.table().setCell(col::WKR, 1, u"nein");
    other.selectCell(col::SCH, 1);
    other.table().setCell(col::SCH, 1, u"nein");
    other.selectCell(col::FW, 1);
    EXPECT_EQ(other.table().cell(col::WKR, 1), u"nein");
}

TEST(TableEditor, RightClickToggles) {
    TableEditor editor = editorWith({u"A"});
    // Each click is a right press on row 1; the lambda returns the cell's new text.
    const auto click = [&](int c) {
        editor.mouseDown(MouseButton::Right, c, 1);
        return editor.table().cell(c, 1);
    };
    EXPECT_EQ(click(col::ST), u"ja");
    EXPECT_EQ(click(col::ST), u"nein");
    editor.table().setCell(col::AW, 1, u"Ja");
    // Only an exact "ja" turns to "nein", so "Ja" becomes "ja".
    EXPECT_EQ(click(col::AW), u"ja");
    // MWD cycles M to W to D and back to M.
    EXPECT_EQ(click(col::MWD), u"W");
    EXPECT_EQ(click(col::MWD), u"D");
    EXPECT_EQ(click(col::MWD), u"M");
    editor.table().setCell(col::MWD, 1, u"m");
    // A value outside the cycle, such as lowercase m, becomes M rather than moving on.
    EXPECT_EQ(click(col::MWD), u"M");

    // Not a toggle: other buttons, other columns, the header; the "SCH" rule does not run.
    editor.table().setCell(col::Verein, 1, u"SV");
    editor.mouseDown(MouseButton::Right, col::Verein, 1);
    editor.mouseDown(MouseButton::Left, col::WKR, 1);
    // Row 0 is the header, and coordinates of -1 lie outside the table; neither changes anything.
    editor.mouseDown(MouseButton::Right, col::WKR, 0);
    editor.mouseDown(MouseButton::Right, -1, -1);
    // Toggling SCH by click sets only SCH; WKR and ST stay "nein" in the row below.
    EXPECT_EQ(click(col::SCH), u"ja");
    EXPECT_EQ(test::cellsOf(editor.table(), 1),
              (Cells{u"A", u"", u"SV", u"", u"", u"nein", u"nein", u"ja", u"ja", u"nein", u"M"}));
    EXPECT_EQ(editor.table().row(0)[col::WKR], u"WKR");
    // The remembered cell stays.
    EXPECT_EQ(editor.view().rememberedColumn, 1);
}

TEST(TableEditor, EscBringsBackTheTextTheCellHadWhenSelected) {
    TableEditor editor = editorWith({u"Meier"});
    editor.table().setCell(col::Familienname, 1, u"Mxyz");
    // A key other than Esc leaves the edited text alone.
    editor.keyDown(13);
    EXPECT_EQ(editor.table().cell(col::Familienname, 1), u"Mxyz");
    // Esc restores the rememberedText that editorWith took when it remembered row 1.
    editor.keyDown(TableEditor::EscKey);
    EXPECT_EQ(editor.table().cell(col::Familienname, 1), u"Meier");
}

TEST(TableCleaning, TrimsAndRemovesBlankRows) {
    // Row 3 holds only a WKR flag and row 5 nothing, so both count as blank once trimmed; row 2
    // keeps its club.
    TableEditor editor = editorWith({u" A ", u"", u"  ", u"B", u""});
    editor.table().setCell(col::Verein, 2, u"\tSV\r\n");
    editor.table().setCell(col::WKR, 3, u"ja"); // qualifications do not count
    // This remembers row 5, which the removal drops, so the view falls back to row 1 with column 3
    // kept.
    editor.selectCell(3, 5);
    cleanAllCells(editor.table());
    // Cleaning leaves the header text untouched.
    EXPECT_EQ(editor.table().row(0)[col::Familienname], u"Familienname");
    removeBlankRows(editor);
    EXPECT_EQ(column(editor.table(), col::Familienname), (Cells{u"A", u"", u"B"}));
    EXPECT_EQ(column(editor.table(), col::Verein), (Cells{u"", u"SV", u""}));
    EXPECT_EQ(column(editor.table(), col::Nummer), (Cells{u"    1", u"    2", u"    3"}));
    EXPECT_EQ(editor.view().currentRow, 1);
    EXPECT_EQ(editor.view().currentColumn, 3);
    EXPECT_EQ(editor.view().rememberedRow, 1);
    EXPECT_EQ(editor.view().deleteCaption, u"Zeile 1\nlöschen");
    EXPECT_TRUE(editor.view().deleteVisible);
}

// What the list's file and a label's code cannot carry within a cell.
TEST(TableCleaning, SeparatorsLineBreaksAndMarksAtTheStartGo) {
    // A semicolon becomes a comma, a run of line breaks becomes one space, and leading byte-order
    // marks are trimmed along with whitespace.
    const std::vector<std::pair<std::u16string, std::u16string>> cases = {
        {u"SV Blau;Weiß", u"SV Blau,Weiß"},
        {u"Brand\nstätter", u"Brand stätter"},
        {u"Brand\r\nstätter", u"Brand stätter"},
        {u"Brand\n\n\rstätter", u"Brand stätter"},
        {u" \uFEFF\uFEFF Müller\n", u"Müller"},
        // Elsewhere a mark stays, as does any other control character within the cell.
        {u"Mül\uFEFFler", u"Mül\uFEFFler"},
        {u"K\tR\x01X", u"K\tR\x01X"},
    };
    for (const auto& [typed, cleaned] : cases) {
        JudgeTable table = test::tableOf({{u"A", u"B", typed}});
        cleanAllCells(table);
        EXPECT_EQ(table.cell(col::Verein, 1), cleaned);
    }
}

TEST(TableCleaning, AllBlankLeavesNoDataRowAndInsertingStartsAgain) {
    // Both rows are blank, so nothing but the header survives.
    TableEditor editor = editorWith({u"", u" "});
    cleanAllCells(editor.table());
    removeBlankRows(editor);
    EXPECT_EQ(editor.table().rowCount(), 1);
    EXPECT_EQ(editor.table().row(0)[col::Vorname], u"Vorname");
    // With no data row left, the remembered row drops to the header, and focus moves to the end
    // button.
    EXPECT_EQ(editor.view().rememberedRow, 0);
    EXPECT_EQ(editor.takeFocusRequest(), FocusRequest::EndButton);
    EXPECT_FALSE(editor.view().deleteVisible);

    // Inserting below row 0 builds row 1 again with its number and defaults.
    editor.insertRowBelowRemembered();
    ASSERT_EQ(editor.table().rowCount(), 2);
    EXPECT_EQ(editor.table().cell(col::Nummer, 1), u"    1");
    EXPECT_EQ(editor.table().cell(col::MWD, 1), u"M");
    EXPECT_EQ(editor.view().currentRow, 1);
}

} // namespace
} // namespace jurix
