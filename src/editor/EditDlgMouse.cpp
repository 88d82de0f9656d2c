/*
 * Turns mouse messages into editor actions on the canvas. A press on a button region stores that
 * region's bit in m_nPressed or m_nRightPressed and takes mouse capture. The matching release
 * looks the bit up in kLeftActions or kRightActions and runs the action only if the pointer is
 * still inside that region's rectangle, then clears the bit. List rows, scroll arrows, the scroll
 * track and the entry headers act on the press instead. List clicks are refused while the entry
 * holds typed text. A thumb drag passes through UpdateScrollThumb from press, through moves, to
 * release.
 */
#include "editor/EditDlg.h"

#include "editor/EditMenus.h"
#include "platform/Menu.h"

#include <algorithm>

// Mouse input. A click acts when the button goes up over the region it went
// down on; the list, the scroll bar and the entry headers act at once.

namespace {

// The status message shown when a list click or a wheel step over the numbers is refused because
// the entry has unsaved typed text.
constexpr const char* kInputting = "Inputting... \u3000\u3000\u3000\u3000\u3000\u3000";

using D = CEditDlg;

}  // namespace

// What a released left click does, region by region.
const CEditDlg::RegionAction CEditDlg::kLeftActions[] = {
    {kBitNumberButton, [](D& d) { d.FlipSetting(&DrillSettings::m_bNumbering); }},
    {kBitSideAMark, [](D& d) { d.EditHeading(1); }},
    {kBitSideBMark, [](D& d) { d.EditHeading(2); }},
    {kBitClearButton, [](D& d) { d.NewFile(); }},
    {kBitBookmarkButton, [](D& d) { d.ToggleBookmark(true); }},
    {kBitInsertButton, [](D& d) { d.CommitEntry(); }},
    {kBitCutButton, [](D& d) { d.CutItem(); }},
    {kBitCopyButton, [](D& d) { d.CopyItem(); }},
    {kBitPasteButton, [](D& d) { d.PasteItem(); }},
    {kBitDeleteButton, [](D& d) { d.DeleteCurrentItem(); }},
    {kBitUndoButton, [](D& d) { d.Undo(); }},
    {kBitRedoButton, [](D& d) { d.Redo(); }},
    {kBitModeButton, [](D& d) { d.CycleDrillMode(); }},
    {kBitShuffleButton, [](D& d) { d.FlipSetting(&DrillSettings::m_bRandom); }},
    {kBitReverseButton, [](D& d) { d.FlipSetting(&DrillSettings::m_bReverse); }},
    {kBitPageButton0, [](D& d) { d.SetPageButton(1, false); }},
    {kBitPageButton0 << 1, [](D& d) { d.SetPageButton(2, false); }},
    {kBitPageButton0 << 2, [](D& d) { d.SetPageButton(3, false); }},
    {kBitQuestionAButton, [](D& d) { d.SetQuestionSide(1); }},
    {kBitQuestionBButton, [](D& d) { d.SetQuestionSide(2); }},
    {kBitAssistAButton, [](D& d) { d.FlipSetting(&DrillSettings::m_bSupportAssistA); }},
    {kBitAssistBButton, [](D& d) { d.FlipSetting(&DrillSettings::m_bSupportAssistB); }},
    {kBitAlignAButton, [](D& d) { d.FlipSetting(&DrillSettings::m_bAlignLeftA); }},
    {kBitAlignBButton, [](D& d) { d.FlipSetting(&DrillSettings::m_bAlignLeftB); }},
    {kBitEntryKindButton, [](D& d) { d.SwitchEntryKind(); }},
    {kBitSearchButton, [](D& d) { d.SearchItems(); }},
    {kBitOpenButton, [](D& d) { d.OpenFile(0); }},
    {kBitSaveButton, [](D& d) { d.SaveFile(1); }},
    {kBitExitButton, [](D& d) { d.CloseWhenAllowed(); }},
};

// What a released right click does; only these regions take one.
const CEditDlg::RegionAction CEditDlg::kRightActions[] = {
    {kBitSideAMark, [](D& d) { d.ShowSideMenu(1, d.CursorInCanvas()); }},
    {kBitSideBMark, [](D& d) { d.ShowSideMenu(2, d.CursorInCanvas()); }},
    {kBitInsertButton, [](D& d) { d.TrackMenu(InsertButtonMenu(), d.CursorInCanvas(), true); }},
    {kBitModeButton, [](D& d) { d.FlipSetting(&DrillSettings::m_bSelectionMode); }},
    {kBitPageButton0, [](D& d) { d.SetPageButton(1, true); }},
    {kBitPageButton0 << 1, [](D& d) { d.SetPageButton(2, true); }},
    {kBitPageButton0 << 2, [](D& d) { d.SetPageButton(3, true); }},
    {kBitAssistAButton, [](D& d) { d.FlipSetting(&DrillSettings::m_bSupportDisplayA); }},
    {kBitAssistBButton, [](D& d) { d.FlipSetting(&DrillSettings::m_bSupportDisplayB); }},
    {kBitOpenButton, [](D& d) { d.TrackMenu(OpenButtonMenu(), d.CursorInCanvas(), true); }},
    {kBitSaveButton, [](D& d) { d.TrackMenu(SaveButtonMenu(), d.CursorInCanvas(), true); }},
};

// Linear search by region bit; returns null when no row carries nBit. No table row has bit 0, so
// the 0 that RegionAt gives for "no region" always finds nothing.
template <std::size_t N>
const CEditDlg::RegionAction* CEditDlg::FindAction(const RegionAction (&actions)[N], int nBit)
{
    const auto it = std::find_if(actions, actions + N, [nBit](const RegionAction& a) { return a.nBit == nBit; });
    return it == actions + N ? nullptr : it;
}

// A region's action without the mouse, as a screen reader asks for it.
void CEditDlg::RunRegionAction(int nBit, bool bRight)
{
    // A bit with no row in the chosen table does nothing; for example, a right action for the cut
    // button is silently ignored.
    if (const RegionAction* pAction = bRight ? FindAction(kRightActions, nBit) : FindAction(kLeftActions, nBit))
        pAction->pRun(*this);
}

void CEditDlg::OnLButtonDown(unsigned, CPoint point)
{
    OnPress(ToCanvas(point));
}

// The second click of a double click arrives here instead of as a button-down, so it is treated as
// a fresh press; otherwise the following button-up would find no pressed region.
void CEditDlg::OnLButtonDblClk(unsigned, CPoint point)
{
    OnPress(ToCanvas(point));
}

void CEditDlg::OnLButtonUp(unsigned nFlags, CPoint point)
{
    OnRelease(nFlags, ToCanvas(point));
}

void CEditDlg::OnRButtonDown(unsigned nFlags, CPoint point)
{
    OnRightPress(nFlags, ToCanvas(point));
}

// As with the left button, the second right click of a double click counts as a new press.
void CEditDlg::OnRButtonDblClk(unsigned nFlags, CPoint point)
{
    OnRightPress(nFlags, ToCanvas(point));
}

void CEditDlg::OnRButtonUp(unsigned nFlags, CPoint point)
{
    OnRightRelease(nFlags, ToCanvas(point));
}

void CEditDlg::OnMouseMove(unsigned, CPoint point)
{
    const CPoint pt = ToCanvas(point);
    // Without a drag, moving only updates the hover lighting.
    if (!m_bDragging) {
        UpdateHover(pt, false);
        return;
    }
    // The thumb's previous top is kept so the canvas is repainted only when the drag actually
    // moved the thumb, not on every mouse move.
    const int nThumbTop = m_rcScrollThumb.top;
    UpdateScrollThumb(kThumbMove, pt.x, pt.y);
    if (m_rcScrollThumb.top != nThumbTop)
        Paint(false);
}

// The list takes no click while the entry holds typed text.
bool CEditDlg::RefuseWhileTyping(CPoint pt)
{
    // Only points inside the list are refused; buttons, headers and the scroll bar still work
    // while typing.
    if (!m_rcList.PtInRect(pt) || !m_bEntryChanged)
        return false;
    // Returning true makes the caller drop the whole press, including taking capture.
    ShowMessage(kInputting);
    return true;
}

void CEditDlg::OnPress(CPoint pt)
{
    SetForegroundWindow();
    if (RefuseWhileTyping(pt))
        return;
    // The scroll track is tested before the list so a track click never reaches row handling; only
    // a hit on the thumb itself marks the thumb as pressed, which later tells OnRelease to end a
    // drag.
    if (m_rcScrollTrack.PtInRect(pt)) {
        if (ThumbRect().PtInRect(pt))
            m_nPressed = kBitScrollThumb;
        UpdateScrollThumb(kThumbPress, pt.x, pt.y);
        RepaintState();
    } else if (m_rcList.PtInRect(pt)) {
        // Rows act at once on the press, with no release check.
        ClickRow(pt, RowItemAt(pt));
    } else if (m_rcScrollDown.PtInRect(pt) || m_rcScrollUp.PtInRect(pt)) {
        // An arrow scrolls on the press; only the sign of the argument matters to ScrollBy.
        ScrollBy(m_rcScrollDown.PtInRect(pt) ? 1 : -1);
    } else if (!FocusHeaderEdit(pt)) {
        // Everything else is a deferred region press; a point on no region stores 0, so the
        // release then runs nothing.
        m_nPressed = RegionAt(pt, ThumbRect());
    }
    // While a right-button region press is pending, capture is not requested again.
    if (!m_nRightPressed)
        SetCapture();
}

void CEditDlg::OnRelease(unsigned nFlags, CPoint pt)
{
    // The drag end is handled only when the press started on the thumb; its release runs no button
    // action.
    if (m_bDragging && m_nPressed == kBitScrollThumb) {
        UpdateScrollThumb(kThumbRelease, pt.x, pt.y);
        RepaintState();
    } else if (m_nPressed && RegionRect(m_nPressed, ThumbRect()).PtInRect(pt)) {
        if (const RegionAction* pAction = FindAction(kLeftActions, m_nPressed))
            pAction->pRun(*this);
    }
    m_nPressed = 0;
    // Capture is kept while the right button is still down, so the pending right press still gets
    // its release.
    if (!(nFlags & MK_RBUTTON))
        ReleaseCapture();
    // A release outside the canvas recomputes the hover so no region stays lit.
    if (!m_rcCanvas.PtInRect(pt))
        UpdateHover(pt, false);
}

int CEditDlg::RowItemAt(CPoint pt) const
{
    // Rows are 18 pixels high and m_nTop is the item shown in the first row. For example, with
    // m_nTop 5 and pt.y 102 (list top 62), (102 - 62) / 18 = 2, giving item 7. The result may pass
    // the last item; callers check it.
    return m_nTop + (pt.y - m_rcList.top) / kRowHeight;
}

// Clicking a row toggles between inserting before its item and modifying it.
void CEditDlg::ClickRow(CPoint pt, int nItem)
{
    // Item m_nEditCount + 1, the row after the last item, is accepted; rows below it are ignored.
    if (nItem > m_pDoc->m_nEditCount)
        return;
    // The current item is switched before comparing, so the handlers below already work on nItem.
    const int nPrevious = std::exchange(m_nCurrent, nItem);
    const bool bNumberColumn = m_rcListNumbers.PtInRect(pt);
    // A different row always starts a new entry before its item. The number column starts it
    // without focusing an entry edit.
    if (nItem != nPrevious)
        BeginNewEntry(true, !bNumberColumn);
    else if (m_bSingleEntryA || m_bSingleEntryB)
        ClickSameRowSingle(bNumberColumn);
    else
        ClickSameRowPare(bNumberColumn, m_rcListA.PtInRect(pt) ? 1 : 2);
}

void CEditDlg::ClickSameRowSingle(bool bNumberColumn)
{
    const int nSingleEdit = m_bSingleEntryA ? kEntryEditA : kEntryEditB;
    // In the number column the item is loaded for modifying only when the number field already has
    // focus. In the text column, a second click while the single edit is focused in modify mode
    // goes back to a new entry; any other state loads the item.
    if (bNumberColumn ? m_nFocusedEdit == kNumberField : !(m_nFocusedEdit == nSingleEdit && !m_bInsertMode))
        LoadCurrentItem();
    else
        BeginNewEntry(true, !bNumberColumn);
}

void CEditDlg::ClickSameRowPare(bool bNumberColumn, int nColumn)
{
    // nColumn is ignored for the number column, which uses entry column 0.
    if (bNumberColumn) {
        // A second number-column click with focus elsewhere leaves modify mode for a new entry;
        // otherwise the item is loaded with column 0.
        if (m_nEntryColumn == 0 && m_nFocusedEdit != kNumberField) {
            BeginNewEntry(true, false);
            return;
        }
        m_nEntryColumn = 0;
        LoadCurrentItem();
        return;
    }
    const int nEdit = nColumn == 1 ? kEntryEditA : kEntryEditB;
    // A repeated click on the column already being modified, with its edit focused, toggles back
    // to inserting. Any other click makes that column the entry column and loads the item.
    if (m_nEntryColumn == nColumn && m_nFocusedEdit == nEdit && !m_bInsertMode) {
        BeginNewEntry(true, true);
        return;
    }
    m_nEntryColumn = nColumn;
    LoadCurrentItem();
}

// A click on the number box or an entry box's frame focuses its edit.
bool CEditDlg::FocusHeaderEdit(CPoint pt)
{
    if (m_rcNumberHeader.PtInRect(pt))
        FocusControl(kNumberField, true);
    else if (m_rcEntryHeaderA.PtInRect(pt))
        FocusControl(m_bSingleEntryB ? kEntryEditB : kEntryEditA, false);
    else if (m_rcEntryHeaderB.PtInRect(pt))
        FocusControl(m_bSingleEntryA ? kEntryEditA : kEntryEditB, false);
    else
        return false;
    return true;
}

void CEditDlg::ScrollBy(int nLines)
{
    // The list scrolls down only while the bottom visible row, m_nTop + kListRows - 1, is before
    // the last item, and up only while m_nTop is above 1. Both are one row per call.
    if (nLines > 0 && m_nTop + kListRows - 1 < m_pDoc->m_nEditCount)
        ++m_nTop;
    else if (nLines < 0 && m_nTop > 1)
        --m_nTop;
    // The repaint happens even when the list is already at its limit.
    RepaintState();
}

// Right button.

void CEditDlg::OnRightPress(unsigned nFlags, CPoint pt)
{
    SetForegroundWindow();
    if (RefuseWhileTyping(pt))
        return;
    // A row press opens its menu at once. Rows past m_nEditCount + 1 give no menu.
    if (m_rcList.PtInRect(pt)) {
        const int nItem = RowItemAt(pt);
        if (nItem <= m_pDoc->m_nEditCount)
            ShowRowMenu(pt, nItem);
    } else if (const int nBit = RegionAt(pt, ThumbRect()); FindAction(kRightActions, nBit)) {
        m_nRightPressed = nBit;
    }
    // Capture is left alone while the left button is down, since the left press already holds it.
    if (!(nFlags & MK_LBUTTON))
        SetCapture();
}

void CEditDlg::OnRightRelease(unsigned nFlags, CPoint pt)
{
    // As with the left button, the action runs only if the release is inside the pressed region.
    if (m_nRightPressed && RegionRect(m_nRightPressed, ThumbRect()).PtInRect(pt))
        FindAction(kRightActions, m_nRightPressed)->pRun(*this);
    m_nRightPressed = 0;
    if (!(nFlags & MK_LBUTTON))
        ReleaseCapture();
    // A release outside the canvas clears any hover lighting left from the press.
    if (!m_rcCanvas.PtInRect(pt))
        UpdateHover(pt, false);
}

// The row's item becomes current, as a new entry before it; the menu's
// commands then act on it.
void CEditDlg::ShowRowMenu(CPoint pt, int nItem)
{
    // The row becomes current before the menu opens, so the command the menu returns acts on this
    // row's item.
    m_nCurrent = nItem;
    const bool bNumberColumn = m_rcListNumbers.PtInRect(pt);
    BeginNewEntry(true, !bNumberColumn);
    // The same column code that RowMenu expects: 0 for numbers, 1 for side A, 2 for side B.
    const int nColumn = bNumberColumn ? 0 : (m_rcListA.PtInRect(pt) ? 1 : 2);
    TrackMenu(RowMenu(m_pDoc->GetItem(nItem).bookmark, m_bSupportMode, m_bSingleEntryA || m_bSingleEntryB, nColumn),
              pt, false);
}

void CEditDlg::ShowSideMenu(int nSide, CPoint ptCanvas)
{
    // Only side 1 reads the A settings; any other side value reads side B's.
    const int bAutoSupport = nSide == 1 ? m_pDoc->m_set.m_bAutoSupportA : m_pDoc->m_set.m_bAutoSupportB;
    const int bSingle = nSide == 1 ? m_bSingleEntryA : m_bSingleEntryB;
    TrackMenu(SideMenu(nSide, bAutoSupport, bSingle), ptCanvas, true);
}

// A fresh popup menu at a canvas point, tracked with the right button; the
// choice runs as a command.
void CEditDlg::TrackMenu(const MenuRows& rows, CPoint ptCanvas, bool bClearHover)
{
    if (bClearHover)
        UpdateHover(ptCanvas, true);
    CMenu menu;
    menu.CreatePopupMenu();
    for (const auto& [nID, text] : rows)
        menu.AppendMenu(MF_STRING, nID, text);
    // The canvas point is shifted by the canvas origin into client coordinates, then into screen
    // coordinates, which the popup needs.
    const CPoint pt = ClientToScreen({ptCanvas.x + kCanvasOrigin.x, ptCanvas.y + kCanvasOrigin.y});
    // TPM_RETURNCMD makes the call return the chosen id instead of posting a command. It returns 0
    // when the menu is dismissed, so only a real choice reaches OnCommand.
    const unsigned nChoice = menu.TrackPopupMenu(TPM_RIGHTBUTTON | TPM_RETURNCMD, pt.x, pt.y, this);
    if (nChoice != 0)
        OnCommand(nChoice);
}

// The wheel: over the numbers it moves the current item, elsewhere the list.
bool CEditDlg::OnMouseWheel(unsigned, short zDelta, CPoint ptScreen)
{
    const CPoint pt = ToCanvas(ScreenToClient(ptScreen));
    // A positive zDelta is the wheel turned forward. Over the list it scrolls up; over the numbers
    // it moves the current item up.
    const bool bForward = zDelta > 0;
    if (!m_rcListNumbers.PtInRect(pt)) {
        ScrollBy(bForward ? -1 : 1);
        return true;
    }
    if (m_bEntryChanged) {
        ShowMessage(kInputting);
        return true;
    }
    // If the current item is off the visible rows it is first brought back into view: to the top
    // row when above it, or to the bottom row when far below. Otherwise it moves one item in the
    // wheel's direction.
    if (m_nCurrent < m_nTop)
        SetCurrent(m_nTop, false);
    else if (m_nCurrent - m_nTop > kListRows)
        SetCurrent(m_nTop + kListRows - 1, false);
    else
        SetCurrent(m_nCurrent + (bForward ? -1 : 1), false);
    // Each step leaves the entry as a new entry before the newly current item.
    BeginNewEntry(true, false);
    return true;
}
