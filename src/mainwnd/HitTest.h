#pragma once

#include "drill/DrillView.h"
#include "mainwnd/MainRegions.h"

// Which region a mouse press lands on, as plain functions of the regions and
// the drill. Points are in panel coordinates.

// What a press does beyond storing its region's bit.
enum class PressKind {
    kNone,         // outside every region: no code
    kCode,         // store `bit` until the release
    kRangeBar,     // the range slider; `bit` is the thumb's when on it
    kPositionBar,  // the position slider; `bit` is the thumb's when on a shown thumb
    kRangePrev,    // moves the selection at once
    kRangeNext,
    kRowMark,      // a chord on row mark `row` (0..2); `bit` is its bit
};

struct Press {
    PressKind kind = PressKind::kNone;
    unsigned bit = 0;
    int row = 0;
    bool operator==(const Press&) const = default;
};

// Bit 30 stands for the text area, or in solid display for the whole window.
inline constexpr unsigned kBitWholeWindow = kBitTextArea;
// The range bar has a bit for the right button only.
inline constexpr unsigned kBitRangeBar = 1u << 19;

Press LeftPressAt(CPoint pt, const MainRegions& rc, const DrillView& v);
Press RightPressAt(CPoint pt, const MainRegions& rc, const DrillView& v);

// The whole client area in panel coordinates.
CRect WholeWindow(const MainRegions& rc);
// The rectangle a region's bit names; bit 30 is the text area here.
const CRect* RegionOf(unsigned bit, const MainRegions& rc);
// A release acts only over the region it was pressed on.
bool ReleaseOver(unsigned bit, CPoint pt, const MainRegions& rc, bool bSolid);
