/*
 * Draws the main dialog. PaintMain takes a DrillView snapshot and blits the background. It then
 * composes the panel in an offscreen DC, starting from the skin. Unless the editor is open,
 * LayoutPanel stores the hit rectangles the mouse code tests, and the painters draw over the skin.
 * In solid mode the heading bar, row markers, number labels and bottom row are skipped. ShowPanel
 * copies the result to kPanelOrigin, after which the position text, entry boxes and hover
 * highlight are brought up to date. DrawLoadProgress is separate: it redraws only one band from a
 * skin copy in m_dcLoadSkin, which its call with i == 0 must create.
 */
#include "mainwnd/TQ7Dlg.h"

#include "mainwnd/SliderMath.h"
#include "res/Resource.h"

#include <cstdio>

namespace {

// The band of the panel that the loading strip and its texts cover.
constexpr CRect kLoadBand{308, 78, 443, 125};
// Panel-space frames: PaintActionButton draws the first while the search list is shown, and the
// second while the bookmark list is active.
constexpr CRect kSearchFrame{150, 207, 301, 233};
constexpr CRect kEntryAreaFrame{0, 21, 751, 180};

std::string Format(const char* pFormat, const char* pWord, int n)
{
    // snprintf cuts any longer result to 47 characters and always terminates it.
    char text[48];
    std::snprintf(text, sizeof text, pFormat, pWord, n);
    return text;
}

// The label shows the row's aShown entry, so row k holding 12 reads "No. 12".
std::string NumberLabel(const DrillView& v, int k) { return Format("%s %d", "No.", v.aShown[k]); }

}  // namespace

void CTQ7Dlg::DrawBitmapAt(CDC& dc, int id, int x, int y)
{
    CBitmap bitmap;
    // A bitmap that fails to load simply draws nothing.
    if (bitmap.LoadBitmap(id))
        dc.DrawBitmap(bitmap, x, y);
}

// The bracket pair over a side mark: the mask ANDed, then the colour ORed.
void CTQ7Dlg::DrawBracketOverlay(CDC& dc, int nOverlay, int x, int y)
{
    CBitmap mask, colour;
    if (mask.LoadBitmap(IDB_BRACKET_MASK) && colour.LoadBitmap(nOverlay)) {
        // The AND must come first: it blanks the bracket's pixels so the following OR adds its
        // colour onto black rather than mixing it with the mark below.
        dc.DrawBitmap(mask, x, y, SRCAND);
        dc.DrawBitmap(colour, x, y, SRCPAINT);
    }
}

void CTQ7Dlg::DrawBitmapPart(CDC& dc, int id, const CRect& rc, int srcX)
{
    CBitmap bitmap;
    // An empty rectangle returns before any bitmap is loaded.
    if (rc.IsRectEmpty() || !bitmap.LoadBitmap(id))
        return;
    CDC dcBitmap;
    dcBitmap.SelectObject(&bitmap);
    // srcX picks the horizontal offset into the bitmap, so a partial fill shows the slice matching
    // its place on the bar; the source row always starts at 0.
    dc.BitBlt(rc.left, rc.top, rc.Width(), rc.Height(), &dcBitmap, srcX, 0, SRCCOPY);
}

// The full repaint, composed offscreen and shown in one step.
void CTQ7Dlg::PaintMain(int bRepaintOnly)
{
    const DrillView v = View();
    ShowBackground();
    CDC dcPanel;
    // The panel DC is sized to m_rcPanel, and the skin variant follows the solid setting in the
    // view.
    dcPanel.CreateCompatibleDC(m_rcPanel.Width(), m_rcPanel.Height());
    DrawBitmapAt(dcPanel, v.set.m_bSolid ? IDB_MAIN_SKIN_SOLID : IDB_MAIN_SKIN, 0, 0);
    // With the editor open, only the bare skin is shown. Layout, hit rectangles, the position text
    // and the hover state keep their earlier values.
    if (m_bEditorOpen) {
        ShowPanel(dcPanel);
        return;
    }
    // Layout must precede drawing because each painter below reads the rectangles it stores.
    LayoutPanel(v, bRepaintOnly);
    dcPanel.SetBkMode(TRANSPARENT);
    if (!v.set.m_bSolid && v.bFileOpen)
        PaintHeadingBar(dcPanel, v);
    if (!v.set.m_bSolid)
        PaintRowMarkers(dcPanel, v);
    PaintRowMarks(dcPanel, v);
    if (!v.set.m_bSolid) {
        PaintNumberLabels(dcPanel, v);
        PaintBottomRow(dcPanel, v);
    }
    ShowPanel(dcPanel);
    UpdatePositionText(bRepaintOnly);
    LayoutEntryBoxes(kAllEntryBoxes);
    NameEntryBoxes(v);
    m_editPosition.Invalidate();
    // The panel was just redrawn, so m_nHoverDrawn is cleared (but not while m_bBusy) before
    // UpdateHover is given the cursor in panel coordinates.
    if (!m_bBusy)
        m_nHoverDrawn = 0;
    const CPoint pt = GetCursorPos();
    UpdateHover(pt.x - kPanelOrigin.x, pt.y - kPanelOrigin.y, m_bBusy != 0);
    NotifyAccessibleChanges();
}

void CTQ7Dlg::ShowBackground()
{
    CDC dcBackground;
    dcBackground.CreateCompatibleDC(m_rcBackground.Width(), m_rcBackground.Height());
    // The background reads the solid setting from m_doc directly rather than from the view.
    DrawBitmapAt(dcBackground, m_doc.m_set.m_bSolid ? IDB_MAIN_BACKGROUND_SOLID : IDB_MAIN_BACKGROUND, 0, 0);
    CClientDC dc(this);
    dc.BitBlt(0, 0, m_rcBackground.Width(), m_rcBackground.Height(), &dcBackground, 0, 0, SRCCOPY);
}

void CTQ7Dlg::ShowPanel(CDC& dcPanel)
{
    CClientDC dc(this);
    // The viewport origin puts the panel's (0, 0) at kPanelOrigin, the same offset PanelPoint
    // subtracts.
    dc.SetViewportOrg(kPanelOrigin.x, kPanelOrigin.y);
    dc.BitBlt(0, 0, m_rcPanel.Width(), m_rcPanel.Height(), &dcPanel, 0, 0, SRCCOPY);
}

void CTQ7Dlg::PaintHeadingBar(CDC& dc, const DrillView& v)
{
    DrawBitmapAt(dc, AnswerButtonFace(v, false), m_rcAnswerButton.left, m_rcAnswerButton.top);
    PaintSideMark(dc, v, 1, m_rcSideAMark);
    PaintSideMark(dc, v, 2, m_rcSideBMark);
    DrawBitmapAt(dc, NumberButtonFace(v, false), m_rcNumberButton.left, m_rcNumberButton.top);
}

void CTQ7Dlg::PaintSideMark(CDC& dc, const DrillView& v, int side, const CRect& rc)
{
    if (rc.IsRectEmpty() || !SideMarkDrawn(v, side))
        return;
    const Face face = SideMarkFace(v, side, false);
    DrawBitmapAt(dc, face.nImage, rc.left, rc.top);
    if (face.nOverlay)
        DrawBracketOverlay(dc, face.nOverlay, rc.left, rc.top);
    if (face.bFrame)
        dc.FrameRect(rc, kDarkFrame);
    // The heading text sits 24 pixels right of the mark, at a fixed y of 2 rather than at rc.top.
    dc.TextOut(rc.left + 24, 2, side == 1 ? m_doc.m_strHeadingA : m_doc.m_strHeadingB);
}

// Where what can be hit lies, before anything is drawn: the side marks,
// the rows' regions with the widths of their number labels, and the thumbs
// at their sliders' values (left where a drag holds them).
void CTQ7Dlg::LayoutPanel(const DrillView& v, int bRepaintOnly)
{
    // Solid mode places only the rows, so the side marks and thumbs keep whatever rectangles they
    // had.
    if (v.set.m_bSolid)
        return PlaceRows(v);
    if (v.bFileOpen) {
        const HeadingMarks marks = HeadingMarkRects(v);
        m_rcSideAMark = marks.rcA;
        m_rcSideBMark = marks.rcB;
    }
    PlaceRows(v);
    PlaceNumberLabels(v);
    // A plain repaint also keeps the thumbs where they are, not only a drag.
    if (!bRepaintOnly && !m_bDragging)
        PlaceThumbs(v);
}

void CTQ7Dlg::PlaceRows(const DrillView& v)
{
    const RowRects rows = RowRectangles(v);
    m_rcRowMark = rows.marker;
    m_rcResultMark = rows.result;
    m_rcRowNumber = rows.number;
    m_rcRangeMark = rows.range;
}

// A row's number label is hit where its text runs.
void CTQ7Dlg::PlaceNumberLabels(const DrillView& v)
{
    if (!v.set.m_bNumbering && !v.Selecting())
        return;
    const CDC dcMeasure;
    // The right edge is set from the measured text width, so a click past the end of "No. n"
    // misses the label. At most three rows are measured.
    for (int k = 0; k < v.nShown && k < 3; ++k)
        m_rcRowNumber[k].right = m_rcRowNumber[k].left + dcMeasure.GetTextExtent(NumberLabel(v, k)).cx;
}

void CTQ7Dlg::PlaceThumbs(const DrillView& v)
{
    m_rcRangeThumb.left = RangeThumbLeft(m_rcRangeBar, v);
    // The range thumb's width comes from RangeThumbRight, while the position thumb is a fixed 15
    // pixels wide.
    m_rcRangeThumb.right = RangeThumbRight(m_rcRangeBar, m_rcRangeThumb.left);
    m_rcPositionThumb.left = PositionThumbLeft(m_rcPositionBar, v);
    m_rcPositionThumb.right = m_rcPositionThumb.left + 15;
}

void CTQ7Dlg::PaintRowMarkers(CDC& dc, const DrillView& v)
{
    for (int k = 0; k < v.nShown && k < 3; ++k) {
        const CRect& rc = m_rcRowMark[k];
        const Face face = RowMarkerFace(v, k, false);
        DrawBitmapAt(dc, face.nImage, rc.left, rc.top);
        if (face.bFrame)
            dc.FrameRect(rc, kDarkFrame);
        if (face.nDot)
            DrawBitmapAt(dc, face.nDot, rc.left + 4, rc.top + 4);
    }
}

void CTQ7Dlg::PaintRowMarks(CDC& dc, const DrillView& v)
{
    for (int k = 0; k < v.nShown && k < 3; ++k) {
        // Row k uses bit 1 << k of the row masks: row 0 is 1, row 1 is 2 and row 2 is 4.
        const int bit = 1 << k;
        if (v.Selecting()) {
            const int index = v.nSel + k;
            // The range is inclusive. For example, with nSel 5, nStart 6 and nEnd 9, row 0 (index
            // 5) gets no triangle, while rows 1 and 2 (6 and 7) do.
            if (index >= v.nStart && index <= v.nEnd)
                DrawBitmapAt(dc, IDB_RANGE_TRIANGLE, m_rcRangeMark[k].left, m_rcRangeMark[k].top);
            continue;
        }
        const CRect& rc = m_rcResultMark[k];
        // A circle wins over a dash for the same row, and a cross is drawn on top of either.
        if (v.nCircleRows & bit)
            DrawBitmapAt(dc, IDB_MARK_CIRCLE, rc.left, rc.top);
        else if (v.nDashRows & bit)
            DrawBitmapAt(dc, IDB_MARK_DASH, rc.left, rc.top);
        if (v.nCrossRows & bit)
            DrawBitmapAt(dc, IDB_MARK_CROSS, rc.left, rc.top);
    }
}

void CTQ7Dlg::PaintNumberLabels(CDC& dc, const DrillView& v)
{
    if (!v.set.m_bNumbering && !v.Selecting())
        return;
    for (int k = 0; k < v.nShown && k < 3; ++k) {
        const CRect& rc = m_rcRowNumber[k];
        dc.TextOut(rc.left, rc.top, NumberLabel(v, k));
        // The "/count" line goes 17 pixels below the row whose bookmark index nBmSel + k equals
        // nActiveCount.
        if (v.Selecting() && v.set.m_bBookmarkList && v.nBmSel + k == v.nActiveCount)
            dc.TextOut(rc.left, rc.top + 17, Format("%s%d", "/", v.nActiveCount));
    }
}

void CTQ7Dlg::PaintBottomRow(CDC& dc, const DrillView& v)
{
    DrawBitmapAt(dc, ModeButtonPaintFace(v), m_rcModeButton.left, m_rcModeButton.top);
    if (v.set.m_bRandom)
        DrawBitmapAt(dc, IDB_SHUFFLE_BLUE, m_rcShuffleButton.left, m_rcShuffleButton.top);
    for (int k = 0; k < 3; ++k) {
        // The third page button is always drawn, and the first two only when they match the page
        // size. Page size 1, for example, draws buttons 0 and 2.
        if (k == 2 || v.set.m_nPageSize == k + 1)
            DrawBitmapAt(dc, PageButtonFace(v, k, false), m_rcPageButton[k].left, m_rcPageButton[k].top);
    }
    // The range check keeps the index m_nPageSize - 1 inside the three buttons.
    if (v.set.m_bOneByOne && v.set.m_nPageSize >= 1 && v.set.m_nPageSize <= 3)
        dc.FrameRect(m_rcPageButton[v.set.m_nPageSize - 1], kDarkFrame);
    PaintRangeBar(dc, v);
    PaintPositionBar(dc, v);
    PaintActionButton(dc, v);
}

void CTQ7Dlg::PaintRangeBar(CDC& dc, const DrillView& v)
{
    const CRect& bar = m_rcRangeBar;
    DrawBitmapAt(dc, IDB_RANGE_BAR, bar.left, bar.top);
    const RangeFill fill = RangeFillOf(v, bar.Width());
    // The fill spans nY to nZ inside the bar's one-pixel border. It starts its source at x = nY so
    // the fill bitmap lines up with the bar beneath.
    DrawBitmapPart(dc, IDB_RANGE_FILL, {bar.left + fill.nY + 1, bar.top + 1, bar.left + fill.nZ + 1, bar.bottom - 1},
                   fill.nY);
    // At the bar's far end the thumb is cut to its region, clear of the arrow.
    const bool pressed = m_nPressed == static_cast<int>(kBitRangeThumb);
    DrawBitmapPart(dc, pressed ? IDB_RANGE_THUMB_HOVER : IDB_RANGE_THUMB, m_rcRangeThumb);
}

void CTQ7Dlg::PaintPositionBar(CDC& dc, const DrillView& v)
{
    const CRect& bar = m_rcPositionBar;
    DrawBitmapAt(dc, IDB_POSITION_BAR, bar.left, bar.top);
    // With the slider hidden, a fill shows the position. With it shown, the thumb is drawn
    // instead, but not while selecting.
    if (!v.bPositionSlider) {
        const int width = PositionFillWidth(v, bar.Width());
        DrawBitmapPart(dc, IDB_POSITION_FILL, {bar.left + 1, bar.top + 1, bar.left + 1 + width, bar.bottom - 1});
    } else if (!v.Selecting()) {
        const bool pressed = m_nPressed == static_cast<int>(kBitPositionThumb);
        DrawBitmapAt(dc, pressed ? IDB_THUMB_HOVER : IDB_THUMB, m_rcPositionThumb.left, m_rcPositionThumb.top);
    }
}

void CTQ7Dlg::PaintActionButton(CDC& dc, const DrillView& v)
{
    if (v.bSearchList)
        dc.FrameRect(kSearchFrame, kDarkFrame);
    if (v.set.m_bBookmarkList)
        dc.FrameRect(kEntryAreaFrame, kDarkFrame);
    DrawBitmapAt(dc, ActionButtonFace(v, false), m_rcActionButton.left, m_rcActionButton.top);
}

// The item number at the active list's selection cursor, unless a drag or
// a plain repaint is under way.
void CTQ7Dlg::UpdatePositionText(int bRepaintOnly)
{
    if (m_doc.m_strTitle.empty() || m_doc.m_set.m_bSolid) {
        m_strText1014.clear();
        return;
    }
    // The early returns leave the text and edit box as they were: an empty active list, a plain
    // repaint, or a shown position slider.
    if (*m_pActiveCount == 0 || bRepaintOnly || m_bPositionSlider)
        return;
    // In the bookmark list, nSel is 1-based into m_pBookmarkItems, so nSel 1 reads entry 0. The
    // main list's nSel is used as it stands.
    const int item = m_doc.m_set.m_bBookmarkList ? m_doc.m_pBookmarkItems[m_doc.m_bm.nSel - 1] : m_doc.m_main.nSel;
    m_strText1014 = std::to_string(item);
    // The entry boxes already hold their texts: every change pushes them.
    m_editPosition.SetWindowText(m_strText1014);
    m_editPosition.SetSel(0, -1);
    m_editPosition.SetSel(-1, 0);
}

// The progress strip over the skin while a large deck loads. The band is
// composed afresh from the untouched skin each time, so the percentage
// never overprints the one before.
void CTQ7Dlg::DrawLoadProgress(int i, int count)
{
    if (i == 0) {
        // Only the call with i == 0 creates the saved skin; later calls copy from it.
        m_dcLoadSkin.CreateCompatibleDC(m_rcPanel.Width(), m_rcPanel.Height());
        DrawBitmapAt(m_dcLoadSkin, IDB_MAIN_SKIN, 0, 0);
    }
    CDC dcBand;
    dcBand.CreateCompatibleDC(m_rcPanel.Width(), m_rcPanel.Height());
    dcBand.BitBlt(kLoadBand.left, kLoadBand.top, kLoadBand.Width(), kLoadBand.Height(), &m_dcLoadSkin, kLoadBand.left,
                  kLoadBand.top, SRCCOPY);
    DrawBitmapAt(dcBand, IDB_LOAD_FRAME, 308, 95);
    // Example: i 30 of count 120 gives 0.25, a fill of 33 pixels (133 × 0.25 = 33.25, truncated),
    // and the text "25 %".
    const float fDone = static_cast<float>(i) / static_cast<float>(count);
    const CRect& strip = m_rcLoadProgress;
    DrawBitmapPart(dcBand, IDB_LOAD_FILL,
                   {strip.left, strip.top, strip.left + static_cast<int>(133.0f * fDone), strip.bottom});
    dcBand.SetBkMode(TRANSPARENT);
    dcBand.TextOut(348, 78, "LOADING...");
    char percent[16];
    std::snprintf(percent, sizeof percent, "%d %%", static_cast<int>(fDone * 100.0f));
    dcBand.TextOut(365, 115, percent);
    {
        // The block ends the client DC's life before UpdateWindow runs.
        CClientDC dc(this);
        dc.SetViewportOrg(kPanelOrigin.x, kPanelOrigin.y);
        dc.BitBlt(kLoadBand.left, kLoadBand.top, kLoadBand.Width(), kLoadBand.Height(), &dcBand, kLoadBand.left,
                  kLoadBand.top, SRCCOPY);
    }
    UpdateWindow();
}
