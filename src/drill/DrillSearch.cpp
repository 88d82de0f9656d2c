/*
 * Runs a search over the active list and shows its hits as a list, then leaves that list again.
 * Search stops autoplay, may advance a finished test page, then fills a SearchRequest and hands it
 * to the modal search window. If it is confirmed with text, the hits are collected and the
 * position cursors are pointed at the search cursor. The display settings are then turned into a
 * list of the searched side, and the page is refreshed. ExitSearch drops the hit list, points the
 * cursors back at the selected list and refreshes.
 */
#include "DrillEngine.h"

#include "drill/TextMatch.h"

void DrillEngine::Search(bool wholeList)
{
    DrillSettings& s = m_doc.m_set;
    StopAutoPlay();
    // Nothing is searched without a deck, during selection mode, with an empty active list or with
    // an empty range (end one below start).
    if (!FileOpen() || s.m_bSelectionMode || *m_pActiveCount == 0 || *m_pEnd - *m_pStart + 1 == 0)
        return;
    // A test page whose rows are all answered is advanced first, so leaving search later does not
    // return to a finished page.
    if (PageComplete() && s.m_nDrillMode == kTest)
        AdvanceIfPageDone(kAdvanceFull);
    SearchRequest request = SearchRequestFor(wholeList);
    m_bBusy = 1;
    ClearHover();
    const int searched = RunSearchWindow(request);
    m_bBusy = 0;
    // A cancelled window or an empty search text leaves the lists and settings unchanged.
    if (!searched || request.strSearch.empty())
        return;
    s.m_bBookmarkList = request.bBookmarks;
    SelectList(s.m_bBookmarkList);
    // The whole list runs from 1 to the active count; otherwise only the current range start ..
    // end is searched.
    const int first = wholeList ? 1 : *m_pStart;
    const int last = wholeList ? *m_pActiveCount : *m_pEnd;
    // The hit count becomes the search list's end, so the range walked afterwards is 1 .. count;
    // zero hits give an empty range.
    m_doc.m_search.nEnd = CollectHits(request, first, last);
    m_doc.m_bSearchList = 1;
    m_doc.Step(0, DrillDocument::kStepBoth);
    // These must point at the search cursor before Refresh, or the page would be taken from the
    // list that was left.
    m_pPos = &m_doc.m_search.nPos;
    m_pOrderPos = &m_doc.m_search.nOrderPos;
    ShowSearchResult(request.nSide, request.bSupport);
    // In random order the shown number is one-based: order position 0 shows as 1.
    m_nShownNumber = s.m_bRandom ? *m_pOrderPos + 1 : *m_pPos;
    m_nRevealed = 1;
    Refresh(0, 0);
}

// The side searched is the question side, unless only the other one is on
// screen.
int DrillEngine::SearchedSide() const
{
    const DrillSettings& s = m_doc.m_set;
    const bool list = s.m_nDrillMode == kList;
    const bool onlyB = list ? (s.m_bSingleB || s.m_bSupportRefB) : s.m_bLineSingleB;
    const bool onlyA = list ? (s.m_bSingleA || s.m_bSupportRefA) : s.m_bLineSingleA;
    if (s.m_nQuestionSide == 1 && onlyB)
        return 2;
    if (s.m_nQuestionSide == 2 && onlyA)
        return 1;
    return s.m_nQuestionSide;
}

SearchRequest DrillEngine::SearchRequestFor(bool wholeList) const
{
    const DrillSettings& s = m_doc.m_set;
    SearchRequest request;
    request.pDoc = &m_doc;
    request.nSide = SearchedSide();
    request.nQuestionSide = s.m_nQuestionSide;
    request.bExact = 1;
    const int supportList = request.nSide == 1 ? s.m_bSupportListA : s.m_bSupportListB;
    request.bSupport = s.m_nDrillMode == kList && (supportList || s.m_bSupportRefA || s.m_bSupportRefB);
    request.bBookmarks = s.m_bBookmarkList;
    request.bWholeList = wholeList;
    return request;
}

// Writes the item numbers of the hits among list positions first .. last of
// the active list, in list order, and returns their number. One pass, in
// place: nothing is allocated.
int DrillEngine::CollectHits(const SearchRequest& request, int first, int last)
{
    // Each item has a main entry and a support entry side by side, so item i's text sits at
    // 2*(i-1) and its support one further on.
    const ByteString* texts = (request.nSide == 1 ? m_doc.m_pSideA : m_doc.m_pSideB).Data() + request.bSupport;
    const int* bookmarkItems = m_doc.m_set.m_bBookmarkList ? m_doc.m_pBookmarkItems.Data() : nullptr;
    const TextMatch match(request.strSearch, request.bExact != 0);
    int* hits = m_doc.m_pSearchItems.Data();
    int count = 0;
    for (int position = first; position <= last; ++position) {
        // In the bookmark list a position is looked up to get its item number; otherwise position
        // and item are the same.
        const int item = bookmarkItems ? bookmarkItems[position - 1] : position;
        if (match.Matches(texts[2 * (item - 1)].View()))
            hits[count++] = item;
    }
    return count;
}

void DrillEngine::ShowSearchResult(int side, int support)
{
    DrillSettings& s = m_doc.m_set;
    // Support reference and support list views are dropped, and a side shown alone is moved or
    // converted to the searched side so the hits stay visible.
    s.m_bSupportRefA = s.m_bSupportRefB = 0;
    s.m_bSupportListA = s.m_bSupportListB = 0;
    if (s.m_nDrillMode == kList) {
        if (side == 1 && s.m_bSingleB)
            s.m_bSingleA = 1, s.m_bSingleB = 0;
        if (side == 2 && s.m_bSingleA)
            s.m_bSingleA = 0, s.m_bSingleB = 1;
    } else {
        s.m_nDrillMode = kList;
        s.m_bSingleA = s.m_bSingleB = 0;
        if (s.m_bLineSingleA || s.m_bLineSingleB) {
            s.m_bLineSingleA = s.m_bLineSingleB = 0;
            (side == 1 ? s.m_bSingleA : s.m_bSingleB) = 1;
        } else if (s.m_bLinePareA || s.m_bLinePareB) {
            s.m_bLinePareA = s.m_bLinePareB = 0;
        }
    }
    // When support entries were searched, RowText then adds each hit's support in brackets.
    if (support)
        (side == 1 ? s.m_bSupportDisplayA : s.m_bSupportDisplayB) = 1;
}

void DrillEngine::ExitSearch()
{
    m_doc.m_search.nEnd = -1;
    m_doc.m_bSearchList = 0;
    StopAutoPlay();
    SelectList(m_doc.m_set.m_bBookmarkList);
    Refresh(0, 0);
}
