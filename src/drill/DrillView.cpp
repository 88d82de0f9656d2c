/*
 * Builds the view's inputs: side and row rules shared with the engine, and DrillEngine::View,
 * which copies the settings, cursor values and page state into one DrillView.
 */
#include "drill/DrillView.h"

#include "drill/DrillEngine.h"

bool DrillView::OnlySide(int side) const
{
    // Mode 1 is listing, where the side shown alone comes from the single flags; in the other
    // modes it comes from the line-single flags.
    const bool single = List() ? (side == 1 ? set.m_bSingleA : set.m_bSingleB)
                               : (side == 1 ? set.m_bLineSingleA : set.m_bLineSingleB);
    return single && !Selecting();
}

bool AnswerColumnIsA(const DrillSettings& s)
{
    const bool list = s.m_nDrillMode == 1;
    if (list ? s.m_bSingleA : s.m_bLineSingleA)
        return true;
    if (list ? s.m_bSingleB : s.m_bLineSingleB)
        return false;
    return s.m_nQuestionSide == 2;
}

bool RowPending(int row, int nCircleRows, int nCrossRows, int nDashRows)
{
    // Example: row 2 is bit 2. The row is pending if it is crossed, or if it is neither circled
    // nor dashed.
    const int bit = 1 << (row - 1);
    return (nCrossRows & bit) || !((nCircleRows | nDashRows) & bit);
}

DrillView DrillEngine::View() const
{
    const DrillDocument& doc = m_doc;
    DrillView v;
    v.set = doc.m_set;
    v.bFileOpen = !doc.m_strPath.empty();
    v.bTitle = !doc.m_strTitle.empty();
    v.bSearchList = doc.m_bSearchList;
    v.nActiveCount = *m_pActiveCount;
    v.nSel = *m_pSel;
    v.nPos = *m_pPos;
    v.nStart = *m_pStart;
    v.nEnd = *m_pEnd;
    v.nOrderPos = *m_pOrderPos;
    v.nSearchEnd = doc.m_search.nEnd;
    v.nShown = m_nShown;
    v.nRevealed = m_nRevealed;
    v.nAnswerShownRows = m_nAnswerShownRows;
    v.nSupportShownRows = m_nSupportShownRows;
    v.bAnswersShown = m_bAnswersShown;
    v.bSupportsShown = m_bSupportsShown;
    v.nCircleRows = m_nCircleRows;
    v.nCrossRows = m_nCrossRows;
    v.nDashRows = m_nDashRows;
    v.bPositionSlider = m_bPositionSlider;
    v.bAutoPlay = m_bAutoPlay;
    v.bAutoPlaySuspended = m_bAutoPlaySuspended;
    v.bAutoAlternate = m_bAutoAlternate;
    v.nBmSel = doc.m_bm.nSel;
    v.aShown = m_aShown;
    for (int k = 0; k < 3 && k < m_nShown; ++k) {
        const int item = m_aShown[k];
        // Only the filled rows are checked, and item numbers outside 1 .. count give no bookmark.
        // Unfilled rows keep the zero they started with.
        v.aBookmarked[k] = item >= 1 && item <= doc.m_nCount && doc.m_pBookmark[item - 1] != 0;
    }
    return v;
}
