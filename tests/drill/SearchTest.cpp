/*
 * Checks DrillEngine::Search on the ten-item SearchDeck. m_searchAnswer scripts the search window:
 * it fills the SearchRequest and returns 1 to confirm or 0 to cancel. The tests then read the hits
 * from m_pSearchItems up to m_search.nEnd, along with the requests recorded in m_searchRequests
 * and the settings and cursors afterward. A confirmed search sets m_bSearchList and points the
 * position cursors at the search cursor; ExitSearch and several range commands leave it again.
 */
#include "FakeDrillWindow.h"

#include <gtest/gtest.h>

namespace {

using E = DrillEngine;

// A small deck with repeated and similar words, opened in list mode.
struct SearchDeck {
    // Items 1, 5, 7 and 10 are exactly "Haus", items 5 and 6 are bookmarked (the fifth argument),
    // item 4 has the B support "ein Tier", and item 9 holds a non-ASCII letter.
    SearchDeck()
    {
        win.AddItem("Haus", "house", "", "ein Gebäude");
        win.AddItem("Hausaufgabe", "homework");
        win.AddItem("haus", "lower");
        win.AddItem("Maus", "mouse", "", "ein Tier");
        win.AddItem("Haus", "house", "", "", 1);
        win.AddItem("Baum", "tree", "", "", 1);
        win.AddItem("Haus", "house");
        win.AddItem("Zaun", "fence");
        win.AddItem("Haustür", "door");
        win.AddItem("Haus", "house");
        win.Open();
    }
    // The user types `text` into the search window, sets the boxes with
    // `adjust`, and confirms.
    void Answer(std::string text, int exact, void (*adjust)(SearchRequest&) = nullptr)
    {
        // Captures by value, so the callback outlives Answer's arguments and answers every later
        // Search call the same way until replaced.
        win.m_searchAnswer = [text, exact, adjust](SearchRequest& r) {
            r.strSearch = text;
            r.bExact = exact;
            if (adjust)
                adjust(r);
            return 1;
        };
    }
    std::vector<int> Hits() const
    {
        // nEnd is the hit count; after leaving a search it is -1, so anything not positive gives
        // no hits.
        const int n = win.m_doc.m_search.nEnd;
        return {win.m_doc.m_pSearchItems.Data(), win.m_doc.m_pSearchItems.Data() + (n > 0 ? n : 0)};
    }
    FakeDrillWindow win;
};

// An exact match needs the whole text, while a partial match also finds "Hausaufgabe" and
// "Haustür". Matching is case-sensitive, so "haus" hits only item 3. "aus" skips only items 6 and
// 8.
TEST(Search, ExactOrPartOfTheTextCaseSensitive)
{
    SearchDeck d;
    auto& win = d.win;
    const struct {
        const char* text;
        int exact;
        std::vector<int> hits;
    } cases[] = {
        {"Haus", 1, {1, 5, 7, 10}},
        {"Haus", 0, {1, 2, 5, 7, 9, 10}},
        {"haus", 1, {3}},
        {"haus", 0, {3}},
        {"aus", 0, {1, 2, 3, 4, 5, 7, 9, 10}},
        {"ü", 0, {9}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << " exact " << c.exact);
        // Each case searches the same opened deck again; the partial "Haus" hits include items 2
        // and 9, which were outside the previous case's hits.
        d.Answer(c.text, c.exact);
        win.Search(true);
        EXPECT_EQ(d.Hits(), c.hits);
        EXPECT_EQ(win.m_doc.m_bSearchList, 1);
    }
}

TEST(Search, TheResultIsWalkedLikeAList)
{
    SearchDeck d;
    auto& win = d.win;
    d.Answer("Haus", 1);
    win.Search(true);
    EXPECT_EQ(win.m_pPos, &win.m_doc.m_search.nPos);
    EXPECT_EQ(win.m_pOrderPos, &win.m_doc.m_search.nOrderPos);
    // Position and order position move to the search cursor, but m_pStart stays on the main
    // cursor.
    EXPECT_EQ(win.m_pStart, &win.m_doc.m_main.nStart);
    EXPECT_EQ(win.Items(), (std::vector<int>{1, 5, 7}));
    // Four hits in pages of three: {1, 5, 7}, then {10}, then a wrap back to the first page.
    win.NextPage();
    EXPECT_EQ(win.Items(), (std::vector<int>{10}));
    win.NextPage();
    EXPECT_EQ(win.Items(), (std::vector<int>{1, 5, 7}));
    win.ExitSearch();
    EXPECT_EQ(win.m_doc.m_bSearchList, 0);
    EXPECT_EQ(win.m_doc.m_search.nEnd, -1);
    EXPECT_EQ(win.m_pPos, &win.m_doc.m_main.nPos);
    EXPECT_EQ(win.Items(), (std::vector<int>{1, 2, 3}));
}

// With the range narrowed to 5..9, Search(false) asks for the selection only (bWholeList 0), and
// the hits stay inside 5..9.
TEST(Search, WithinTheSelectedRangeOnly)
{
    SearchDeck d;
    auto& win = d.win;
    win.m_doc.m_main.nStart = 5;
    win.m_doc.m_main.nEnd = 9;
    win.SelectList(0);
    d.Answer("Haus", 0);
    win.Search(false);
    ASSERT_EQ(win.m_searchRequests.size(), 1u);
    EXPECT_EQ(win.m_searchRequests[0].bWholeList, 0);
    EXPECT_EQ(d.Hits(), (std::vector<int>{5, 7, 9}));
}

TEST(Search, TheBookmarkBoxSearchesAndShowsTheBookmarkList)
{
    SearchDeck d;
    auto& win = d.win;
    d.Answer("Haus", 1, [](SearchRequest& r) { r.bBookmarks = 1; });
    win.Search(true);
    // The recorded request keeps the prefilled values; the callback's changes apply afterward, so
    // bBookmarks reads 0 here.
    EXPECT_EQ(win.m_searchRequests[0].bBookmarks, 0);
    EXPECT_EQ(win.m_doc.m_set.m_bBookmarkList, 1);
    // Only item 5 is both exactly "Haus" and bookmarked; leaving the search lands on the bookmark
    // list {5, 6}.
    EXPECT_EQ(d.Hits(), (std::vector<int>{5}));
    win.ExitSearch();
    EXPECT_EQ(win.m_pPos, &win.m_doc.m_bm.nPos);
    EXPECT_EQ(win.Items(), (std::vector<int>{5, 6}));
}

// A hit on a side-B support switches the display from single A to single B with B supports shown,
// so item 4 reads "mouse [ein Tier]".
TEST(Search, SupportsOfSideBSwitchTheListToSideBWithSupports)
{
    SearchDeck d;
    auto& win = d.win;
    win.SingleDisplay(1);
    d.Answer("Tier", 0, [](SearchRequest& r) { r.nSide = 2, r.bSupport = 1; });
    win.Search(true);
    EXPECT_EQ(win.m_searchRequests[0].nSide, 1);
    EXPECT_EQ(d.Hits(), (std::vector<int>{4}));
    const DrillSettings& s = win.m_doc.m_set;
    EXPECT_EQ(s.m_bSingleA, 0);
    EXPECT_EQ(s.m_bSingleB, 1);
    EXPECT_EQ(s.m_bSupportDisplayB, 1);
    EXPECT_EQ(win.Shown(E::kEditB1), "mouse [ein Tier]");
}

// Searching from a test switches to list mode and ends line memorization. Single-line A
// memorization leaves single A display on, while a pare leaves neither single display set.
TEST(Search, SearchingFromTestShowsTheResultAsAList)
{
    const struct {
        const char* name;
        void (*setup)(DrillSettings&);
        std::array<int, 2> single;
    } cases[] = {
        {"plain test", [](DrillSettings&) {}, {0, 0}},
        {"line memorization single A", [](DrillSettings& s) { s.m_bLineSingleA = 1; }, {1, 0}},
        {"line memorization pare", [](DrillSettings& s) { s.m_bLinePareB = 1; }, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SearchDeck f;
        DrillSettings& s = f.win.m_doc.m_set;
        s.m_nDrillMode = E::kTest;
        c.setup(s);
        // Refreshes first so the test page is actually in place before searching.
        f.win.Refresh(0, 0);
        f.Answer("Haus", 1);
        f.win.Search(true);
        EXPECT_EQ(s.m_nDrillMode, E::kList);
        EXPECT_EQ((std::array<int, 2>{s.m_bSingleA, s.m_bSingleB}), c.single);
        EXPECT_FALSE(s.AnyLineMemorization());
        EXPECT_EQ(f.Hits(), (std::vector<int>{1, 5, 7, 10}));
    }
}

// An empty hit list is still a search list with nEnd 0, and paging through it shows no rows.
TEST(Search, NoHitShowsAnEmptySearchList)
{
    SearchDeck d;
    auto& win = d.win;
    d.Answer("Fenster", 1);
    win.Search(true);
    EXPECT_EQ(win.m_doc.m_bSearchList, 1);
    EXPECT_EQ(win.m_doc.m_search.nEnd, 0);
    EXPECT_EQ(win.m_nShown, 0);
    win.NextPage();
    EXPECT_EQ(win.m_nShown, 0);
}

// The second search finds item 8, which is not among the first hits, so it is not limited to the
// previous result.
TEST(Search, ANewSearchWhileSearchingStartsFromTheActiveList)
{
    SearchDeck d;
    auto& win = d.win;
    d.Answer("Haus", 1);
    win.Search(true);
    d.Answer("Zaun", 1);
    win.Search(true);
    EXPECT_EQ(d.Hits(), (std::vector<int>{8}));
    EXPECT_EQ(win.Items(), (std::vector<int>{8}));
}

// No callback is set here, so only the prefilled request is checked. The side follows the
// displayed side, and the support box follows a support reference or a support list of that side.
// The question side, document and whole-list flag are always copied in.
TEST(Search, TheWindowIsFilledFromTheDisplay)
{
    const struct {
        const char* name;
        void (*setup)(DrillSettings&);
        int side, support;
    } cases[] = {
        {"question A", [](DrillSettings&) {}, 1, 0},
        {"question A, only B shown", [](DrillSettings& s) { s.m_bSingleB = 1; }, 2, 0},
        {"question B, support reference A", [](DrillSettings& s) { s.m_nQuestionSide = 2, s.m_bSupportRefA = 1; }, 1, 1},
        {"support list of the side", [](DrillSettings& s) { s.m_bSupportListA = 1; }, 1, 1},
        {"support list of the other side", [](DrillSettings& s) { s.m_bSupportListB = 1; }, 1, 0},
        {"test, line memorization single B", [](DrillSettings& s) { s.m_nDrillMode = 2, s.m_bLineSingleB = 1; }, 2, 0},
        {"test ignores support lists", [](DrillSettings& s) { s.m_nDrillMode = 2, s.m_bSupportListA = 1; }, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SearchDeck f;
        c.setup(f.win.m_doc.m_set);
        f.win.Search(true);
        ASSERT_EQ(f.win.m_searchRequests.size(), 1u);
        const SearchRequest& r = f.win.m_searchRequests[0];
        EXPECT_EQ(r.nSide, c.side);
        EXPECT_EQ(r.bSupport, c.support);
        EXPECT_EQ(r.bExact, 1);
        EXPECT_EQ(r.nQuestionSide, f.win.m_doc.m_set.m_nQuestionSide);
        EXPECT_EQ(r.pDoc, &f.win.m_doc);
        EXPECT_EQ(r.bWholeList, 1);
    }
}

TEST(Search, NoWindowOpensWithoutAnythingToSearch)
{
    const struct {
        const char* name;
        void (*setup)(FakeDrillWindow&);
    } cases[] = {
        {"selection mode", [](FakeDrillWindow& w) { w.Refresh(E::kSelectionMode, 0); }},
        {"empty range", [](FakeDrillWindow& w) { w.m_doc.m_main.nEnd = 0; }},
        {"empty bookmark list", [](FakeDrillWindow& w) {
             // Unchecking every bookmark turns on selection mode (as the bookmark test shows), so
             // it is left before switching to the now empty bookmark list.
             w.UncheckAllBookmarks();
             w.ExitSelectionMode();
             w.BookmarkSelection();
         }},
        {"no file", [](FakeDrillWindow& w) { w.m_doc.m_strPath.clear(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SearchDeck f;
        c.setup(f.win);
        // Auto play is started so each case also shows that Search stops it even when no window
        // opens.
        f.win.StartAutoPlay(1000);
        f.win.Search(true);
        EXPECT_TRUE(f.win.m_searchRequests.empty());
        EXPECT_EQ(f.win.m_bAutoPlay, 0);
    }
}

// After the test page is checked, a cancelled search still advances to the next page (position 4).
// A confirmed search with empty text also builds no search list and leaves the mode at test.
TEST(Search, CancellingOnlyLeavesACompletedTestPage)
{
    SearchDeck d;
    auto& win = d.win;
    win.m_doc.m_set.m_nDrillMode = E::kTest;
    win.Refresh(0, 0);
    win.DisplayAnswers();
    win.CheckAnswers(0);
    win.m_searchAnswer = [](SearchRequest& r) {
        r.strSearch = "Haus";
        return 0;
    };
    win.Search(true);
    EXPECT_EQ(win.m_doc.m_bSearchList, 0);
    EXPECT_EQ(win.m_doc.m_main.nPos, 4);
    d.Answer("", 1);
    win.Search(true);
    EXPECT_EQ(win.m_doc.m_bSearchList, 0);
    EXPECT_EQ(win.m_doc.m_set.m_nDrillMode, E::kTest);
}

TEST(Search, RangeCommandsAndBookmarkSelectionLeaveTheSearchFirst)
{
    SearchDeck d;
    auto& win = d.win;
    for (auto op : {&E::SelectAll, &E::NextRange, &E::ToTop, &E::BookmarkSelection}) {
        // Refreshing back to a normal page before each search keeps the commands independent of
        // one another.
        win.Refresh(0, 0);
        d.Answer("Haus", 1);
        win.Search(true);
        ASSERT_EQ(win.m_doc.m_bSearchList, 1);
        (win.*op)();
        EXPECT_EQ(win.m_doc.m_bSearchList, 0);
        EXPECT_NE(win.m_pPos, &win.m_doc.m_search.nPos);
    }
}

} // namespace
