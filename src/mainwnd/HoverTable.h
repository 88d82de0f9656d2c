#pragma once

#include "drill/DrillView.h"
#include "mainwnd/MainRegions.h"
#include "mainwnd/PanelLayout.h"

#include <array>
#include <span>

// The regions that light up under the pointer or while pressed, in the order
// they are tried, with their hover and normal faces.
struct HoverRegion {
    enum React { kPointer, kPointerOnly, kRightToo, kRightInList };
    const CRect& (*rect)(const MainRegions&);
    unsigned nBit;
    React react;
    // A further condition for reacting, and for restoring the normal face;
    // null when there is none.
    bool (*extra)(const DrillView&);
    Face (*face)(const DrillView&, bool hover);
};

constexpr std::size_t kHoverRegionCount = 25;

std::span<const HoverRegion> HoverRegions();

// The table as the pointer tracker sees it in this state.
std::array<PointerPlace, kHoverRegionCount> HoverPlaces(const MainRegions& r, const DrillView& v);

// The region that lights up for the pointer at `pt` with the buttons held as
// given (bits of the pressed regions), or null.
const HoverRegion* ActiveHoverRegion(const MainRegions& r, const DrillView& v, CPoint pt, int nPressed,
                                     int nRightPressed);

// The region of one bit, or null.
const HoverRegion* HoverRegionOfBit(unsigned bit);
