#include "EditorEngine.h"

#include "drill/TextMatch.h"

namespace {

constexpr const char* kNotFound = "Cannot search any items.          　  　";

} // namespace

void EditorEngine::SearchItems()
{
    const Action action(*this);
    if (ItemCount() == 0)
        return;
    SearchRequest request = SearchRequestFor();
    m_bModal = 1;
    const int ok = RunSearchWindow(request);
    m_bModal = 0;
    if (ok && !request.strSearch.empty())
        ShowSearchResult(request, FindItem(request, SearchStart(request)));
}

// A search repeated on the item it found moves on past it.
int EditorEngine::SearchStart(const SearchRequest& request) const
{
    int start = m_nCurrent;
    if (request.strSearch == m_strSearchText && m_nCurrent == m_nSearchFrom)
        ++start;
    return start > ItemCount() ? 1 : start;
}

// The window's answers are kept for the next search, found or not.
void EditorEngine::ShowSearchResult(const SearchRequest& request, int item)
{
    m_bSupportMode = m_bSupportStep = request.bSupport;
    m_strSearchText = request.strSearch;
    m_bSearchWhole = request.bExact;
    m_bSearchBookmarked = request.bBookmarks;
    if (item != 0) {
        ShowFoundItem(item, request.nSide, request.bSupport);
        return;
    }
    Paint();
    Tell(kNotFound);
}

// The side searched: the one being entered in single entry, else the one
// typed into last.
SearchRequest EditorEngine::SearchRequestFor() const
{
    SearchRequest request;
    request.pDoc = m_pDoc;
    request.strSearch = m_strSearchText;
    request.nSide = m_bSingleEntryA ? 1 : m_bSingleEntryB ? 2 : m_nFocusedEdit == kEntryEditB ? 2 : 1;
    request.nQuestionSide = request.nSide;
    request.bExact = m_bSearchWhole;
    request.bSupport = m_bSupportMode;
    request.bBookmarks = m_bSearchBookmarked;
    request.bWholeList = 1;
    return request;
}

// The first match from `start` on, wrapping to item 1; 0 when none. One
// pass over the working list: the matches before `start` are kept for the
// wrap.
int EditorEngine::FindItem(const SearchRequest& request, int start) const
{
    const DrillDocument& doc = *m_pDoc;
    const int part = request.bSupport ? 1 : 0;
    const TextMatch match(request.strSearch, request.bExact != 0);
    int first = 0, wrapped = 0;
    doc.ForEachWorkingSource([&](int slot, bool inserted, int from) {
        const int item = slot + 1;
        if (first != 0 || (item < start && wrapped != 0))
            return;
        const ZeroArray<ByteString>& side = request.nSide == 1 ? (inserted ? doc.m_pInsSideA : doc.m_pSideA)
                                                               : (inserted ? doc.m_pInsSideB : doc.m_pSideB);
        if (request.bBookmarks && !(inserted ? doc.m_pInsBookmark[from] : doc.m_pBookmark[from]))
            return;
        if (!match.Matches(side[2 * from + part].View()))
            return;
        (item < start ? wrapped : first) = item;
    });
    return first != 0 ? first : wrapped;
}

void EditorEngine::ShowFoundItem(int item, int side, int support)
{
    m_nSearchFrom = m_nCurrent = item;
    SetCurrent(item, true);
    m_nEntryColumn = side;
    if (side == 1 && m_bSingleEntryB) {
        m_bSingleEntryA = 1;
        m_bSingleEntryB = 0;
        m_pDoc->m_set.m_bAutoSupportA = support;
    } else if (side == 2 && m_bSingleEntryA) {
        m_bSingleEntryA = 0;
        m_bSingleEntryB = 1;
        m_pDoc->m_set.m_bAutoSupportB = support;
    }
    LoadCurrentItem();
}
