#include "editor/EditDlg.h"

// Hover and pressed feedback: one region at a time, drawn straight to the
// window, and the mouse capture held while a region is lit so that the
// window sees the pointer leave.

void CEditDlg::UpdateHover(CPoint pt, bool bClearAll)
{
    if (m_bDragging)
        return;
    const HoverChange change = TrackHover(HoverPlaces(ThumbRect()), pt, bClearAll);
    {
        CClientDC dc(this);
        dc.SetViewportOrg(kCanvasOrigin.x, kCanvasOrigin.y);
        // Neighbours share a border column: the lit image goes last, so
        // its border is the one that shows.
        for (const Place& place : kHoverOrder)
            if (change.nRestore & place.nBit)
                DrawRegion(dc, place.nBit, false);
        if (change.nDraw)
            DrawRegion(dc, change.nDraw, true);
        DrawSettingFrames(dc);
    }
    if (!m_bModal)
        FollowCapture(*this, StepCapture(false));
}

// One by one shows as a frame round the page button, support display as a
// frame round the [S] button of its side.
void CEditDlg::DrawSettingFrames(CDC& dc)
{
    const DrillSettings& set = m_pDoc->m_editSet;
    const auto frame = [&dc](const CRect& rc) { dc.FrameRect(rc, RGB(70, 70, 70)); };
    if (set.m_bOneByOne && set.m_nPageSize >= 1 && set.m_nPageSize <= 3)
        frame(m_rcPageButton[set.m_nPageSize - 1]);
    if (set.m_bSupportDisplayA)
        frame(m_rcAssistAButton);
    if (set.m_bSupportDisplayB)
        frame(m_rcAssistBButton);
}

