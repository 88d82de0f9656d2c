#include "MainWindowFixture.h"

#include "document/DeckLayout.h"
#include "platform/FileDialog.h"
#include "platform/Keys.h"
#include "search/SearchDlg.h"

#include <gtest/gtest.h>

namespace {

using namespace PlatformTesting;
using E = DrillEngine;

int HeaderValue(const std::string& bytes, int k) { return DeckBuilder::GetInt(bytes, deck::kSettingsOffset + 4 * k); }

// A drill by keyboard and mouse alone, from opening the deck to closing it;
// the deck then holds what the drill left.
TEST(ScriptedDrill, TestPageFromOpenToClose)
{
    TempDir dir;
    const std::string path = WriteDeck(dir, "drill.tq7", 12);
    TestMainDlg dlg;
    ScopedFileDialogHook files(path);
    RunMainWindow(dlg, [&] {
        PressKey(dlg, 'O', true);
        ASSERT_EQ(dlg.m_doc.m_strPath, path);
        PressKey(dlg, 'U', true);
        ASSERT_EQ(dlg.m_doc.m_set.m_nDrillMode, E::kTest);
        ASSERT_EQ(dlg.m_nShown, 3);
        ASSERT_EQ(dlg.GetFocus(), &dlg.EntryEdit(E::kEditB1));

        TypeText(dlg.EntryEdit(E::kEditB1), "b1");
        PressKey(dlg, VK_RETURN);
        ASSERT_EQ(dlg.GetFocus(), &dlg.EntryEdit(E::kEditB2));
        TypeText(dlg.EntryEdit(E::kEditB2), "wrong");
        PressKey(dlg, VK_RETURN);
        ASSERT_EQ(dlg.GetFocus(), &dlg.EntryEdit(E::kEditB3));
        TypeText(dlg.EntryEdit(E::kEditB3), "b3");
        PressKey(dlg, VK_RETURN);  // the last box: the answers are checked
        EXPECT_EQ(dlg.m_nCircleRows, 5);
        EXPECT_EQ(dlg.m_nCrossRows, 2);
        Shot(dlg, "drill-checked");

        PressKey(dlg, 'K', true);  // reveal row 2
        EXPECT_EQ(dlg.EntryEdit(E::kEditB2).GetWindowText(), "b2");
        Shot(dlg, "drill-revealed");
        dlg.EntryEdit(E::kEditB2).SetFocus();
        PressKey(dlg, VK_BACK);  // reopen: the typed text comes back
        EXPECT_EQ(dlg.EntryEdit(E::kEditB2).GetWindowText(), "wrong");
        EXPECT_FALSE(dlg.EntryEdit(E::kEditB2).IsReadOnly());

        PressKey(dlg, VK_NEXT);
        EXPECT_EQ(dlg.m_doc.m_main.nPos, 4);
        PressKey(dlg, 'J', false, false, true);  // Alt+J: bookmark row 1, item 4
        EXPECT_EQ(dlg.m_doc.m_pBookmark[3], 1);
        PressKey(dlg, 'B', true);
        EXPECT_EQ(dlg.m_doc.m_set.m_bBookmarkList, 1);

        EXPECT_EQ(dlg.m_doc.m_set.m_nDrillMode, E::kTest);
        ScopedSearchHook search("a4");
        PressKey(dlg, 'F', true);
        EXPECT_EQ(dlg.m_doc.m_bSearchList, 1);
        PressKey(dlg, 'F', true);  // again: leaves the search display
        EXPECT_EQ(dlg.m_doc.m_bSearchList, 0);
        EXPECT_EQ(search.Requests().size(), 1u);

        PressKey(dlg, VK_ESCAPE);
        EXPECT_TRUE(dlg.m_doc.m_strPath.empty());
        EXPECT_EQ(dlg.GetWindowText(), "TQ7");
    });
    const std::string bytes = ReadFileBytes(path);
    EXPECT_EQ(HeaderValue(bytes, 7), E::kList);  // drill mode: the search display left TEST
    EXPECT_EQ(HeaderValue(bytes, 12), 1);        // bookmark list
    EXPECT_EQ(DeckBuilder::GetInt(bytes, deck::FlagsOffset(12) + 4 * 3), 1);
    EXPECT_EQ(DeckBuilder::GetInt(bytes, deck::FlagsOffset(12)), 0);
}

}  // namespace
