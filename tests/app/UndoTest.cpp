#include "AppTestSupport.h"

#include <QUndoStack>

namespace jurix::test {
namespace {

// The undo steps of every kind of change are checked on the table's own model; here the
// keys, the grid and the buttons around it.
TEST_F(MainWindowTest, CtrlZAndCtrlYTakeBackAndRedoTheUsersChanges) {
    TQRDruck& window = open();
    writeFile(path("judges.csv"), Judges);
    m_dialogs.openAnswers = {path("judges.csv")};
    click("SchalterDatei");
    ASSERT_EQ(grid().model()->rowCount(), 5);
    const TableRow imported = window.tabelle().table().row(2);

    // "ja" typed into "SCH" and the three duties the rule adds are one step.
    clickCell(9, 2);
    type("ja");
    press(Qt::Key_Tab);
    ASSERT_EQ(cell(6, 2), u"ja");
    ASSERT_EQ(cell(7, 2), u"ja");
    ASSERT_EQ(cell(9, 2), u"ja");
    undo();
    EXPECT_EQ(window.tabelle().table().row(2), imported);
    EXPECT_EQ(grid().model()->index(1, 8).data().toString(), "nein");
    EXPECT_EQ(grid().Col(), 9);
    EXPECT_EQ(grid().Row(), 2);
    redo();
    EXPECT_EQ(cell(9, 2), u"ja");
    EXPECT_EQ(cell(6, 2), u"ja");
    EXPECT_EQ(grid().Col(), 10);

    // A deleted row comes back with the delete button as it was.
    auto* remove = child<QPushButton>("ZeileLoeschen");
    clickCell(1, 3);
    const std::u16string third = cell(1, 3);
    click("ZeileLoeschen");
    ASSERT_EQ(grid().model()->rowCount(), 4);
    undo();
    ASSERT_EQ(grid().model()->rowCount(), 5);
    EXPECT_EQ(cell(1, 3), third);
    EXPECT_EQ(grid().model()->headerData(4, Qt::Vertical).toString(), "    5");
    EXPECT_EQ(remove->text(), QString::fromUtf8("Zeile 3\nlöschen"));
    EXPECT_TRUE(remove->isVisible());
    EXPECT_EQ(window.tabelle().view().rememberedRow, 3);
    // Ctrl+Shift+Z redoes as well.
    press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(grid().model()->rowCount(), 4);

    // Typing in an open cell editor is the editor's own to undo.
    const int steps = window.verlauf().index();
    clickCell(2, 1);
    type("Xaver");
    undo();
    EXPECT_EQ(window.verlauf().index(), steps);
    press(Qt::Key_Escape);

    // Back to the start: the import was one step, and the fresh row is there again.
    while (window.verlauf().canUndo()) {
        undo();
    }
    ASSERT_EQ(grid().model()->rowCount(), 1);
    EXPECT_EQ(cell(1, 1), u"");
    EXPECT_FALSE(remove->isVisible());
    EXPECT_EQ(window.verlauf().count(), 3);
}

} // namespace
} // namespace jurix::test
