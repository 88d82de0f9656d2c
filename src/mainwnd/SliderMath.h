#pragma once

#include "drill/DrillView.h"
#include "base/Geometry.h"

// The two sliders of the bottom row: their fills, and the mapping between a
// slider's value and its thumb's place.

// The range fill: source column and end column Z of the blue fill inside the
// range bar (Z - Y pixels wide).
struct RangeFill {
    int nY = 0;
    int nZ = 0;
};
RangeFill RangeFillOf(const DrillView& v, int barWidth);

// The width of the position fill inside the position bar.
int PositionFillWidth(const DrillView& v, int barWidth);

// Flags of a slider call.
inline constexpr unsigned kSliderDown = 1;
inline constexpr unsigned kSliderUp = 2;

// A slider's value and drag as a call leaves them, and where its thumb goes
// (left edge; the thumb is unchanged on a button down).
struct SliderState {
    int nValue = 1;
    int bDragging = 0;
    int nGrab = 0;
    int nThumbLeft = 0;
};

// The range slider over `bar`: the value is the selection cursor.
SliderState TrackRange(const CRect& bar, int count, int pageSize, SliderState s, unsigned flags, int x);
// The position slider: the value is the 1-based place in the range.
SliderState TrackPosition(const CRect& bar, int rangeLength, int page, SliderState s, unsigned flags, int x);

// The range thumb's right edge: 7 wide, cut at the bar's end.
int RangeThumbRight(const CRect& bar, int thumbLeft);

// The position slider's value of the view, and the cursor it writes back.
int PositionValue(const DrillView& v);

// Where the thumbs stand for the view's values while no drag holds them.
int RangeThumbLeft(const CRect& bar, const DrillView& v);
int PositionThumbLeft(const CRect& bar, const DrillView& v);
