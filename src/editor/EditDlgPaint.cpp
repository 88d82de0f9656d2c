#include "editor/EditDlg.h"

#include "entrytext/EntryWrap.h"
#include "editor/RowText.h"
#include "res/Resource.h"

#include <algorithm>

// Painting. The canvas is composed offscreen and shown in one blit; the
// entry plates, the bookmark dot, hover and frames go straight to the window.

namespace {

constexpr COLORREF kFrameColour = RGB(70, 70, 70);
constexpr CRect kDragBand{0, 62, 751, 279};  // the list and the scroll bar
constexpr int kNumberRight = 57;
constexpr int kTextLeftA = 78;
constexpr int kTextLeftB = 414;
constexpr int kEntryLineHeight = 13;
constexpr int kMaxShownLines = 3;

// The settings whose lit image the bar shows over the skin.
constexpr int kBarRegions[] = {
    EditRegions::kBitNumberButton,    EditRegions::kBitInsertButton,     EditRegions::kBitModeButton,
    EditRegions::kBitShuffleButton,   EditRegions::kBitReverseButton,    EditRegions::kBitPageButton0,
    EditRegions::kBitPageButton0 << 1, EditRegions::kBitPageButton0 << 2, EditRegions::kBitQuestionAButton,
    EditRegions::kBitQuestionBButton, EditRegions::kBitAssistAButton,    EditRegions::kBitAlignAButton,
    EditRegions::kBitAssistBButton,   EditRegions::kBitAlignBButton,     EditRegions::kBitEntryKindButton,
};

void DrawImage(CDC& dc, int id, int x, int y)
{
    CBitmap bitmap;
    if (id != 0 && bitmap.LoadBitmap(id))
        dc.DrawBitmap(bitmap, x, y);
}

// Copies part of a bitmap, from (xSrc, ySrc), to (x, y).
void DrawImagePart(CDC& dc, int id, const CRect& rcSrc, int x, int y)
{
    CBitmap bitmap;
    if (!bitmap.LoadBitmap(id))
        return;
    CDC dcSrc;
    dcSrc.SelectObject(&bitmap);
    dc.BitBlt(x, y, rcSrc.Width(), rcSrc.Height(), &dcSrc, rcSrc.left, rcSrc.top, SRCCOPY);
}

}  // namespace

void CEditDlg::OnPaint()
{
    Paint(true);
}

void CEditDlg::Paint(bool bFromPaint)
{
    CDC dc;
    dc.CreateCompatibleDC(m_rcCanvas.Width(), m_rcCanvas.Height());
    dc.SelectObject(&DialogFont());
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(0, 0, 0));
    PlaceSideMarks(m_bSingleEntryA, m_bSingleEntryB);
    if (!bFromPaint && !m_bDragging)
        UpdateScrollThumb(kThumbMove, 0, 0);
    DrawCanvas(dc);
    if (m_bDragging) {
        ShowCanvas(dc, kDragBand);
        return;
    }
    ShowCanvas(dc, m_rcCanvas);
    LayoutEntryEdits(3);
    if (m_bCurBookmark)
        DrawBitmapAt(IDB_BOOKMARK_DOT, 6, 27, 7, 7, false);
    if (!bFromPaint)
        RefreshNumberField();
    if (!m_bModal)
        m_nHoverDrawn = 0;
    UpdateHover(CursorInCanvas(), m_bModal != 0);
    NotifyAccessibleChanges();
}

// While the thumb is dragged only the list and the scroll bar are composed.
void CEditDlg::DrawCanvas(CDC& dc)
{
    DrawBackground(dc);
    if (!m_bDragging)
        DrawSideMarks(dc);
    DrawRowHighlight(dc);
    DrawRows(dc);
    DrawScrollBar(dc);
    if (!m_bDragging) {
        DrawBars(dc);
        DrawHeadings(dc);
    }
}

void CEditDlg::DrawBackground(CDC& dc)
{
    const CRect rc = m_bDragging ? kDragBand : m_rcCanvas;
    DrawImagePart(dc, IDB_EDIT_SKIN, rc, rc.left, rc.top);
    if (!m_bSingleEntryA && !m_bSingleEntryB)
        return;
    const int yFrom = m_bDragging ? m_rcList.top - m_rcEntryHeaderA.top : 0;
    DrawImagePart(dc, IDB_EDIT_SKIN_SINGLE, {0, yFrom, 736, 258}, 0, m_rcEntryHeaderA.top + yFrom);
}

void CEditDlg::DrawSideMarks(CDC& dc)
{
    for (int nBit : {kBitSideAMark, kBitSideBMark})
        if (!RegionRect(nBit, ThumbRect()).IsRectEmpty())
            DrawRegion(dc, nBit, false);
}

EditLook CEditDlg::Look() const
{
    EditLook look;
    look.pSet = &m_pDoc->m_editSet;
    look.bInsertMode = m_bInsertMode;
    look.bSupportMode = m_bSupportMode;
    look.nMarkA = MarkLook(m_nFocusedEdit, kEntryEditA, m_bSupportStep, m_bSupportMode);
    look.nMarkB = MarkLook(m_nFocusedEdit, kEntryEditB, m_bSupportStep, m_bSupportMode);
    return look;
}

// A region in its normal or lit image, at its own size; a side mark is
// framed while its side enters support entries automatically.
void CEditDlg::DrawRegion(CDC& dc, int nBit, bool bLit)
{
    const CRect rc = RegionRect(nBit, ThumbRect());
    CBitmap bitmap;
    if (rc.IsRectEmpty() || !bitmap.LoadBitmap(RegionImage(nBit, bLit, Look())))
        return;
    // The thumb keeps within its track; the other images include the right
    // border their region leaves out.
    if (nBit == kBitScrollThumb) {
        CDC dcImage;
        dcImage.SelectObject(&bitmap);
        dc.BitBlt(rc.left, rc.top, rc.Width(), rc.Height(), &dcImage, 0, 0, SRCCOPY);
        return;
    }
    dc.DrawBitmap(bitmap, rc.left, rc.top);
    const int bAutoSupport = nBit == kBitSideAMark ? m_pDoc->m_set.m_bAutoSupportA
                                                   : (nBit == kBitSideBMark ? m_pDoc->m_set.m_bAutoSupportB : 0);
    if (bAutoSupport)
        dc.FrameRect({rc.left, rc.top, rc.left + bitmap.GetSize().cx, rc.top + bitmap.GetSize().cy}, kFrameColour);
}

void CEditDlg::DrawRowHighlight(CDC& dc)
{
    const int nRow = m_nCurrent - m_nTop;
    if (nRow < 0 || nRow >= kListRows || m_nCurrent == m_pDoc->m_nEditCount + 1)
        return;
    const bool bSingle = m_bSingleEntryA || m_bSingleEntryB;
    DrawImage(dc, RowHighlightImage(m_bInsertMode, m_nEntryColumn, bSingle, m_bSupportMode), 1,
              m_rcList.top + kRowHeight * nRow);
}

void CEditDlg::DrawRows(CDC& dc)
{
    const int nRows = std::min(m_pDoc->m_nEditCount - m_nTop + 1, kListRows);
    for (int r = 0; r < nRows; ++r) {
        const int nItem = m_nTop + r;
        const int y = m_rcList.top + kRowHeight * r;
        const std::string number = std::to_string(nItem);
        dc.TextOut(kNumberRight - dc.GetTextExtent(number).cx, y + 4, number);
        DrawRowTexts(dc, nItem, y);
    }
}

void CEditDlg::DrawRowTexts(CDC& dc, int nItem, int y)
{
    const ItemView item = m_pDoc->GetItem(nItem);
    const TextWidth width = [this](std::string_view text) { return m_rowWidths.Sum(text); };
    const bool bSingle = m_bSingleEntryA || m_bSingleEntryB;
    const RowRoom room = bSingle ? kSingleRowRoom : kPareRowRoom;
    if (!m_bSingleEntryB)
        dc.TextOut(kTextLeftA, y + 4, ListRowText(item.mainA.View(), item.supportA.View(), room, width));
    if (!m_bSingleEntryA)
        dc.TextOut(bSingle ? kTextLeftA : kTextLeftB, y + 4,
                   ListRowText(item.mainB.View(), item.supportB.View(), room, width));
    if (item.bookmark)
        DrawImage(dc, IDB_BOOKMARK_DOT, 6, y + 6);
}

void CEditDlg::DrawScrollBar(CDC& dc)
{
    DrawImage(dc, IDB_SCROLL_TRACK, m_rcScrollTrack.left, m_rcScrollTrack.top);
    DrawRegion(dc, kBitScrollThumb, m_nPressed == kBitScrollThumb);
}

void CEditDlg::DrawBars(CDC& dc)
{
    for (int nBit : kBarRegions)
        DrawRegion(dc, nBit, false);
}

void CEditDlg::DrawHeadings(CDC& dc)
{
    DrawHeading(dc, m_editHeadingA, m_rcSideAMark, 1);
    DrawHeading(dc, m_editHeadingB, m_rcSideBMark, 2);
}

// A heading is edited over its white box, or drawn after its mark. A drawn
// heading stops short of the next mark (or the cross), so a long one never
// covers it.
void CEditDlg::DrawHeading(CDC& dc, CEdit& edit, const CRect& rcMark, int nSide)
{
    if (rcMark.IsRectEmpty())
        return;
    if (m_nHeadingEdit == nSide) {
        edit.MoveWindow(rcMark.left + 43, rcMark.top + 7, 220, 12);
        DrawImage(dc, IDB_HEADING_BOX, rcMark.left + 21, 0);
        return;
    }
    edit.MoveWindow(CRect{});
    const bool bBeforeSideB = rcMark.left < m_rcSideBMark.left;
    const CRect rcText{rcMark.left + 24, 4, (bBeforeSideB ? m_rcSideBMark.left : m_rcClearButton.left) - 2, 19};
    CDC dcText;
    dcText.CreateCompatibleDC(rcText.Width(), rcText.Height());
    dcText.BitBlt(0, 0, rcText.Width(), rcText.Height(), &dc, rcText.left, rcText.top, SRCCOPY);
    dcText.SetBkMode(TRANSPARENT);
    dcText.TextOut(0, 0, EditText(nSide == 1 ? kHeadingEditA : kHeadingEditB));
    dc.BitBlt(rcText.left, rcText.top, rcText.Width(), rcText.Height(), &dcText, 0, 0, SRCCOPY);
}

void CEditDlg::ShowCanvas(CDC& dc, const CRect& rc)
{
    CClientDC client(this);
    client.SetViewportOrg(kCanvasOrigin.x, kCanvasOrigin.y);
    client.BitBlt(rc.left, rc.top, rc.Width(), rc.Height(), &dc, rc.left, rc.top, SRCCOPY);
}

// The caret goes after the number, nothing selected.
void CEditDlg::RefreshNumberField()
{
    const int nLength = static_cast<int>(m_editNumber.GetWindowText().size());
    m_editNumber.SetSel(nLength, nLength);
}

// Entry layout.

void CEditDlg::LayoutEntryEdits(int nSides)
{
    if (nSides & 1)
        LayoutEntryEdit(m_editEntryA, 110, m_bSingleEntryA, m_bSingleEntryB);
    if (nSides & 2)
        LayoutEntryEdit(m_editEntryB, m_bSingleEntryB ? 110 : 446, m_bSingleEntryB, m_bSingleEntryA);
}

// The edit shows up to three lines of its text, centred in the entry area
// over its white plate; a bordered plate says that there are more.
void CEditDlg::LayoutEntryEdit(CEdit& edit, int x0, bool bSingle, bool bOtherSingle)
{
    if (bOtherSingle) {
        edit.MoveWindow(CRect{});
        return;
    }
    const int nWidth = bSingle ? 605 : 270;
    const int nLines = CountDisplayLines(edit.GetWindowText(), nWidth, kEntryEditWrap,
                                         [this](std::string_view ch) { return m_entryWidths.Of(ch); });
    const int n = std::min(nLines, kMaxShownLines);
    const int nPlate = nLines > kMaxShownLines ? (bSingle ? IDB_PLATE_SINGLE_BORDERED : IDB_PLATE_BORDERED)
                                                : (bSingle ? IDB_PLATE_SINGLE : IDB_PLATE);
    DrawBitmapAt(nPlate, x0 - 14, 22, bSingle ? 609 : 274, 40, false);
    edit.MoveWindow(x0, 48 - n * kEntryLineHeight / 2, nWidth, kEntryLineHeight * n);
}

// Straight to the screen.

void CEditDlg::DrawBitmapAt(int id, int x, int y, int w, int h, bool bFrame)
{
    CClientDC dc(this);
    dc.SetViewportOrg(kCanvasOrigin.x, kCanvasOrigin.y);
    DrawImagePart(dc, id, {0, 0, w, h}, x, y);
    if (bFrame)
        dc.FrameRect({x, y, x + w, y + h}, kFrameColour);
}

void CEditDlg::FrameAt(int x, int y, int w, int h)
{
    CClientDC dc(this);
    dc.SetViewportOrg(kCanvasOrigin.x, kCanvasOrigin.y);
    dc.FrameRect({x, y, x + w, y + h}, kFrameColour);
}
