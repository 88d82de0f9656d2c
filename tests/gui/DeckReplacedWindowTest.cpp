#include "MainWindowFixture.h"

#include "platform/MessageBox.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

// The deck is replaced by another program while it is open; closing it must
// leave the new file alone and say once that the drill state is lost.
TEST(DeckReplaced, ClosingTheFileLeavesTheNewDeckAndSaysSoOnce)
{
    TempDir dir;
    const std::string path = WriteDeck(dir, "words.tq7", 5);
    const std::string replacement = DeckBuilder().Items(2).Bytes();
    TestMainDlg dlg;
    dlg.m_doc.m_strPath = path;
    ScopedMessageBoxHook boxes;
    RunMainWindow(dlg, [&] {
        ASSERT_EQ(dlg.m_doc.m_nCount, 5);
        dlg.NextPage();
        std::ofstream(path + ".new", std::ios::binary) << replacement;
        std::filesystem::rename(path + ".new", path);
        dlg.CloseFile();
    });
    EXPECT_EQ(ReadFileBytes(path), replacement);
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests()[0].strCaption, "TQ7");
    EXPECT_EQ(boxes.Requests()[0].strText,
              "The drill state could not be saved: \"words.tq7\" was replaced by another file after it was opened; "
              "that file was left as it is, and the drill state of this session is lost.");
}
