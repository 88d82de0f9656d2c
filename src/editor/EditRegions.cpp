/*
 * Describes where each clickable region of the editor canvas lies and answers hit tests against
 * those positions. kHoverOrder gives each of the 32 region bits exactly one row, with an accessor
 * for its rectangle. The same order serves RegionAt, RegionRect and the tracker's HoverPlaces. The
 * scroll thumb has no accessor, so every lookup takes the thumb's current rectangle as an
 * argument. PlaceSideMarks rewrites the side-mark rectangles, so it must run before hit tests or
 * drawing for a new entry mode.
 */
#include "editor/EditRegions.h"

namespace {

// Each member becomes a plain function, so a static table can refer to any rectangle without a
// particular EditRegions object.
template <CRect EditRegions::*pMember>
const CRect& Member(const EditRegions& r)
{
    return r.*pMember;
}

template <int k>
const CRect& PageButton(const EditRegions& r)
{
    return r.m_rcPageButton[k];
}

using R = EditRegions;

}  // namespace

// The order matters. RegionAt returns the first row whose rectangle holds the point, so earlier
// rows win where rectangles overlap or touch.
const std::array<EditRegions::Place, 32> EditRegions::kHoverOrder = {{
    // The arrows light only under the pointer; the mode button also while
    // the right button holds it.
    {kBitScrollUp, &Member<&R::m_rcScrollUp>, PressLight::kPointerOnly},
    {kBitScrollDown, &Member<&R::m_rcScrollDown>, PressLight::kPointerOnly},
    {kBitNumberButton, &Member<&R::m_rcNumberButton>},
    {kBitClearButton, &Member<&R::m_rcClearButton>},
    {kBitSideAMark, &Member<&R::m_rcSideAMark>},
    {kBitSideBMark, &Member<&R::m_rcSideBMark>},
    {kBitBookmarkButton, &Member<&R::m_rcBookmarkButton>},
    {kBitScrollThumb, nullptr},
    {kBitInsertButton, &Member<&R::m_rcInsertButton>},
    {kBitCutButton, &Member<&R::m_rcCutButton>},
    {kBitCopyButton, &Member<&R::m_rcCopyButton>},
    {kBitPasteButton, &Member<&R::m_rcPasteButton>},
    {kBitDeleteButton, &Member<&R::m_rcDeleteButton>},
    {kBitUndoButton, &Member<&R::m_rcUndoButton>},
    {kBitRedoButton, &Member<&R::m_rcRedoButton>},
    {kBitModeButton, &Member<&R::m_rcModeButton>, PressLight::kLeftOrAnyRight},
    {kBitShuffleButton, &Member<&R::m_rcShuffleButton>},
    {kBitReverseButton, &Member<&R::m_rcReverseButton>},
    {kBitPageButton0, &PageButton<0>},
    {kBitPageButton0 << 1, &PageButton<1>},
    {kBitPageButton0 << 2, &PageButton<2>},
    {kBitAssistAButton, &Member<&R::m_rcAssistAButton>},
    {kBitAlignAButton, &Member<&R::m_rcAlignAButton>},
    {kBitAssistBButton, &Member<&R::m_rcAssistBButton>},
    {kBitAlignBButton, &Member<&R::m_rcAlignBButton>},
    {kBitQuestionAButton, &Member<&R::m_rcQuestionAButton>},
    {kBitQuestionBButton, &Member<&R::m_rcQuestionBButton>},
    {kBitEntryKindButton, &Member<&R::m_rcEntryKindButton>},
    {kBitSearchButton, &Member<&R::m_rcSearchButton>},
    {kBitOpenButton, &Member<&R::m_rcOpenButton>},
    {kBitSaveButton, &Member<&R::m_rcSaveButton>},
    {kBitExitButton, &Member<&R::m_rcExitButton>},
}};

void EditRegions::PlaceSideMarks(int bSingleEntryA, int bSingleEntryB)
{
    // In single entry B, side A's mark is emptied and side B's moves to side A's home position. In
    // single entry A, side B's mark is emptied. Empty rectangles are never hit or drawn.
    m_rcSideAMark = bSingleEntryB ? CRect{} : m_rcSideAMarkHome;
    m_rcSideBMark = bSingleEntryA ? CRect{} : (bSingleEntryB ? m_rcSideAMarkHome : m_rcSideBMarkHome);
}

CRect EditRegions::PlaceRect(const Place& place, const CRect& rcThumb) const
{
    // A null accessor marks the thumb, whose position is supplied by the caller.
    return place.pRect ? place.pRect(*this) : rcThumb;
}

CRect EditRegions::RegionRect(int nBit, const CRect& rcThumb) const
{
    for (const Place& place : kHoverOrder)
        if (place.nBit == nBit)
            return PlaceRect(place, rcThumb);
    // A bit that is missing from the table falls back to the thumb's rectangle.
    return rcThumb;
}

std::array<PointerPlace, 32> EditRegions::HoverPlaces(const CRect& rcThumb) const
{
    std::array<PointerPlace, 32> places;
    // This copies the table in the same order, with the thumb's rectangle already filled in.
    for (std::size_t i = 0; i < kHoverOrder.size(); ++i)
        places[i] = {kHoverOrder[i].nBit, PlaceRect(kHoverOrder[i], rcThumb), kHoverOrder[i].light};
    return places;
}

int EditRegions::RegionAt(CPoint pt, const CRect& rcThumb) const
{
    // The search takes the first match in hover order and returns 0 when the point is on no
    // region.
    for (const Place& place : kHoverOrder)
        if (PlaceRect(place, rcThumb).PtInRect(pt))
            return place.nBit;
    return 0;
}
