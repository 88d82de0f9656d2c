/*
 * Builds the table of main-window regions that light up under the pointer. Each entry pairs a
 * rectangle getter, a bit, a reaction kind, an optional extra condition and a face function.
 * HoverPlaces turns the table into PointerPlace entries for the current layout and drill state,
 * keeping the table order, so place i always describes entry i. ActiveHoverRegion hands those
 * places and the pressed bits to LitRegion, then maps the bit it returns back to its entry through
 * HoverRegionOfBit.
 */
#include "mainwnd/HoverTable.h"

#include "res/Resource.h"

#include <array>

namespace {

using R = HoverRegion;

Face Image(int id) { return Face{id}; }

// Ignores the drill and picks one of two resource ids from the hover flag alone.
template <int kHover, int kNormal>
Face Fixed(const DrillView&, bool hover)
{
    return Image(hover ? kHover : kNormal);
}

// The per-row and per-page templates exist because the table fields are plain function pointers,
// so each row index has to be baked into a separate function rather than captured.
template <int k>
Face RowMarker(const DrillView& v, bool hover)
{
    return RowMarkerFace(v, k, hover);
}

template <int k>
bool RowFilled(const DrillView& v)
{
    return v.RowFilled(k);
}

template <int k>
Face PageButton(const DrillView& v, bool hover)
{
    return Image(PageButtonFace(v, k, hover));
}

template <int k>
const CRect& RowMarkRect(const MainRegions& r)
{
    return r.m_rcRowMark[k];
}

template <int k>
const CRect& PageRect(const MainRegions& r)
{
    return r.m_rcPageButton[k];
}

bool FileOpen(const DrillView& v) { return v.bFileOpen != 0; }
// The position thumb reacts only while the position slider is shown and selection mode is off.
bool ThumbShown(const DrillView& v) { return v.bPositionSlider && !v.Selecting(); }

// Expands to a non-capturing lambda, which converts to the table's function-pointer type and
// returns the named member of the regions.
#define TQ7_RECT(member) [](const MainRegions& r) -> const CRect& { return r.member; }

// Holds 25 entries, matching kHoverRegionCount. The bits of rows 1 and 2 and of page buttons 1 and
// 2 are derived by shifting the bit of row 0 or page button 0.
const std::array<HoverRegion, kHoverRegionCount> kHoverRegions = {{
    {TQ7_RECT(m_rcRangePrevButton), kBitRangePrevButton, R::kPointerOnly, nullptr,
     Fixed<IDB_RANGE_PREV_HOVER, IDB_RANGE_PREV>},
    {TQ7_RECT(m_rcRangeNextButton), kBitRangeNextButton, R::kPointerOnly, nullptr,
     Fixed<IDB_RANGE_NEXT_HOVER, IDB_RANGE_NEXT>},
    {TQ7_RECT(m_rcPrevButton), kBitPrevButton, R::kPointer, nullptr, Fixed<IDB_PREV_HOVER, IDB_PREV>},
    {TQ7_RECT(m_rcPrevArrow), kBitPrevArrow, R::kPointer, nullptr, Fixed<IDB_PREV_ARROW_HOVER, IDB_PREV_ARROW>},
    {TQ7_RECT(m_rcAnswerButton), kBitAnswerButton, R::kRightToo, nullptr,
     [](const DrillView& v, bool hover) { return Image(AnswerButtonFace(v, hover)); }},
    {TQ7_RECT(m_rcSideAMark), kBitSideAMark, R::kPointer, FileOpen,
     [](const DrillView& v, bool hover) { return SideMarkFace(v, 1, hover); }},
    {TQ7_RECT(m_rcSideBMark), kBitSideBMark, R::kPointer, FileOpen,
     [](const DrillView& v, bool hover) { return SideMarkFace(v, 2, hover); }},
    {TQ7_RECT(m_rcNumberButton), kBitNumberButton, R::kPointer, nullptr,
     [](const DrillView& v, bool hover) { return Image(NumberButtonFace(v, hover)); }},
    {RowMarkRect<0>, kBitRowMark0, R::kRightToo, RowFilled<0>, RowMarker<0>},
    {RowMarkRect<1>, kBitRowMark0 << 1, R::kRightToo, RowFilled<1>, RowMarker<1>},
    {RowMarkRect<2>, kBitRowMark0 << 2, R::kRightToo, RowFilled<2>, RowMarker<2>},
    {TQ7_RECT(m_rcRangeThumb), kBitRangeThumb, R::kPointer, nullptr,
     Fixed<IDB_RANGE_THUMB_HOVER, IDB_RANGE_THUMB>},
    {TQ7_RECT(m_rcFirstButton), kBitFirstButton, R::kPointer, nullptr, Fixed<IDB_FIRST_HOVER, IDB_FIRST>},
    {TQ7_RECT(m_rcPositionThumb), kBitPositionThumb, R::kPointer, ThumbShown, Fixed<IDB_THUMB_HOVER, IDB_THUMB>},
    {TQ7_RECT(m_rcLastButton), kBitLastButton, R::kPointer, nullptr, Fixed<IDB_LAST_HOVER, IDB_LAST>},
    {TQ7_RECT(m_rcModeButton), kBitModeButton, R::kRightToo, nullptr,
     [](const DrillView& v, bool hover) { return Image(ModeButtonFace(v, hover)); }},
    {TQ7_RECT(m_rcShuffleButton), kBitShuffleButton, R::kPointer, nullptr,
     [](const DrillView& v, bool hover) { return Image(ShuffleButtonFace(v, hover)); }},
    {PageRect<0>, kBitPageButton0, R::kPointer, nullptr, PageButton<0>},
    {PageRect<1>, kBitPageButton0 << 1, R::kPointer, nullptr, PageButton<1>},
    {PageRect<2>, kBitPageButton0 << 2, R::kPointer, nullptr, PageButton<2>},
    {TQ7_RECT(m_rcActionButton), kBitActionButton, R::kRightInList, nullptr,
     [](const DrillView& v, bool hover) { return Image(ActionButtonFace(v, hover)); }},
    {TQ7_RECT(m_rcSearchButton), kBitSearchButton, R::kPointer, nullptr, Fixed<IDB_SEARCH_HOVER, IDB_SEARCH>},
    {TQ7_RECT(m_rcOpenButton), kBitOpenButton, R::kPointer, nullptr, Fixed<IDB_OPEN_HOVER, IDB_OPEN>},
    {TQ7_RECT(m_rcEditButton), kBitEditButton, R::kPointer, nullptr, Fixed<IDB_EDIT_HOVER, IDB_EDIT>},
    {TQ7_RECT(m_rcExitButton), kBitExitButton, R::kPointer, nullptr, Fixed<IDB_EXIT_HOVER, IDB_EXIT>},
}};

#undef TQ7_RECT

// kPointer breaks out of the switch to the final return, so it gives kLeft. kRightInList allows
// the right button only while Mode() is 1; for example, in mode 0 the action button lights for the
// left button alone.
PressLight LightOf(const HoverRegion& h, const DrillView& v)
{
    switch (h.react) {
    case R::kPointer:
        break;
    case R::kPointerOnly:
        return PressLight::kPointerOnly;
    case R::kRightToo:
        return PressLight::kLeftOrRight;
    case R::kRightInList:
        return v.Mode() == 1 ? PressLight::kLeftOrRight : PressLight::kLeft;
    }
    return PressLight::kLeft;
}

}  // namespace

// A view over the static table, valid for the life of the program.
std::span<const HoverRegion> HoverRegions() { return kHoverRegions; }

std::array<PointerPlace, kHoverRegionCount> HoverPlaces(const MainRegions& r, const DrillView& v)
{
    std::array<PointerPlace, kHoverRegionCount> places;
    for (std::size_t i = 0; i < kHoverRegionCount; ++i) {
        const HoverRegion& h = kHoverRegions[i];
        PointerPlace& place = places[i];
        // The bit is stored as an int in the place; ActiveHoverRegion casts it back when looking
        // the entry up.
        place.nBit = static_cast<int>(h.nBit);
        place.rc = h.rect(r);
        place.light = LightOf(h, v);
        // A region with no extra condition is always shown; otherwise its condition decides.
        place.bShown = !h.extra || h.extra(v);
    }
    return places;
}

const HoverRegion* ActiveHoverRegion(const MainRegions& r, const DrillView& v, CPoint pt, int nPressed,
                                     int nRightPressed)
{
    // A bit that matches no table entry yields null.
    return HoverRegionOfBit(static_cast<unsigned>(LitRegion(HoverPlaces(r, v), pt, nPressed, nRightPressed)));
}

// A linear search that returns the first entry carrying the bit.
const HoverRegion* HoverRegionOfBit(unsigned bit)
{
    for (const HoverRegion& h : kHoverRegions)
        if (h.nBit == bit)
            return &h;
    return nullptr;
}
