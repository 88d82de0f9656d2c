/*
 * Draws hover and pressed faces straight onto the window's client area in panel coordinates, and
 * carries the two sliders' drag state between the window and SliderMath. UpdateHover asks
 * TrackHover which region to light and which to return to normal, draws them, then draws the
 * frames for the active page-size button and the search button over them. The slider trackers copy
 * the stored value, drag flag, grab and thumb edge into a SliderState, let TrackRange or
 * TrackPosition move them, and write the result back. RedrawBar builds one bar offscreen and
 * copies it to the screen.
 */
#include "mainwnd/TQ7Dlg.h"

#include "mainwnd/HoverTable.h"
#include "mainwnd/SliderMath.h"
#include "res/Resource.h"

namespace {

// Loads the bitmap only to read its size; a failed load gives 0 x 0, so nothing visible is drawn
// for that face.
CSize BitmapSize(int id)
{
    CBitmap bitmap;
    return bitmap.LoadBitmap(id) ? bitmap.GetSize() : CSize{};
}

}  // namespace

void CTQ7Dlg::DrawBitmapAt(int id, int x, int y, int w, int h, bool frame)
{
    CClientDC dc(this);
    // With this origin, panel point (0, 0) lands at client point (11, 6).
    dc.SetViewportOrg(kPanelOrigin.x, kPanelOrigin.y);
    // The cut rectangle comes from origin and size: x 20, y 30, w 15, h 10 gives {20, 30, 35, 40}.
    DrawBitmapPart(dc, id, {x, y, x + w, y + h});
    if (frame)
        dc.FrameRect({x, y, x + w, y + h}, kDarkFrame);
}

void CTQ7Dlg::DrawFrameAt(int x, int y, int w, int h)
{
    CClientDC dc(this);
    dc.SetViewportOrg(kPanelOrigin.x, kPanelOrigin.y);
    dc.FrameRect({x, y, x + w, y + h}, kDarkFrame);
}

void CTQ7Dlg::DrawMarkedBitmapAt(int id, int x, int y, int w, int h, bool frame, bool dark)
{
    CClientDC dc(this);
    dc.SetViewportOrg(kPanelOrigin.x, kPanelOrigin.y);
    DrawBitmapPart(dc, id, {x, y, x + w, y + h});
    // The overlay goes on after the bitmap and before the frame, so the frame stays on top.
    DrawBracketOverlay(dc, dark ? IDB_BRACKET_BLACK : IDB_BRACKET_GREY, x, y);
    if (frame)
        dc.FrameRect({x, y, x + w, y + h}, kDarkFrame);
}

void CTQ7Dlg::DrawHoverFace(const CRect& rc, const Face& face)
{
    // An empty rectangle means the region has no place in the current layout.
    if (rc.IsRectEmpty())
        return;
    CSize size = BitmapSize(face.nImage);
    // The range thumb is cut at the bar's end, as the full repaint draws it.
    if (rc == m_rcRangeThumb)
        size.cx = rc.Width();
    // A nonzero overlay uses the bracket variant, which is dark only when the overlay is
    // IDB_BRACKET_BLACK; any other value is drawn grey.
    if (face.nOverlay)
        DrawMarkedBitmapAt(face.nImage, rc.left, rc.top, size.cx, size.cy, face.bFrame,
                           face.nOverlay == IDB_BRACKET_BLACK);
    else
        DrawBitmapAt(face.nImage, rc.left, rc.top, size.cx, size.cy, face.bFrame);
    // The dot is a 7 x 7 image set 4 pixels in from the region's top-left corner.
    if (face.nDot)
        DrawBitmapAt(face.nDot, rc.left + 4, rc.top + 4, 7, 7, false);
}

// Hover and pressed images: the region under the pointer (or the one held
// pressed) lights up, the ones that lost it return to their normal face.
void CTQ7Dlg::UpdateHover(int x, int y, bool bRestoreAll)
{
    // While a drag holds a thumb, or while the solid setting is on, the faces are left as they
    // are.
    if (m_bDragging || m_doc.m_set.m_bSolid)
        return;
    const DrillView v = View();
    const HoverChange change = TrackHover(HoverPlaces(*this, v), {x, y}, bRestoreAll);
    if (const HoverRegion* pLit = HoverRegionOfBit(static_cast<unsigned>(change.nDraw)))
        DrawHoverFace(pLit->rect(*this), pLit->face(v, true));
    RestoreHover(v, change.nRestore);
    // The frames are drawn after the restores so that a restored face cannot cover them. Page size
    // 2, for example, frames m_rcPageButton[1]; sizes outside 1..3 get no frame.
    if (m_doc.m_set.m_bOneByOne && m_doc.m_set.m_nPageSize >= 1 && m_doc.m_set.m_nPageSize <= 3) {
        const CRect& rc = m_rcPageButton[m_doc.m_set.m_nPageSize - 1];
        DrawFrameAt(rc.left, rc.top, rc.Width(), rc.Height());
    }
    if (m_doc.m_bSearchList)
        DrawFrameAt(m_rcSearchButton.left, m_rcSearchButton.top, m_rcSearchButton.Width() + 1,
                    m_rcSearchButton.Height());
    // Capture is left alone while m_bBusy is set.
    if (!m_bBusy)
        FollowCapture(*this, StepCapture(false));
}

// Every region in `bits` gets its normal face back.
void CTQ7Dlg::RestoreHover(const DrillView& v, int bits)
{
    // Each pass takes the lowest set bit and clears it: bits 0b1010 visit 0b0010, then 0b1000.
    for (unsigned rest = static_cast<unsigned>(bits); rest != 0; rest &= rest - 1)
        if (const HoverRegion* pRegion = HoverRegionOfBit(rest & (~rest + 1)))
            DrawHoverFace(pRegion->rect(*this), pRegion->face(v, false));
}

void CTQ7Dlg::TrackRangeSlider(unsigned flags, int x, int)
{
    SliderState s{*m_pSel, m_bDragging, m_nDragGrab, m_rcRangeThumb.left};
    s = TrackRange(m_rcRangeBar, *m_pActiveCount, m_doc.m_set.m_nPageSize, s, flags, x);
    // The selection takes the slider's value on every call, button down included.
    SlideSelection(s.nValue);
    m_bDragging = s.bDragging;
    m_nDragGrab = s.nGrab;
    // On a button down, SliderMath leaves the thumb where it is, so the stored rectangle is not
    // touched.
    if (flags & kSliderDown)
        return;
    m_rcRangeThumb.left = s.nThumbLeft;
    m_rcRangeThumb.right = RangeThumbRight(m_rcRangeBar, s.nThumbLeft);
}

void CTQ7Dlg::TrackPositionSlider(unsigned flags, int x, int)
{
    const DrillView v = View();
    SliderState s{PositionValue(v), m_bDragging, m_nDragGrab, m_rcPositionThumb.left};
    s = TrackPosition(m_rcPositionBar, v.RangeLength(), v.EffectivePage(), s, flags, x);
    m_bDragging = s.bDragging;
    m_nDragGrab = s.nGrab;
    if (!(flags & kSliderDown)) {
        m_rcPositionThumb.left = s.nThumbLeft;
        // The position thumb is a fixed 15 pixels wide and, unlike the range thumb, is not cut at
        // the bar's end.
        m_rcPositionThumb.right = s.nThumbLeft + 15;
    }
    // A press that leaves the slider dragging does not move the position yet. Moves, releases, and
    // presses that start no drag write the value.
    if (s.bDragging && (flags & kSliderDown))
        return;
    SlidePosition(s.nValue);
}

void CTQ7Dlg::RedrawRangeBar() { RedrawBar(m_rcRangeBar, &CTQ7Dlg::PaintRangeBar); }

void CTQ7Dlg::RedrawPositionBar() { RedrawBar(m_rcPositionBar, &CTQ7Dlg::PaintPositionBar); }

// One bar composed offscreen at its own size and shown in one step.
void CTQ7Dlg::RedrawBar(const CRect& bar, void (CTQ7Dlg::*paint)(CDC&, const DrillView&))
{
    CDC dcBar;
    dcBar.CreateCompatibleDC(bar.Width(), bar.Height());
    // The bitmap holds only the bar; with this offset, paint code in panel coordinates fits it. A
    // bar whose left edge is 40 draws panel x 40 at bitmap x 0.
    dcBar.SetViewportOrg(-bar.left, -bar.top);
    (this->*paint)(dcBar, View());
    dcBar.SetViewportOrg(0, 0);
    CClientDC dc(this);
    dc.SetViewportOrg(kPanelOrigin.x, kPanelOrigin.y);
    // The bar appears in a single copy, so it is never seen half drawn.
    dc.BitBlt(bar.left, bar.top, bar.Width(), bar.Height(), &dcBar, 0, 0, SRCCOPY);
}
