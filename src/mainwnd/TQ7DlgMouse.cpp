/*
 * Handles the mouse over the dialog's skin, with client points shifted into panel coordinates
 * first. A left or right press asks LeftPressAt or RightPressAt what it hit and stores that
 * region's bit in m_nPressed or m_nRightPressed. The matching release runs the bit's action only
 * if ReleaseOver accepts the pointer's position for that region. Capture is taken by the first
 * press and given back by the last release, judged by the two stored bits. Thumb drags are moved
 * by OnMouseMove and finished by EndDrag. m_nRowChord records which buttons pressed a row mark, so
 * left, right and both-button presses on a row act differently.
 */
#include "mainwnd/TQ7Dlg.h"

#include <utility>

// The mouse: a press stores its region's bit, the release over the same
// region acts; right presses open the menus; thumbs drag; the wheel steps.

namespace {

// Modes for TrackRangeSlider and TrackPositionSlider: a press passes kTrackDown, a release
// kTrackUp, and DragThumb passes 0 for each move in between.
constexpr unsigned kTrackDown = 1, kTrackUp = 2;

// Row 0..2 of a bit in a run of three bits starting at `first`, or -1.
int RowOf(unsigned code, unsigned first)
{
    // Example with first = 8: code 8 gives 0, 16 gives 1 and 32 gives 2, while 0, 64 or a code
    // with two bits set gives -1.
    for (int k = 0; k < 3; ++k)
        if (code == first << k)
            return k;
    return -1;
}

}  // namespace

CPoint CTQ7Dlg::PanelPoint(CPoint ptClient)
{
    // This undoes the kPanelOrigin viewport offset that ShowPanel draws with, so hit tests use the
    // panel's own coordinates.
    return {ptClient.x - kPanelOrigin.x, ptClient.y - kPanelOrigin.y};
}

void CTQ7Dlg::OnLButtonDown(unsigned, CPoint point)
{
    // Only the single press resumes auto play; the double-click handler skips this.
    ResumeAutoPlay();
    LeftPress(PanelPoint(point));
}

// A double click is a second press; it leaves a suspended auto play alone.
void CTQ7Dlg::OnLButtonDblClk(unsigned, CPoint point)
{
    LeftPress(PanelPoint(point));
}

void CTQ7Dlg::LeftPress(CPoint pt)
{
    SetForegroundWindow();
    const Press press = LeftPressAt(pt, *this, View());
    switch (press.kind) {
    case PressKind::kCode:
        m_nPressed = static_cast<int>(press.bit);
        break;
    case PressKind::kRangeBar:
        PressRangeBar(press, pt);
        break;
    case PressKind::kPositionBar:
        PressPositionBar(press, pt);
        break;
    case PressKind::kRangePrev:
        MoveSelection(-1);
        break;
    case PressKind::kRangeNext:
        MoveSelection(+1);
        break;
    case PressKind::kRowMark:
        // Left after right (chord 2) becomes 3, otherwise 1. RightPress does the mirror, giving 2
        // alone and 3 after left, and the release handlers choose their row action from this
        // value.
        m_nRowChord = m_nRowChord == 2 ? 3 : 1;
        m_nPressed = static_cast<int>(press.bit);
        break;
    case PressKind::kNone:
        break;
    }
    // If the right button already holds capture, it is not taken again. OnLButtonUp likewise keeps
    // capture while a right press is stored.
    if (!m_nRightPressed)
        SetCapture();
}

void CTQ7Dlg::PressRangeBar(const Press& press, CPoint pt)
{
    // A press on the range bar leaves the search list first, before the slider is tracked.
    if (m_doc.m_bSearchList)
        ExitSearch();
    // A press on the bar without a region bit stores nothing, so its release finds no code and
    // does nothing.
    if (press.bit)
        m_nPressed = static_cast<int>(press.bit);
    TrackRangeSlider(kTrackDown, pt.x, pt.y);
    FollowSelection();
}

// The first click only shows the slider; later ones move the position.
void CTQ7Dlg::PressPositionBar(const Press& press, CPoint pt)
{
    // NoteNewPage runs on every press of the bar, including the first one that only shows the
    // slider.
    NoteNewPage();
    if (m_bPositionSlider) {
        if (press.bit)
            m_nPressed = static_cast<int>(press.bit);
        TrackPositionSlider(kTrackDown, pt.x, pt.y);
    } else {
        m_bPositionSlider = 1;
    }
    Refresh(0, 0);
}

void CTQ7Dlg::OnLButtonUp(unsigned, CPoint point)
{
    const CPoint pt = PanelPoint(point);
    // The stored bit is read before being cleared; clearing it also stops OnMouseMove from
    // treating later moves as a thumb drag.
    LeftRelease(static_cast<unsigned>(m_nPressed), pt);
    m_nPressed = 0;
    if (!m_nRightPressed)
        ReleaseCapture();
    EndButton(pt);
}

// Released outside the skin: no move will come to take the highlight away.
void CTQ7Dlg::EndButton(CPoint pt)
{
    if (!m_rcPanel.PtInRect(pt))
        UpdateHover(pt.x, pt.y, false);
}

void CTQ7Dlg::LeftRelease(unsigned code, CPoint pt)
{
    const DrillSettings& s = m_doc.m_set;
    if (code == 0)
        return;
    // In solid mode the whole window is one region. Its release flips the side only inside
    // WholeWindow and only with m_bAlternateBlank set, and otherwise does nothing, without trying
    // any other action.
    if (s.m_bSolid && code == kBitWholeWindow) {
        if (WholeWindow(*this).PtInRect(pt) && s.m_bAlternateBlank)
            SideFlip();
        return;
    }
    // A finished drag consumes the release, so ReleaseOver is never asked about a thumb that ended
    // outside its region.
    if (EndDrag(code, pt))
        return;
    if (ReleaseOver(code, pt, *this, s.m_bSolid != 0))
        RunLeftAction(code);
}

// A thumb drag ends wherever the pointer is.
bool CTQ7Dlg::EndDrag(unsigned code, CPoint pt)
{
    if (!m_bDragging)
        return false;
    // The range drag is finished here only while a file path is set; otherwise the release goes on
    // to the ReleaseOver test.
    if (code == kBitRangeThumb && !m_doc.m_strPath.empty()) {
        TrackRangeSlider(kTrackUp, pt.x, pt.y);
        FollowSelection();
        return true;
    }
    if (code == kBitPositionThumb) {
        TrackPositionSlider(kTrackUp, pt.x, pt.y);
        NoteSliderPosition();
        Refresh(0, 0);
        return true;
    }
    return false;
}

void CTQ7Dlg::RunLeftAction(unsigned code)
{
    using Action = void (*)(CTQ7Dlg&);
    static constexpr std::pair<unsigned, Action> kActions[] = {
        {kBitPrevButton, [](CTQ7Dlg& d) { d.PrevPage(); }},
        {kBitPrevArrow, [](CTQ7Dlg& d) { d.PrevItem(); }},
        {kBitNextButton, [](CTQ7Dlg& d) { d.NextPage(); }},
        {kBitAnswerButton,
         [](CTQ7Dlg& d) {
             d.AnswerButton(0);
             d.PaintMain(1);
         }},
        {kBitNextArrow, [](CTQ7Dlg& d) { d.NextItem(); }},
        {kBitSideAMark, [](CTQ7Dlg& d) { d.SideMark(1); }},
        {kBitSideBMark, [](CTQ7Dlg& d) { d.SideMark(2); }},
        {kBitNumberButton, [](CTQ7Dlg& d) { d.ToggleNumbering(); }},
        {kBitTextArea, [](CTQ7Dlg& d) { d.SideFlip(); }},
        {kBitFirstButton, [](CTQ7Dlg& d) { d.SetRangeStart(); }},
        {kBitLastButton, [](CTQ7Dlg& d) { d.SetRangeEnd(); }},
        {kBitModeButton, [](CTQ7Dlg& d) { d.CycleDrillMode(); }},
        {kBitShuffleButton, [](CTQ7Dlg& d) { d.ToggleRandom(); }},
        {kBitActionButton, [](CTQ7Dlg& d) { d.ActionButtonClick(); }},
        {kBitSearchButton, [](CTQ7Dlg& d) { d.Search(true); }},
        {kBitOpenButton, [](CTQ7Dlg& d) { d.OpenFile(); }},
        {kBitEditButton, [](CTQ7Dlg& d) { d.OpenEditor(d.m_doc.m_strPath.empty() ? 1 : 0); }},
        {kBitExitButton, [](CTQ7Dlg& d) { d.Exit(); }},
    };
    // The three runs of row bits map to rows 1..3. For example, the bit kBitRowMark0 << 2 is row
    // 3.
    if (const int row = RowOf(code, kBitRowMark0); row >= 0) {
        if (m_nRowChord == 1) {
            // Chord 1 (left alone) reveals the row with arg 0. Chord 2 or 3 toggles its bookmark
            // instead.
            RevealRow(row + 1, 0);
            PaintMain(1);
        } else {
            ToggleRowBookmark(row + 1);
        }
    } else if (const int number = RowOf(code, kBitRowNumber0); number >= 0) {
        RowNumberClick(number + 1, 1);
    } else if (const int page = RowOf(code, kBitPageButton0); page >= 0) {
        SetPageSize(page + 1, 0, 1);
    }
    // Unlike RunKeyAction, this loop does not stop at the first match: every entry whose bit
    // equals the code runs.
    for (const auto& [bit, run] : kActions)
        if (bit == code)
            run(*this);
}

void CTQ7Dlg::OnRButtonDown(unsigned, CPoint point)
{
    ResumeAutoPlay();
    RightPress(PanelPoint(point), true);
}

void CTQ7Dlg::OnRButtonDblClk(unsigned, CPoint point)
{
    RightPress(PanelPoint(point), false);
}

void CTQ7Dlg::RightPress(CPoint pt, bool bForeground)
{
    if (bForeground)
        SetForegroundWindow();
    const Press press = RightPressAt(pt, *this, View());
    if (press.kind == PressKind::kRowMark)
        m_nRowChord = m_nRowChord == 1 ? 3 : 2;
    // A right press on the position bar hides a slider that an earlier left click showed, and
    // repaints at once.
    if (press.kind == PressKind::kPositionBar && m_bPositionSlider) {
        m_bPositionSlider = 0;
        PaintMain(1);
    }
    // The bit is stored even when it is 0, so a right release after a press on nothing runs no
    // action.
    m_nRightPressed = static_cast<int>(press.bit);
    if (!m_nPressed)
        SetCapture();
}

void CTQ7Dlg::OnRButtonUp(unsigned, CPoint point)
{
    const CPoint pt = PanelPoint(point);
    const unsigned code = static_cast<unsigned>(m_nRightPressed);
    const bool bSolid = m_doc.m_set.m_bSolid != 0;
    if (code && ReleaseOver(code, pt, *this, bSolid))
        RunRightAction(code);
    m_nRightPressed = 0;
    if (!m_nPressed)
        ReleaseCapture();
    EndButton(pt);
}

void CTQ7Dlg::RunRightAction(unsigned code)
{
    using Action = void (*)(CTQ7Dlg&);
    static constexpr std::pair<unsigned, Action> kActions[] = {
        {kBitPrevButton, [](CTQ7Dlg& d) { d.ShowMenu(MainMenu::kRestart); }},
        {kBitAnswerButton,
         [](CTQ7Dlg& d) {
             d.AnswerButton(1);
             d.PaintMain(1);
         }},
        {kBitSideAMark, [](CTQ7Dlg& d) { d.ShowMenu(MainMenu::kSideA); }},
        {kBitSideBMark, [](CTQ7Dlg& d) { d.ShowMenu(MainMenu::kSideB); }},
        {kBitFirstButton, [](CTQ7Dlg& d) { d.ShowMenu(MainMenu::kPreviousRange); }},
        {kBitLastButton, [](CTQ7Dlg& d) { d.ShowMenu(MainMenu::kNextRange); }},
        {kBitRangePrevButton, [](CTQ7Dlg& d) { d.ShowMenu(MainMenu::kToTop); }},
        {kBitRangeNextButton, [](CTQ7Dlg& d) { d.ShowMenu(MainMenu::kToEnd); }},
        {kBitRangeBar, [](CTQ7Dlg& d) { d.ShowMenu(MainMenu::kSelection); }},
        {kBitModeButton, [](CTQ7Dlg& d) { d.ToggleSelectionMode(); }},
        {kBitActionButton, [](CTQ7Dlg& d) { d.ShowMenu(MainMenu::kAction); }},
        {kBitSearchButton, [](CTQ7Dlg& d) { d.ShowMenu(MainMenu::kSearch); }},
        {kBitOpenButton, [](CTQ7Dlg& d) { d.ShowMenu(MainMenu::kClose); }},
        {kBitEditButton, [](CTQ7Dlg& d) { d.ShowMenu(MainMenu::kNewFile); }},
    };
    // In solid mode with alternate blank set, the whole-window menu is kSolidAlternate; in every
    // other case it is the auto play menu.
    if (code == kBitWholeWindow) {
        const bool blank = m_doc.m_set.m_bSolid && m_doc.m_set.m_bAlternateBlank;
        ShowMenu(blank ? MainMenu::kSolidAlternate : MainMenu::kAutoPlay);
    } else if (const int row = RowOf(code, kBitRowMark0); row >= 0) {
        // The right release reveals a row (arg 1) only for chord 2, a right press alone. Chord 3
        // does nothing here, leaving the both-button case to the left release.
        if (m_nRowChord == 2) {
            RevealRow(row + 1, 1);
            PaintMain(1);
        }
    } else if (const int number = RowOf(code, kBitRowNumber0); number >= 0) {
        // RowNumberClick is called with 0 for the right button, and its result decides whether the
        // auto play menu opens.
        if (RowNumberClick(number + 1, 0))
            ShowMenu(MainMenu::kAutoPlay);
    } else if (const int page = RowOf(code, kBitPageButton0); page >= 0) {
        SetPageSize(page + 1, 1, 1);
    }
    for (const auto& [bit, run] : kActions)
        if (bit == code)
            run(*this);
}

void CTQ7Dlg::OnMouseMove(unsigned, CPoint point)
{
    const CPoint pt = PanelPoint(point);
    // Only a drag that was started on one of the two thumbs moves a thumb; every other move just
    // updates the hover highlight.
    if (m_bDragging && (m_nPressed == static_cast<int>(kBitRangeThumb) ||
                        m_nPressed == static_cast<int>(kBitPositionThumb)))
        DragThumb(pt);
    else
        UpdateHover(pt.x, pt.y, false);
}

// A drag that changed nothing redraws only its bar.
void CTQ7Dlg::DragThumb(CPoint pt)
{
    if (m_nPressed == static_cast<int>(kBitRangeThumb)) {
        // The selection is compared before and after tracking, so a full Refresh runs only when
        // the thumb crossed to another value. Focus is moved to the position field on each move.
        const int nSel = *m_pSel;
        TrackRangeSlider(0, pt.x, pt.y);
        FocusControl(kPositionField);
        if (nSel != *m_pSel)
            Refresh(kSelectionMode, 0);
        else
            RedrawRangeBar();
        return;
    }
    // In random mode the thumb tracks the position in the shuffled order rather than the plain
    // position.
    int* pPlace = m_doc.m_set.m_bRandom ? m_pOrderPos : m_pPos;
    const int nPlace = *pPlace;
    TrackPositionSlider(0, pt.x, pt.y);
    if (nPlace != *pPlace)
        Refresh(0, 0);
    else
        RedrawPositionBar();
}

// A press on the caption resumes a suspended auto play too.
void CTQ7Dlg::OnNcLButtonDown(unsigned nHitTest, CPoint)
{
    if (nHitTest == HTCAPTION)
        ResumeAutoPlay();
}

void CTQ7Dlg::OnNcRButtonDown(unsigned nHitTest, CPoint ptScreen)
{
    // A right press on the caption is handled the same way as a left one.
    OnNcLButtonDown(nHitTest, ptScreen);
}

bool CTQ7Dlg::OnMouseWheel(unsigned, short zDelta, CPoint)
{
    // Each wheel message is reported as handled, whatever WheelStep does with the delta.
    WheelStep(zDelta);
    return true;
}
