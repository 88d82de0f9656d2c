#include "editor/EditDlg.h"

// Hover and pressed feedback: one region at a time, drawn straight to the
// window, and the mouse capture held while a region is lit so that the
// window sees the pointer leave.

void CEditDlg::UpdateHover(CPoint pt, bool bClearAll)
{
    if (m_bDragging)
        return;
    const int nLit = bClearAll ? 0 : LitRegion(pt);
    {
        CClientDC dc(this);
        dc.SetViewportOrg(kCanvasOrigin.x, kCanvasOrigin.y);
        // Neighbours share a border column: the lit image goes last, so
        // its border is the one that shows.
        for (const Place& place : kHoverOrder) {
            if ((m_nHoverDrawn & place.nBit) && place.nBit != nLit) {
                DrawRegion(dc, place.nBit, false);
                m_nHoverDrawn &= ~place.nBit;
            }
        }
        if (nLit && !(m_nHoverDrawn & nLit)) {
            DrawRegion(dc, nLit, true);
            m_nHoverDrawn |= nLit;
        }
        DrawSettingFrames(dc);
    }
    if (!m_bModal)
        KeepCaptureWhileLit(nLit != 0, m_bCaptureReleased);
}

// The first region in hover order that is pressed, or under the pointer
// while no button is pressed. The arrows light only by hovering; the mode
// button also while the right button holds it.
int CEditDlg::LitRegion(CPoint pt) const
{
    const bool bNoButton = m_nPressed == 0 && m_nRightPressed == 0;
    for (const Place& place : kHoverOrder) {
        const bool bArrow = place.nBit == kBitScrollUp || place.nBit == kBitScrollDown;
        const bool bUnder = PlaceRect(place, ThumbRect()).PtInRect(pt);
        if (bNoButton && bUnder)
            return place.nBit;
        if (!bArrow && (place.nBit == m_nPressed || (place.nBit == kBitModeButton && m_nRightPressed == kBitModeButton)))
            return place.nBit;
    }
    return 0;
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

