/*
 * Tests that a TableChangeRecorder, taken before an edit and finished after it, captures a
 * TableChange that undoChange and redoChange can apply in turn. Shown snapshots every row from row
 * 0 on, together with the view's remembered and current cells, captions and delete button. The
 * first test compares those snapshots across twelve kinds of edit. The other tests check that a
 * change keeps only the rows that differ, that an edit which changes nothing yields no change, and
 * that mergeChanges joins a cell's typing with the cleaning done when the cell is left.
 */
#include "TableTestSupport.h"
#include "TempFolder.h"

#include "judgefiles/CsvExport.h"
#include "judgefiles/JudgeFile.h"
#include "platform/LocalTextFiles.h"
#include "table/RowSort.h"
#include "table/TableChange.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

namespace jurix {
namespace {

// What undo and redo must bring back: every row with its number, and what the window shows
// around the table.
struct Shown {
    std::vector<TableRow> rows;
    // Copied from the view at construction, so later edits to the editor leave the snapshot as it
    // was.
    int rememberedRow, rememberedColumn, currentRow, currentColumn;
    std::u16string rememberedText, insertCaption, deleteCaption;
    bool deleteVisible;

    explicit Shown(const TableEditor& editor)
        : rememberedRow(editor.view().rememberedRow),
          rememberedColumn(editor.view().rememberedColumn), currentRow(editor.view().currentRow),
          currentColumn(editor.view().currentColumn), rememberedText(editor.view().rememberedText),
          insertCaption(editor.view().insertCaption), deleteCaption(editor.view().deleteCaption),
          deleteVisible(editor.view().deleteVisible) {
        for (int r = 0; r <= editor.table().lastRow(); ++r) {
            rows.push_back(editor.table().row(r));
        }
    }
    // Every field to be compared must be listed here; a field left out is ignored by operator==.
    auto tied() const {
        return std::tie(rows, rememberedRow, rememberedColumn, currentRow, currentColumn,
                        rememberedText, insertCaption, deleteCaption, deleteVisible);
    }
    bool operator==(const Shown& other) const { return tied() == other.tied(); }
};

// Three judges, the second with blanks around its name, and a blank row; row 2, column 2 is
// remembered and current.
TableEditor sample() {
    TableEditor editor;
    editor.table() = test::tableOf({
        {u"Meier", u"Anna", u"SV Nord", u"1", u"L-1"},
        {u" Zander ", u"Paul", u"SV Ost", u"2", u"L-2", u"ja"},
        {},
        {u"Adam", u"Ida", u"SV Nord", u"1", u"L-3", u"nein", u"nein", u"nein", u"nein", u"ja",
         u"W"},
    });
    editor.view().currentColumn = 2;
    editor.view().currentRow = 2;
    // rememberCell and selectCell take the column first, then the row.
    editor.rememberCell(2, 2);
    return editor;
}

TEST(TableChange, EveryKindOfChangeIsUndoneAndRedoneWithWhatTheWindowShowed) {
    test::TempFolder folder;
    const std::string csv = folder.file("in.csv");
    // Two lines to import: a new judge and one matching the first sample row.
    test::writeBytes(csv, "Neu;Nina;SV West;3;L-4;ja;;;;;D;\r\nMeier;Anna;SV Nord;1;L-1;\r\n");
    LocalTextFiles files;

    // How much each case records: the whole table, or only the view's remembered or current row.
    enum class Recorded { WholeTable, RemembersRow, CurrentRow };
    const struct {
        const char* name;
        Recorded recorded;
        std::function<void(TableEditor&)> prepare;
        std::function<void(TableEditor&)> change;
    } cases[] = {
        {"typed text", Recorded::CurrentRow, [](TableEditor&) {},
         [](TableEditor& e) {
             e.table().setCell(2, 2, u"Paula");
         }},
        {"leaving SCH after typing ja", Recorded::CurrentRow,
         [](TableEditor& e) {
             e.view().currentColumn = 9;
             e.table().setCell(9, 2, u"Ja");
         },
         [](TableEditor& e) {
             // The prepare step typed the text unrecorded. Only leaving column 9 for 10 is
             // recorded, so the change is the cleaning done on leaving.
             e.selectCell(10, 2);
         }},
        {"leaving a refused club number", Recorded::CurrentRow,
         [](TableEditor& e) {
             e.view().currentColumn = 4;
             e.table().setCell(4, 2, u" 12a");
         },
         [](TableEditor& e) {
             // The move is refused, yet the row must still differ afterwards, as the assertion
             // further down requires.
             EXPECT_FALSE(e.selectCell(5, 3));
         }},
        {"Esc", Recorded::RemembersRow, [](TableEditor& e) { e.table().setCell(2, 2, u"Pauline"); },
         [](TableEditor& e) {
             // This case is recorded through the remembered row rather than the current one.
             e.keyDown(TableEditor::EscKey);
         }},
        {"right click on MWD", Recorded::CurrentRow, [](TableEditor&) {},
         [](TableEditor& e) {
             e.mouseDown(MouseButton::Right, 11, 2);
         }},
        {"right click on SCH", Recorded::CurrentRow, [](TableEditor&) {},
         [](TableEditor& e) {
             e.mouseDown(MouseButton::Right, 9, 2);
         }},
        {"inserting a row", Recorded::WholeTable, [](TableEditor&) {},
         [](TableEditor& e) {
             e.insertRowBelowRemembered();
         }},
        {"deleting a row", Recorded::WholeTable, [](TableEditor& e) { e.rememberCell(3, 1); },
         [](TableEditor& e) {
             // Row 1 is remembered in column 3 and then deleted.
             e.deleteRememberedRow();
         }},
        {"deleting the last row", Recorded::WholeTable,
         [](TableEditor& e) { e.rememberCell(1, 4); },
         [](TableEditor& e) {
             e.deleteRememberedRow();
         }},
        {"an import", Recorded::WholeTable, [](TableEditor&) {},
         [&](TableEditor& e) {
             appendJudges(e, readJudgeFile(files, csv));
         }},
        {"the sort", Recorded::WholeTable, [](TableEditor&) {},
         [](TableEditor& e) {
             sortRows(e.table());
         }},
        {"the cleaning before an export", Recorded::WholeTable, [](TableEditor&) {},
         [&](TableEditor& e) {
             writeCsvFile(e, files, folder.file("out.csv"));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TableEditor editor = sample();
        c.prepare(editor);
        const Shown before(editor);
        const TableChangeRecorder recorder =
            c.recorded == Recorded::WholeTable ? TableChangeRecorder::wholeTable(editor)
            : c.recorded == Recorded::CurrentRow
                ? TableChangeRecorder::oneRow(editor, editor.view().currentRow)
                : TableChangeRecorder::oneRow(editor, editor.view().rememberedRow);
        c.change(editor);
        editor.takeFocusRequest();
        const Shown after(editor);
        const std::optional<TableChange> change = recorder.finish(editor);
        ASSERT_TRUE(change.has_value());
        // Guards against a case that changes no row, which would let the undo and redo checks pass
        // trivially.
        ASSERT_FALSE(before.rows == after.rows);

        // Two rounds show that a change can be undone and redone again from the state the previous
        // round left.
        for (int round = 0; round < 2; ++round) {
            undoChange(editor, *change);
            EXPECT_TRUE(Shown(editor) == before) << "undo, round " << round;
            redoChange(editor, *change);
            EXPECT_TRUE(Shown(editor) == after) << "redo, round " << round;
        }
    }
}

TEST(TableChange, KeepsOnlyTheRowsThatChanged) {
    TableEditor editor;
    editor.table() = JudgeTable();
    // The table is emptied first, so after the loop row r holds "Name " plus rowNumberText(r).
    editor.table().deleteRowsIf([](const TableRow&) { return true; });
    for (int r = 1; r <= 1000; ++r) {
        editor.table().appendNewRow();
        // rowNumberText pads to five characters: 501 gives "  501", so row 501 reads "Name   501".
        editor.table().setCell(col::Familienname, r, u"Name " + rowNumberText(r));
    }
    editor.rememberCell(1, 500);
    const auto inserting = TableChangeRecorder::wholeTable(editor);
    editor.insertRowBelowRemembered();
    const std::optional<TableChange> inserted = inserting.finish(editor);
    ASSERT_TRUE(inserted.has_value());
    // Only the inserted row is kept, not the 500 rows below it that moved down and were
    // renumbered. Undoing still restores their numbers, as row 1000 shows.
    EXPECT_EQ(inserted->firstRow, 501);
    EXPECT_EQ(inserted->rowsBefore.size(), 0u);
    ASSERT_EQ(inserted->rowsAfter.size(), 1u);
    EXPECT_EQ(inserted->rowsAfter[0], newRow(501));

    undoChange(editor, *inserted);
    ASSERT_EQ(editor.table().dataRowCount(), 1000);
    EXPECT_EQ(editor.table().cell(col::Familienname, 501), u"Name   501");
    EXPECT_EQ(editor.table().cell(col::Nummer, 1000), u" 1000");

    // Nothing that changes nothing becomes a change.
    const auto sorting = TableChangeRecorder::wholeTable(editor);
    // The padded numbers already sort in row order under one blank club, so sorting moves nothing.
    sortRows(editor.table());
    EXPECT_FALSE(sorting.finish(editor).has_value());
    const auto typing = TableChangeRecorder::oneRow(editor, 7);
    // The given name of row 7 was already empty.
    editor.table().setCell(col::Vorname, 7, u"");
    EXPECT_FALSE(typing.finish(editor).has_value());
}

TEST(TableChange, TheCleaningOfACellJoinsTheTypingBeforeIt) {
    TableEditor editor = sample();
    // Types into the cell of row 2 and leaves it to the right: two changes.
    const auto typeAndLeave = [&](int column, std::u16string text) {
        editor.view().currentColumn = column;
        editor.rememberCell(column, 2);
        const auto typing = TableChangeRecorder::oneRow(editor, 2);
        editor.table().setCell(column, 2, std::move(text));
        TableChange typed = *typing.finish(editor);
        const auto leaving = TableChangeRecorder::oneRow(editor, 2);
        editor.selectCell(column + 1, 2);
        return std::pair(typed, *leaving.finish(editor));
    };

    const TableRow original = editor.table().row(2);
    auto [typed, left] = typeAndLeave(col::ST, u"Jein");
    // Not when they changed different rows.
    TableChange elsewhere = typed;
    // Changes with different first rows are not merged.
    elsewhere.firstRow = 1;
    EXPECT_FALSE(mergeChanges(elsewhere, left));

    ASSERT_TRUE(mergeChanges(typed, left));
    EXPECT_FALSE(changesNothing(typed));
    undoChange(editor, typed);
    EXPECT_EQ(editor.table().row(2), original);
    EXPECT_EQ(editor.view().rememberedColumn, col::ST);
    redoChange(editor, typed);
    // Redo brings back the cleaned "ja", and the remembered column has moved on to AW, so the
    // merged change holds the cell's final state.
    EXPECT_EQ(editor.table().cell(col::ST, 2), u"ja");
    EXPECT_EQ(editor.view().rememberedColumn, col::AW);

    // "ja " typed over "ja" is "ja" again once the cell is left.
    auto [retyped, cleaned] = typeAndLeave(col::WKR, u"ja ");
    ASSERT_TRUE(mergeChanges(retyped, cleaned));
    EXPECT_TRUE(changesNothing(retyped));
}

} // namespace
} // namespace jurix
