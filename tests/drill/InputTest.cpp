// What the user enters into the window's controls, as engine operations: an
// item number typed into the position field, and the sliders' values.

#include "FakeDrillWindow.h"

#include <gtest/gtest.h>

namespace {

using E = DrillEngine;

TEST(TypedNumber, JumpsInSelectionModeOrGivesTheOldNumberBack)
{
    const struct {
        const char* typed;
        int sel;
        const char* field;
        bool bCaretPlaced;
    } cases[] = {
        {"4", 4, "4", false},
        {"9", 8, "9", false},      // too near the end: the last full page
        {"0010", 8, "10", false},  // leading zeros dropped
        {"11", 1, "1", true},      // beyond the list
        {"4x", 1, "1", true},
        {"", 1, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        FakeDrillWindow win;
        win.AddItems(10);
        win.Open();
        win.Type(E::kPositionField, c.typed);
        win.JumpToTypedNumber();
        EXPECT_EQ(win.m_doc.m_set.m_bSelectionMode, 1);
        EXPECT_EQ(win.m_doc.m_main.nSel, c.sel);
        EXPECT_EQ(win.Shown(E::kPositionField), c.field);
        EXPECT_EQ(!win.m_caretAtEnd.empty(), c.bCaretPlaced);
    }
}

TEST(Sliders, MoveTheSelectionAndThePlaceInTheRangeWalked)
{
    FakeDrillWindow win;
    win.AddItems(20);
    win.Open();
    win.SlideSelection(7);
    EXPECT_EQ(win.m_doc.m_main.nSel, 7);

    win.m_doc.m_main.nStart = 5;
    win.SlidePosition(3);
    EXPECT_EQ(win.m_doc.m_main.nPos, 7);  // the third of the range from 5

    win.m_doc.m_set.m_bRandom = 1;
    win.SlidePosition(3);
    EXPECT_EQ(win.m_doc.m_main.nOrderPos, 2);
    EXPECT_EQ(win.m_doc.m_main.nPos, 7);
}

}  // namespace
