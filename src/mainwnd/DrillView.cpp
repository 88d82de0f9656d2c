/*
 * ViewOf copies the settings, document flags and engine counters into a DrillView, and its members
 * answer the input code's questions from that copy.
 */
#include "mainwnd/DrillView.h"

#include "drill/DrillEngine.h"

bool DrillView::OnlySide(int side) const
{
    // List mode reads the whole-item single flags, other modes the line-single ones; side 1 is A,
    // any other value B.
    const bool single = List() ? (side == 1 ? set.m_bSingleA : set.m_bSingleB)
                               : (side == 1 ? set.m_bLineSingleA : set.m_bLineSingleB);
    return single && !Selecting();
}

bool DrillView::AnswerColumnIsA() const
{
    return set.m_bLineSingleA || (!set.m_bLineSingleB && set.m_nQuestionSide == 2);
}

bool DrillView::RowPending(int row) const
{
    // Row 1 is bit 1 and row 3 bit 4; a cross keeps a row pending even when it is also circled.
    const int bit = 1 << (row - 1);
    return (nCrossRows & bit) || !((nCircleRows | nDashRows) & bit);
}

DrillView ViewOf(const DrillEngine& e)
{
    const DrillDocument& doc = e.m_doc;
    DrillView v;
    v.set = doc.m_set;
    v.bFileOpen = !doc.m_strPath.empty();
    v.bTitle = !doc.m_strTitle.empty();
    v.bSearchList = doc.m_bSearchList;
    v.nActiveCount = *e.m_pActiveCount;
    v.nSel = *e.m_pSel;
    v.nPos = *e.m_pPos;
    v.nStart = *e.m_pStart;
    v.nEnd = *e.m_pEnd;
    v.nOrderPos = *e.m_pOrderPos;
    v.nSearchEnd = doc.m_search.nEnd;
    v.nShown = e.m_nShown;
    v.nRevealed = e.m_nRevealed;
    v.nAnswerShownRows = e.m_nAnswerShownRows;
    v.nSupportShownRows = e.m_nSupportShownRows;
    v.bAnswersShown = e.m_bAnswersShown;
    v.bSupportsShown = e.m_bSupportsShown;
    v.nCircleRows = e.m_nCircleRows;
    v.nCrossRows = e.m_nCrossRows;
    v.nDashRows = e.m_nDashRows;
    v.bPositionSlider = e.m_bPositionSlider;
    v.bAutoPlay = e.m_bAutoPlay;
    v.bAutoPlaySuspended = e.m_bAutoPlaySuspended;
    v.bAutoAlternate = e.m_bAutoAlternate;
    v.nBmSel = doc.m_bm.nSel;
    v.aShown = e.m_aShown;
    // Only the first min(3, nShown) items get a flag; item numbers outside 1..m_nCount read as not
    // bookmarked.
    for (int k = 0; k < 3 && k < e.m_nShown; ++k) {
        const int item = e.m_aShown[k];
        v.aBookmarked[k] = item >= 1 && item <= doc.m_nCount && doc.m_pBookmark[item - 1] != 0;
    }
    return v;
}
