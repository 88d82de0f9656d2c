#include "mainwnd/DrillView.h"

#include "drill/DrillEngine.h"

bool DrillView::OnlySide(int side) const
{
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
    const int bit = 1 << (row - 1);
    return (nCrossRows & bit) || !((nCircleRows | nDashRows) & bit);
}

DrillView ViewOf(const DrillEngine& e)
{
    DrillView v;
    v.set = e.m_doc.m_set;
    v.bFileOpen = !e.m_doc.m_strPath.empty();
    v.bSearchList = e.m_doc.m_bSearchList != 0;
    v.bAutoPlay = e.m_bAutoPlay != 0;
    v.bAutoPlaySuspended = e.m_bAutoPlaySuspended != 0;
    v.bAutoAlternate = e.m_bAutoAlternate != 0;
    v.bAnswersShown = e.m_bAnswersShown != 0;
    v.bSupportsShown = e.m_bSupportsShown != 0;
    v.bPositionSlider = e.m_bPositionSlider != 0;
    v.nShown = e.m_nShown;
    v.nCircleRows = e.m_nCircleRows;
    v.nCrossRows = e.m_nCrossRows;
    v.nDashRows = e.m_nDashRows;
    return v;
}
