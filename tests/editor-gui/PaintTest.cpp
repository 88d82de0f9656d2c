#include "EditorFixture.h"

#include "res/Resource.h"

#include <cstdlib>

namespace {

using R = EditRegions;

// Where a test may leave a picture of the window: $TQ7_EDITOR_PICTURES.
void KeepPicture(CDialog& dlg, const std::string& name)
{
    if (const char* pDir = std::getenv("TQ7_EDITOR_PICTURES"))
        SaveWindowPicture(dlg, std::string(pDir) + "/" + name);
}

TEST(EditorPaint, AnEmptyDeckShowsNoRowsTheThumbAtTheTopAndNumberOne)
{
    EditorDeck deck(DeckBuilder().Headings("English", "日本語"));
    EditorWindow dlg(deck);
    dlg.RunWith([&] {
        KeepPicture(dlg, "empty.png");
        EXPECT_EQ(dlg.GetClientRect(), (CRect{0, 0, 775, 352}));
        EXPECT_EQ(dlg.m_editNumber.GetWindowText(), "1");
        EXPECT_EQ(dlg.m_rcScrollThumb.top, 76);
        EXPECT_TRUE(Shows(dlg, IDB_THUMB, {736, 76}));
        EXPECT_FALSE(DrawnOver(dlg, {0, 62, 736, 279}, IDB_EDIT_SKIN));  // no rows, no highlight
        EXPECT_EQ(dlg.GetWindowText(), "deck.tq7 - TQ7 [edit]");
    });
}

}  // namespace

namespace {

DeckBuilder Vocabulary()
{
    DeckBuilder deck;
    deck.Headings("English", "日本語");
    deck.Item("house", "家", "a building for people to live in", "いえ");
    deck.Item("river", "川", "", "かわ", 1);
    deck.Item("mountain", "山", "Mount Fuji is the highest mountain in Japan", "やま");
    deck.Item("to read", "読む", "", "よむ");
    deck.Item("to write", "書く", "", "かく", 1);
    deck.Item("library", "図書館", "a place where books are lent", "としょかん");
    deck.Item("station", "駅", "", "えき");
    deck.Item("weather", "天気", "", "てんき");
    return deck;
}

TEST(EditorPaint, TourPicture)
{
    EditorDeck deck(Vocabulary());
    EditorWindow dlg(deck);
    dlg.RunWith([&] {
        dlg.Click(EditorWindow::Row(2, 1));  // item 3: a new entry before it
        dlg.Click(EditorWindow::Row(2, 1));  // again: modify it
        KeepPicture(dlg, "tour.png");
        EXPECT_EQ(dlg.m_bInsertMode, 0);
        EXPECT_EQ(dlg.m_editEntryA.GetWindowText(), "mountain");
    });
}

}  // namespace
