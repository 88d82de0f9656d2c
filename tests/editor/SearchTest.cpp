/*
 * Drives the editor's search through a fake edit window and checks what it records. A canned
 * answer function fills in the search request in place of the search window. SearchItems then uses
 * that answer. The assertions look at the requests the window was asked with, the current item,
 * any messages, and the search options the editor keeps. Each test builds its own four-item
 * Editor, so no state passes between tests.
 */
#include "FakeEditWindow.h"

namespace {

// Entry control ids. Tests pass them to Click and Shown and compare them with m_focus.
constexpr int A = EditorEngine::kEntryEditA;
constexpr int B = EditorEngine::kEntryEditB;

// Answers the search window with a text and options; the side stays as
// the editor asked unless given.
std::function<int(SearchRequest&)> Answer(std::string text, int exact = 1, int support = 0, int bookmarks = 0,
                                          int side = 0)
{
    // Captures by value, so the lambda still holds the text after Answer returns. Returning 1
    // accepts the window. An answer that returns 0, as in the modal test, leaves the list
    // unchanged.
    return [=](SearchRequest& r) {
        r.strSearch = text;
        r.bExact = exact;
        r.bSupport = support;
        r.bBookmarks = bookmarks;
        // A zero side keeps the nSide the editor filled in, so a case can test the editor's own
        // choice.
        if (side)
            r.nSide = side;
        return 1;
    };
}

struct Editor : FakeEditWindow {
    Editor()
    {
        // Items are numbered from 1. The last argument marks a bookmark, so only pineapple and
        // grape are bookmarked; the bookmark-only case depends on this.
        AddItem("apple", "林檎", "red", "赤", 0);
        AddItem("pineapple", "パイン", "yellow", "黄", 1);
        AddItem("grape", "葡萄", "red", "紫", 1);
        AddItem("apple", "りんご", "green", "緑", 0);
        StartEditing();
    }
};

} // namespace

TEST(EditorSearch, TheWindowIsAskedWithTheEditorsOptions)
{
    Editor e;
    // The first request uses the default mode (side 1). Switching the entry kind and clicking B
    // gives side 2 with support on. Single entry A goes back to side 1.
    e.SearchItems();
    e.SwitchEntryKind();
    e.Click(B);
    e.SearchItems();
    e.SetEntryMode(EditorEngine::kSingleEntryA);
    e.SearchItems();
    ASSERT_EQ(e.m_searchRequests.size(), 3u);
    const SearchRequest& first = e.m_searchRequests[0];
    EXPECT_EQ(first.nSide, 1);
    EXPECT_EQ(first.strSearch, "");
    EXPECT_EQ(first.bExact, 1);
    EXPECT_EQ(first.bSupport, 0);
    EXPECT_EQ(first.bWholeList, 1);
    EXPECT_EQ(first.pDoc, &e.Doc());
    EXPECT_EQ(e.m_searchRequests[1].nSide, 2);
    EXPECT_EQ(e.m_searchRequests[1].nQuestionSide, 2);
    EXPECT_EQ(e.m_searchRequests[1].bSupport, 1);
    EXPECT_EQ(e.m_searchRequests[2].nSide, 1);
    EXPECT_EQ(e.List(), "apple|pineapple|grape|apple");  // cancelled: nothing changed
}

TEST(EditorSearch, FindsTheFirstMatchFromTheCurrentItemOn)
{
    struct Case {
        const char* text;
        int exact, support, bookmarks, side, current, expect;
    };
    // Traces: exact "apple" from 5, past the last item, wraps to 1. From 2 it skips pineapple and
    // grape to reach 4. Contained "apple" from 2 matches pineapple at once. Bookmarked-only from 3
    // skips grape, 4 and 1 to land on 2. "Apple" fails because case counts, and "林" fails because
    // exact wants the whole "林檎".
    const Case cases[] = {
        {"apple", 1, 0, 0, 1, 5, 1},  {"apple", 1, 0, 0, 1, 2, 4},   // from the current item, wrapping
        {"apple", 0, 0, 0, 1, 2, 2},  {"apple", 0, 0, 1, 1, 3, 2},   // contained; only bookmarked
        {"red", 1, 1, 0, 1, 2, 3},    {"紫", 1, 1, 0, 2, 1, 3},      // support entries; side B
        {"Apple", 0, 0, 0, 1, 1, 0},  {"林", 1, 0, 0, 2, 1, 0},       // case and whole text count
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << " from " << c.current);
        Editor e;
        e.SetCurrent(c.current, false);
        e.m_searchAnswer = Answer(c.text, c.exact, c.support, c.bookmarks, c.side);
        e.SearchItems();
        if (c.expect == 0) {
            // The failure message is compared byte for byte, including its trailing spaces.
            EXPECT_EQ(e.m_messages, std::vector<std::string>{"Cannot search any items.          　  　"});
            EXPECT_EQ(e.m_nCurrent, c.current);
        } else {
            EXPECT_TRUE(e.m_messages.empty());
            EXPECT_EQ(e.m_nCurrent, c.expect);
            EXPECT_EQ(e.m_bInsertMode, 0);
            EXPECT_EQ(e.m_nEntryColumn, c.side);
        }
        // The options are stored even when nothing is found, so the next window opens with them.
        EXPECT_EQ(e.m_strSearchText, c.text);
        EXPECT_EQ(e.m_bSearchWhole, c.exact);
        EXPECT_EQ(e.m_bSearchBookmarked, c.bookmarks);
        EXPECT_EQ(e.m_bSupportMode, c.support);
    }
}

TEST(EditorSearch, ARepeatedSearchMovesOnAndComesBackAfterAFullPass)
{
    Editor e;
    // Only item 3 is "grape". A repeat search starts after the last find, goes all the way round,
    // and comes back to 3 without a failure message.
    e.m_searchAnswer = Answer("grape");
    e.SearchItems();
    EXPECT_EQ(e.m_nCurrent, 3);
    EXPECT_EQ(e.m_nSearchFrom, 3);
    e.SearchItems();
    EXPECT_EQ(e.m_nCurrent, 3);
    EXPECT_TRUE(e.m_messages.empty());
    // The next request is pre-filled with the previous search text.
    EXPECT_EQ(e.m_searchRequests.back().strSearch, "grape");

    e.m_searchAnswer = Answer("apple");
    e.SetCurrent(1, false);
    // The first search includes the current item, so it stays at 1. Later searches move to 4 and
    // then wrap back to 1.
    e.SearchItems();
    EXPECT_EQ(e.m_nCurrent, 1);
    e.SearchItems();
    EXPECT_EQ(e.m_nCurrent, 4);
    e.SearchItems();
    EXPECT_EQ(e.m_nCurrent, 1);
}

TEST(EditorSearch, ShowsTheFoundItemWithTheSearchedEntries)
{
    Editor e;
    // Support is on, so the found item shows its support texts on both sides. Focus goes to A
    // because the match was on side 1.
    e.m_searchAnswer = Answer("yellow", 1, 1);
    e.SearchItems();
    EXPECT_EQ(e.Shown(A), "yellow");
    EXPECT_EQ(e.Shown(B), "黄");
    EXPECT_EQ(e.m_focus, A);
}

TEST(EditorSearch, AMatchOnTheHiddenSideSwitchesSingleEntry)
{
    Editor e;
    e.SetEntryMode(EditorEngine::kSingleEntryB);
    // A support match on side A while only entry B is shown flips the mode to single A. It also
    // turns on the document's automatic support for A.
    e.m_searchAnswer = Answer("red", 1, 1, 0, 1);
    e.SearchItems();
    EXPECT_EQ(e.m_bSingleEntryA, 1);
    EXPECT_EQ(e.m_bSingleEntryB, 0);
    EXPECT_EQ(e.Doc().m_set.m_bAutoSupportA, 1);
    EXPECT_EQ(e.m_nCurrent, 1);
}

TEST(EditorSearch, SeesTheWorkingListAndNothingWhenItIsEmpty)
{
    Editor e;
    // The first apple is deleted and kiwi is inserted in the working list. Kiwi is found as item
    // 1, and "林檎" can no longer be found.
    e.Modify(1);
    e.DeleteCurrentItem();
    e.Insert("kiwi", "キウイ");
    e.m_searchAnswer = Answer("kiwi");
    e.SearchItems();
    EXPECT_EQ(e.m_nCurrent, 1);
    e.m_searchAnswer = Answer("林檎", 1, 0, 0, 2);
    e.SearchItems();
    EXPECT_EQ(e.LastMessage(), "Cannot search any items.          　  　");

    FakeEditWindow empty(1);
    empty.StartEditing();
    // With nothing to search, the window is never asked.
    empty.SearchItems();
    EXPECT_TRUE(empty.m_searchRequests.empty());
}

TEST(EditorSearch, TheEditorIsModalWhileTheWindowIsUp)
{
    Editor e;
    // -1 shows whether the answer ran at all. The lambda captures by reference so it can read
    // m_bModal while the window is up.
    int modal = -1;
    e.m_searchAnswer = [&](SearchRequest&) {
        modal = e.m_bModal;
        return 0;
    };
    e.SearchItems();
    EXPECT_EQ(modal, 1);
    EXPECT_EQ(e.m_bModal, 0);
}
