/*
 * Turns mouse points into presses over the main window's regions and maps a press's bit back to
 * its region. LeftPressAt and RightPressAt try groups of regions in a fixed priority, and each
 * group returns the first region that holds the point, so overlapping regions resolve by order. A
 * Press carries a kind, a bit and a row. ReleaseOver later asks RegionOf whether the release lands
 * over the region that bit names.
 */
#include "mainwnd/HitTest.h"

#include <bit>
#include <initializer_list>
#include <utility>

namespace {

using RegionMember = const CRect MainRegions::*;
using RegionList = std::initializer_list<std::pair<RegionMember, unsigned>>;
using RowRegions = const std::array<CRect, 3> MainRegions::*;

// Code(0) yields a code press with bit 0, which OrNone later turns into no press.
Press Code(unsigned bit) { return {PressKind::kCode, bit, 0}; }

// The first region of the list that holds the point.
unsigned BitIn(CPoint pt, const MainRegions& rc, RegionList list)
{
    for (const auto& [member, bit] : list)
        if ((rc.*member).PtInRect(pt))
            return bit;
    return 0;
}

// Row k of a row array holds the point: its bit is `first` << k.
Press RowIn(CPoint pt, const MainRegions& rc, RowRegions rows, unsigned first, PressKind kind)
{
    // Example: a point in row 2 of m_rcRowMark gives bit kBitRowMark0 << 2 and row 2.
    for (int k = 0; k < 3; ++k)
        if ((rc.*rows)[k].PtInRect(pt))
            return {kind, first << k, k};
    return {};
}

// The position bar takes presses outside selection mode, and within selection mode only for a
// search list.
bool PositionBarActive(const DrillView& v) { return !v.Selecting() || v.bSearchList; }

bool TextAreaFlips(CPoint pt, const MainRegions& rc, const DrillView& v)
{
    return v.bFileOpen && rc.m_rcTextArea.PtInRect(pt) && !v.Selecting() && v.List() &&
           (v.set.m_bSingleA || v.set.m_bSingleB) && !v.bAutoPlay;
}

Press LeftOnBars(CPoint pt, const MainRegions& rc, const DrillView& v)
{
    // The range bar press keeps its kind even with bit 0 off the thumb, so LeftPressAt tests the
    // kind, not the bit; without a file open the range bar is skipped here.
    if (v.bFileOpen && rc.m_rcRangeBar.PtInRect(pt))
        return {PressKind::kRangeBar, rc.m_rcRangeThumb.PtInRect(pt) ? kBitRangeThumb : 0u, 0};
    if (rc.m_rcPositionBar.PtInRect(pt) && PositionBarActive(v)) {
        // The position thumb counts only while the slider is shown.
        const bool onThumb = v.bPositionSlider && rc.m_rcPositionThumb.PtInRect(pt);
        return {PressKind::kPositionBar, onThumb ? kBitPositionThumb : 0u, 0};
    }
    if (rc.m_rcRangePrevButton.PtInRect(pt))
        return {PressKind::kRangePrev, kBitRangePrevButton, 0};
    if (rc.m_rcRangeNextButton.PtInRect(pt))
        return {PressKind::kRangeNext, kBitRangeNextButton, 0};
    return {};
}

Press LeftOnTopRow(CPoint pt, const MainRegions& rc)
{
    const unsigned bit = BitIn(pt, rc,
                               {{&MainRegions::m_rcPrevButton, kBitPrevButton},
                                {&MainRegions::m_rcPrevArrow, kBitPrevArrow},
                                {&MainRegions::m_rcNextButton, kBitNextButton},
                                {&MainRegions::m_rcAnswerButton, kBitAnswerButton},
                                {&MainRegions::m_rcNextArrow, kBitNextArrow},
                                {&MainRegions::m_rcSideAMark, kBitSideAMark},
                                {&MainRegions::m_rcSideBMark, kBitSideBMark},
                                {&MainRegions::m_rcNumberButton, kBitNumberButton}});
    if (bit)
        return Code(bit);
    // Row marks are tested before row numbers; each RowIn result is kept only when its bit is set.
    if (Press p = RowIn(pt, rc, &MainRegions::m_rcRowMark, kBitRowMark0, PressKind::kRowMark); p.bit)
        return p;
    return RowIn(pt, rc, &MainRegions::m_rcRowNumber, kBitRowNumber0, PressKind::kCode);
}

Press LeftOnBottomRows(CPoint pt, const MainRegions& rc)
{
    // The range thumb is reached here for a point LeftOnBars let through, such as one on the thumb
    // with no file open.
    const unsigned bit = BitIn(pt, rc,
                               {{&MainRegions::m_rcRangeThumb, kBitRangeThumb},
                                {&MainRegions::m_rcFirstButton, kBitFirstButton},
                                {&MainRegions::m_rcLastButton, kBitLastButton},
                                {&MainRegions::m_rcModeButton, kBitModeButton},
                                {&MainRegions::m_rcShuffleButton, kBitShuffleButton}});
    if (bit)
        return Code(bit);
    if (Press p = RowIn(pt, rc, &MainRegions::m_rcPageButton, kBitPageButton0, PressKind::kCode); p.bit)
        return p;
    return Code(BitIn(pt, rc,
                      {{&MainRegions::m_rcActionButton, kBitActionButton},
                       {&MainRegions::m_rcSearchButton, kBitSearchButton},
                       {&MainRegions::m_rcOpenButton, kBitOpenButton},
                       {&MainRegions::m_rcEditButton, kBitEditButton},
                       {&MainRegions::m_rcExitButton, kBitExitButton}}));
}

Press RightOnButtons(CPoint pt, const MainRegions& rc)
{
    if (Press p = RowIn(pt, rc, &MainRegions::m_rcRowNumber, kBitRowNumber0, PressKind::kCode); p.bit)
        return p;
    if (const unsigned bit = BitIn(pt, rc,
                                   {{&MainRegions::m_rcPrevButton, kBitPrevButton},
                                    {&MainRegions::m_rcAnswerButton, kBitAnswerButton},
                                    {&MainRegions::m_rcSideAMark, kBitSideAMark},
                                    {&MainRegions::m_rcSideBMark, kBitSideBMark}}))
        return Code(bit);
    if (Press p = RowIn(pt, rc, &MainRegions::m_rcRowMark, kBitRowMark0, PressKind::kRowMark); p.bit)
        return p;
    // In the text area, a right press becomes a whole-window press once the buttons and row marks
    // have had their turn.
    if (rc.m_rcTextArea.PtInRect(pt))
        return Code(kBitWholeWindow);
    return Code(BitIn(pt, rc,
                      {{&MainRegions::m_rcFirstButton, kBitFirstButton},
                       {&MainRegions::m_rcLastButton, kBitLastButton},
                       {&MainRegions::m_rcRangePrevButton, kBitRangePrevButton},
                       {&MainRegions::m_rcRangeNextButton, kBitRangeNextButton},
                       {&MainRegions::m_rcRangeBar, kBitRangeBar}}));
}

Press RightOnBottomRow(CPoint pt, const MainRegions& rc)
{
    if (rc.m_rcModeButton.PtInRect(pt))
        return Code(kBitModeButton);
    if (Press p = RowIn(pt, rc, &MainRegions::m_rcPageButton, kBitPageButton0, PressKind::kCode); p.bit)
        return p;
    return Code(BitIn(pt, rc,
                      {{&MainRegions::m_rcActionButton, kBitActionButton},
                       {&MainRegions::m_rcSearchButton, kBitSearchButton},
                       {&MainRegions::m_rcOpenButton, kBitOpenButton},
                       {&MainRegions::m_rcEditButton, kBitEditButton}}));
}

// A press with bit 0, such as Code of a miss, becomes the default Press.
Press OrNone(Press p) { return p.bit ? p : Press{}; }

}  // namespace

CRect WholeWindow(const MainRegions& rc)
{
    // The background's extent shifted by −11, −6: a background 500 by 300 gives (−11, −6, 489,
    // 294).
    return {-11, -6, rc.m_rcBackground.right - 11, rc.m_rcBackground.bottom - 6};
}

Press LeftPressAt(CPoint pt, const MainRegions& rc, const DrillView& v)
{
    // In solid mode, a press anywhere in this rectangle is a whole-window press before any button
    // is tested.
    if (v.set.m_bSolid && WholeWindow(rc).PtInRect(pt))
        return Code(kBitWholeWindow);
    if (Press p = LeftOnBars(pt, rc, v); p.kind != PressKind::kNone)
        return p;
    if (Press p = LeftOnTopRow(pt, rc); p.bit)
        return p;
    // The text area is tested only after the top row, so its buttons and row marks win over it.
    if (TextAreaFlips(pt, rc, v))
        return Code(kBitWholeWindow);
    return OrNone(LeftOnBottomRows(pt, rc));
}

Press RightPressAt(CPoint pt, const MainRegions& rc, const DrillView& v)
{
    if (v.set.m_bSolid && WholeWindow(rc).PtInRect(pt))
        return Code(kBitWholeWindow);
    if (Press p = RightOnButtons(pt, rc); p.bit)
        return p;
    // The position bar press carries bit 0 and is returned as it is, without passing through
    // OrNone.
    if (rc.m_rcPositionBar.PtInRect(pt) && PositionBarActive(v))
        return {PressKind::kPositionBar, 0, 0};
    return OrNone(RightOnBottomRow(pt, rc));
}

const CRect* RegionOf(unsigned bit, const MainRegions& rc)
{
    static constexpr RegionMember kByBit[32] = {
        &MainRegions::m_rcPrevButton,   &MainRegions::m_rcPrevArrow,        &MainRegions::m_rcAnswerButton,
        &MainRegions::m_rcNextButton,   &MainRegions::m_rcNextArrow,        &MainRegions::m_rcSideAMark,
        &MainRegions::m_rcSideBMark,    &MainRegions::m_rcNumberButton,     nullptr,
        nullptr,                        nullptr,                            nullptr,
        nullptr,                        nullptr,                            &MainRegions::m_rcFirstButton,
        &MainRegions::m_rcLastButton,   &MainRegions::m_rcRangeNextButton,  &MainRegions::m_rcRangePrevButton,
        &MainRegions::m_rcRangeThumb,   &MainRegions::m_rcRangeBar,         &MainRegions::m_rcPositionThumb,
        &MainRegions::m_rcModeButton,   &MainRegions::m_rcShuffleButton,    nullptr,
        nullptr,                        nullptr,                            &MainRegions::m_rcActionButton,
        &MainRegions::m_rcSearchButton, &MainRegions::m_rcOpenButton,       &MainRegions::m_rcEditButton,
        &MainRegions::m_rcTextArea,     &MainRegions::m_rcExitButton,
    };
    // Only a single-bit value names a region; 0 or several bits give null.
    if (!std::has_single_bit(bit))
        return nullptr;
    const int n = std::countr_zero(bit);
    // The three-region arrays take bits 8–10 for row marks, 11–13 for row numbers and 23–25 for
    // page buttons, so bit 9 is row mark 1.
    if (n >= 8 && n <= 10)
        return &rc.m_rcRowMark[n - 8];
    if (n >= 11 && n <= 13)
        return &rc.m_rcRowNumber[n - 11];
    if (n >= 23 && n <= 25)
        return &rc.m_rcPageButton[n - 23];
    // Other bits index the member table by bit position.
    return &(rc.*kByBit[n]);
}

bool ReleaseOver(unsigned bit, CPoint pt, const MainRegions& rc, bool bSolid)
{
    // In solid mode, the whole-window bit is checked against WholeWindow, just as the press was.
    if (bit == kBitWholeWindow && bSolid)
        return WholeWindow(rc).PtInRect(pt);
    const CRect* pRegion = RegionOf(bit, rc);
    // A bit with no region never counts as released over.
    return pRegion && pRegion->PtInRect(pt);
}
