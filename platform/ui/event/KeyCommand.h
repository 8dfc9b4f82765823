#pragma once

namespace ui {

// What a key that types no text asks of the text being edited (on a desktop
// keyboard: Backspace, Delete, the arrows with or without Shift, Home, End,
// Return, Tab, and the select-all shortcut).
enum class KeyCommand {
    deleteBackward,
    deleteForward,
    moveLeft,
    moveRight,
    moveToBeginning,
    moveToEnd,
    extendLeft,
    extendRight,
    extendToBeginning,
    extendToEnd,
    selectAll,
    insertNewline,
    insertTab,
    insertBacktab,
};

} // namespace ui
