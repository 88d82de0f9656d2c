#pragma once

#include "drill/DrillView.h"

#include <string>
#include <vector>

// The main window's popup menus as item lists built from the drill's state;
// the window only shows them.
struct MenuLine {
    enum Kind { kItem, kSeparator, kSubmenu };
    Kind kind = kItem;
    unsigned nID = 0;
    std::string strText;
    std::vector<MenuLine> sub;  // the items of a submenu
};
using MenuLines = std::vector<MenuLine>;

enum class MainMenu {
    kRestart,         // right click on PREV
    kSideA,           // the side A mark, or Ctrl+G
    kSideB,           // the side B mark, or Ctrl+H
    kAutoPlay,        // the text area, or solid display
    kSolidAlternate,  // solid display with blank alternation
    kPreviousRange,   // the first button
    kNextRange,       // the last button
    kToTop,           // the range's previous button
    kToEnd,           // the range's next button
    kSelection,       // the range bar
    kAction,          // the action button
    kSearch,          // the search button
    kClose,           // the open button
    kNewFile,         // the edit button
};

// The items, in order. The side menus read the state as the suspension of
// auto play left it.
MenuLines MenuItems(MainMenu menu, const DrillView& v);
// Whether the menu opens at all in this state.
bool MenuOpens(MainMenu menu, const DrillView& v);
// The menus that show their highlight while open.
bool MenuRestoresHover(MainMenu menu);
