#pragma once

#include <string>

namespace jurix {

// Where the window should put the keyboard focus after an operation.
enum class FocusRequest { None, Table, EndButton };

// What the main window shows around the judge table and the rules keep up to date. The window
// copies it to its controls after each operation.
struct TableView {
    // The remembered cell: the cell the user selected last; insertion and deletion act there.
    int rememberedRow = 1;
    int rememberedColumn = 1;
    // The text the remembered cell had when it was selected; Esc brings it back.
    std::u16string rememberedText;

    std::u16string insertCaption;
    bool insertVisible = true;
    std::u16string deleteCaption;
    bool deleteVisible = false;

    // The grid's current cell (0 as row when there is no data row) and its first visible row.
    int currentColumn = 1;
    int currentRow = 1;
    int topRow = 1;

    FocusRequest focus = FocusRequest::None;
};

} // namespace jurix
