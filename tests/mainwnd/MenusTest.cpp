/*
 * These tests check the menus that MenuItems builds for each MainMenu from a DrillView, and which
 * menus MenuOpens lets open. Open makes a view with a file open in a given drill mode. Each test
 * then flips flags on that copy and compares an Outline of the result against the expected lines.
 * Outline flattens the MenuLines tree into strings, so ids, texts, separators and submenu nesting
 * all compare as one vector. The numeric ids are pinned exactly as MenuItems produces them.
 */
#include "mainwnd/MainMenus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Page size 3 and question side 1 are fixed here. Every other DrillView member keeps its default
// value, so each test starts from the same state whatever the mode.
DrillView Open(int mode)
{
    DrillView v;
    v.bFileOpen = true;
    v.set.m_nDrillMode = mode;
    v.set.m_nPageSize = 3;
    v.set.m_nQuestionSide = 1;
    return v;
}

// "<id> <text>" per item, "-" per separator, "> <text>" then the submenu's
// items indented.
std::vector<std::string> Outline(const MenuLines& lines, const std::string& indent = "")
{
    std::vector<std::string> out;
    for (const MenuLine& line : lines) {
        if (line.kind == MenuLine::kSeparator) {
            out.push_back(indent + "-");
        } else if (line.kind == MenuLine::kSubmenu) {
            out.push_back(indent + "> " + line.strText);
            // The submenu's lines are appended right after its own "> " line with two more spaces,
            // so nested items follow their heading in order and a second level would get four
            // spaces.
            for (const std::string& s : Outline(line.sub, indent + "  "))
                out.push_back(s);
        } else {
            out.push_back(indent + std::to_string(line.nID) + " " + line.strText);
        }
    }
    return out;
}

using Lines = std::vector<std::string>;

// The B menu is checked only after the three B flags are set. It keeps 150 unchanged, while every
// other id differs from A's and its texts turn to the negative or opposite forms.
TEST(Menus, SideAMenuInListMode)
{
    DrillView v = Open(1);
    EXPECT_EQ(Outline(MenuItems(MainMenu::kSideA, v)),
              (Lines{"169 Display alternately", "104 Display supports", "136 Align left", "150 Move this item back",
                     "111 support list", "160 single display", "113 support reference"}));
    // m_bReverse is on here, yet 150 still reads "Move this item back" on side B. In mode 2
    // without reverse the B menu reads "Move this item front" instead.
    v.set.m_bReverse = 1;
    v.set.m_bSupportDisplayB = 1;
    v.set.m_bAlignLeftB = 1;
    EXPECT_EQ(Outline(MenuItems(MainMenu::kSideB, v)),
              (Lines{"170 Display alternately", "105 Do not display supports", "137 Align center",
                     "150 Move this item back", "112 support list", "161 single display", "114 support reference"}));
}

// Single display A with auto play running: the menu suspended it, and
// "Move focus" needs the alternation off.
TEST(Menus, SideAMenuWithSingleDisplayAndAutoPlay)
{
    DrillView v = Open(1);
    v.set.m_bSingleA = 1;
    v.bAutoPlaySuspended = true;
    EXPECT_EQ(Outline(MenuItems(MainMenu::kSideA, v)),
              (Lines{"169 Display alternately", "104 Display supports", "136 Align left", "165 Move focus",
                     "111 support list", "144 pare display", "113 support reference"}));
    // Auto alternation replaces 165 Move focus with 191 "rev. B>>A" and gives 169 its negative
    // text; the other five lines stay as they were.
    v.bAutoAlternate = true;
    EXPECT_EQ(Outline(MenuItems(MainMenu::kSideA, v)),
              (Lines{"169 Do not display alternately", "104 Display supports", "136 Align left", "191 rev. B>>A",
                     "111 support list", "144 pare display", "113 support reference"}));
}

// Mode 2 drops the alternate, list and reference items of mode 1 and adds the line memorization
// pair. In the default state only side B carries 103, the assistants item.
TEST(Menus, SideMenusInTestMode)
{
    DrillView v = Open(2);
    EXPECT_EQ(Outline(MenuItems(MainMenu::kSideA, v)),
              (Lines{"104 Display supports", "136 Align left", "150 Move this item back",
                     "156 line memorization(single)", "158 line memorization(pare)"}));
    EXPECT_EQ(Outline(MenuItems(MainMenu::kSideB, v)),
              (Lines{"105 Display supports", "137 Align left", "150 Move this item front",
                     "103 Display support assistants", "157 line memorization(single)",
                     "159 line memorization(pare)"}));
    // Line single A swaps 156 for 144 pare display and 150 for 165 Move focus. Support assist A
    // makes side A show the assistants item too, as 102 with the negative text.
    v.set.m_bLineSingleA = 1;
    v.set.m_bSupportAssistA = 1;
    EXPECT_EQ(Outline(MenuItems(MainMenu::kSideA, v)),
              (Lines{"104 Display supports", "136 Align left", "165 Move focus",
                     "102 Do not display support assistants", "144 pare display", "158 line memorization(pare)"}));
    // Selection mode cuts side A to three items, and the third is back to 150 even though line
    // single A is still set.
    v.set.m_bSelectionMode = 1;
    EXPECT_EQ(Outline(MenuItems(MainMenu::kSideA, v)),
              (Lines{"104 Display supports", "136 Align left", "150 Move this item back"}));
}

TEST(Menus, AutoPlayMenus)
{
    DrillView v = Open(1);
    // With neither solid nor auto play set, the auto play menu holds just two items.
    EXPECT_EQ(Outline(MenuItems(MainMenu::kAutoPlay, v)), (Lines{"171 solid", "174 Display alternately(solid)"}));
    v.set.m_bSolid = 1;
    v.bAutoPlay = true;
    // With solid and auto play on in mode 1, two interval submenus (180–182 and 186–188) come
    // first. The common tail starting at 171 normal follows, and 171 now reads "normal" rather
    // than "solid".
    EXPECT_EQ(Outline(MenuItems(MainMenu::kAutoPlay, v)),
              (Lines{"> auto play(Do not display alternately)", "  180 1 sec. interval", "  181 2 sec. interval",
                     "  182 5 sec. interval", "> auto play(Display alternately)", "  186 1 sec. interval",
                     "  187 2 sec. interval", "  188 5 sec. interval", "191 rev. B>>A", "173 Exit auto play", "-",
                     "171 normal", "-", "175 search", "176 open", "177 edit", "178 exit"}));
    // Mode 2 keeps only that common tail.
    v.set.m_nDrillMode = 2;
    EXPECT_EQ(Outline(MenuItems(MainMenu::kAutoPlay, v)),
              (Lines{"171 normal", "-", "175 search", "176 open", "177 edit", "178 exit"}));
    v.set.m_nDrillMode = 1;
    v.bAnswersShown = true;
    v.set.m_bReverse = 1;
    // With m_bReverse on, the rev. item reads "A>>B", where the side A menu with reverse off
    // showed "B>>A".
    EXPECT_EQ(Outline(MenuItems(MainMenu::kSolidAlternate, v)),
              (Lines{"179 prev.", "190 supports display", "191 rev. A>>B", "-", "171 normal", "-", "175 search",
                     "176 open", "177 edit", "178 exit"}));
    v.bSupportsShown = true;
    // Only the second line is checked: supports shown changes 190 supports display into 189 main
    // display.
    EXPECT_EQ(Outline(MenuItems(MainMenu::kSolidAlternate, v))[1], "189 main display");
}

TEST(Menus, ActionMenuFollowsModeAndAnswers)
{
    DrillView v = Open(1);
    EXPECT_EQ(Outline(MenuItems(MainMenu::kAction, v)),
              (Lines{"166 1 sec. interval", "167 2 secs. interval", "168 5 secs. interval"}));
    v.set.m_nDrillMode = 2;
    EXPECT_EQ(Outline(MenuItems(MainMenu::kAction, v)),
              (Lines{"149 reset", "135 Display answers", "130 Clear answers"}));
    // With 5 circle rows and 2 dash rows, the three mode 2 items give way to one line, still id
    // 149 but labelled retry.
    v.nCircleRows = 5;
    v.nDashRows = 2;
    EXPECT_EQ(Outline(MenuItems(MainMenu::kAction, v)), (Lines{"149 retry"}));
    v.set.m_bSelectionMode = 1;
    EXPECT_EQ(Outline(MenuItems(MainMenu::kAction, v)),
              (Lines{"110 Check bookmarks of all items", "109 Uncheck bookmarks of all items"}));
    v.set.m_bBookmarkList = 1;
    // With the bookmark list in selection mode there are no items at all, yet the menu still
    // opens.
    EXPECT_TRUE(MenuItems(MainMenu::kAction, v).empty());
    EXPECT_TRUE(MenuOpens(MainMenu::kAction, v));  // tracked, empty
}

TEST(Menus, SmallMenus)
{
    DrillView v = Open(1);
    v.set.m_bSingleB = 1;
    // Single B adds 179 "A<<B" after restart, and auto play takes it away again.
    EXPECT_EQ(Outline(MenuItems(MainMenu::kRestart, v)), (Lines{"148 restart", "179 A<<B"}));
    v.bAutoPlay = true;
    EXPECT_EQ(Outline(MenuItems(MainMenu::kRestart, v)), (Lines{"148 restart"}));
    EXPECT_EQ(Outline(MenuItems(MainMenu::kSelection, v)),
              (Lines{"152 selection mode", "117 bookmark selection", "108 Select all"}));
    // Both flags set turn 152 and 117 into their exit forms with ids 151 and 116; 108 Select all
    // is unchanged.
    v.set.m_bSelectionMode = v.set.m_bBookmarkList = 1;
    EXPECT_EQ(Outline(MenuItems(MainMenu::kSelection, v)),
              (Lines{"151 Exit selection mode", "116 Exit bookmark selection", "108 Select all"}));
    v.bSearchList = true;
    EXPECT_EQ(Outline(MenuItems(MainMenu::kSearch, v)),
              (Lines{"162 Search within selected range", "164 Exit search display"}));
    EXPECT_EQ(Outline(MenuItems(MainMenu::kToTop, v)), (Lines{"163 to top", "153 to top of current selected range"}));
    EXPECT_EQ(Outline(MenuItems(MainMenu::kToEnd, v)), (Lines{"134 to end", "142 to top of next selected range"}));
    EXPECT_EQ(Outline(MenuItems(MainMenu::kClose, v)), (Lines{"172 Close file"}));
    EXPECT_EQ(Outline(MenuItems(MainMenu::kNewFile, v)), (Lines{"138 new file"}));
}

TEST(Menus, WhichMenusOpenWithoutAFileOrInSelectionMode)
{
    // A default-constructed view has no file open. The navigation and selection menus open anyway,
    // while the rest stay shut.
    DrillView none;
    for (MainMenu m : {MainMenu::kPreviousRange, MainMenu::kNextRange, MainMenu::kToTop, MainMenu::kToEnd,
                       MainMenu::kSelection})
        EXPECT_TRUE(MenuOpens(m, none));
    for (MainMenu m : {MainMenu::kRestart, MainMenu::kSideA, MainMenu::kAutoPlay, MainMenu::kAction,
                       MainMenu::kSearch, MainMenu::kClose, MainMenu::kNewFile})
        EXPECT_FALSE(MenuOpens(m, none));
    // With a file in selection mode, the auto play, solid alternate and search menus stay shut but
    // side A opens.
    DrillView selecting = Open(1);
    selecting.set.m_bSelectionMode = 1;
    EXPECT_FALSE(MenuOpens(MainMenu::kAutoPlay, selecting));
    EXPECT_FALSE(MenuOpens(MainMenu::kSolidAlternate, selecting));
    EXPECT_FALSE(MenuOpens(MainMenu::kSearch, selecting));
    EXPECT_TRUE(MenuOpens(MainMenu::kSideA, selecting));
    // MenuRestoresHover depends on the menu alone; it takes no view.
    EXPECT_FALSE(MenuRestoresHover(MainMenu::kAutoPlay));
    EXPECT_TRUE(MenuRestoresHover(MainMenu::kSideA));
}

}  // namespace
