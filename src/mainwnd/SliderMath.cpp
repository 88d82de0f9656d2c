#include "mainwnd/SliderMath.h"

namespace {

// a / b rounded to single precision, as the fills have always measured.
float Ratio(int a, int b) { return static_cast<float>(a) / static_cast<float>(b); }

int Clamp(int value, int low, int high) { return value < low ? low : value > high ? high : value; }

}  // namespace

RangeFill RangeFillOf(const DrillView& v, int W)
{
    const int count = v.nActiveCount;
    // No deck, or an empty one: there is no range to show.
    if (!v.bTitle || count < 1)
        return {};
    if (count == 1)
        return {0, W - 1};
    RangeFill f;
    f.nY = v.nStart == 1 ? 0 : static_cast<int>(static_cast<float>(W - 2) * Ratio(v.nStart - 1, count - 1)) + 1;
    f.nZ = v.nEnd == 1 ? 0 : static_cast<int>(static_cast<float>(W - 2) * Ratio(v.nEnd - 1, count - 1)) + 1;
    if (f.nY == f.nZ) {
        if (v.nEnd == count)
            --f.nY;
        else
            ++f.nZ;
    }
    return f;
}

int PositionFillWidth(const DrillView& v, int W)
{
    int value = 0;
    if (!v.Selecting() || v.bSearchList)
        value = v.set.m_bRandom ? v.nOrderPos : v.nPos - v.S0();
    if (v.PageComplete() && v.Mode() != 1) {
        const bool lineStep = v.set.AnyLineMemorization() && v.nPos < v.S1() - v.set.m_nPageSize + 1;
        value += lineStep ? 1 : v.nShown;
    }
    const int len = v.RangeLength();
    if (len <= 0)
        return 0;
    const int of = len - (v.Mode() == 1 ? v.nShown : 0);
    // The whole range on one page: all of it has been seen.
    if (of <= 0)
        return W - 2;
    return Clamp(static_cast<int>(static_cast<float>(W - 2) * Ratio(value, of)), 0, W - 2);
}

namespace {

// A slider's geometry: the thumb's drawn width, and the width its travel
// leaves at the bar's right end (the range thumb may be cut to 6 there).
struct Thumb {
    int nWidth;
    int nEnd;
};

// The thumb's offset for a value of 1..maxValue.
int ThumbOffset(int value, int maxValue, int barWidth, Thumb t)
{
    if (value == 1)
        return 0;
    const int d = maxValue >= 3 ? maxValue - 1 : 1;
    const int offset = static_cast<int>((barWidth - t.nEnd - 1) * (static_cast<double>(value - 1) / d)) + 1;
    return offset < barWidth - t.nEnd ? offset : barWidth - t.nEnd;
}

int DraggedValue(const CRect& bar, const SliderState& s, int x, Thumb t, int maxValue)
{
    const int a = x - s.nGrab - bar.left < 0 ? 0 : x - s.nGrab - bar.left;
    const int value = static_cast<int>(static_cast<double>(a) / (bar.Width() - t.nEnd) * maxValue) + 1;
    return value < maxValue ? value : maxValue;
}

// Button down: a drag on the thumb, else ten steps towards the pointer.
SliderState PressSlider(const CRect& bar, SliderState s, int x, Thumb t, int maxValue, bool canStepRight)
{
    const int thumbRight = s.nThumbLeft + t.nWidth < bar.right ? s.nThumbLeft + t.nWidth : bar.right;
    if (x >= s.nThumbLeft && x < thumbRight) {
        s.bDragging = 1;
        s.nGrab = x - s.nThumbLeft;
    } else if (x < s.nThumbLeft) {
        s.nValue = s.nValue - 10 < 1 ? 1 : s.nValue - 10;
    } else if (canStepRight) {
        s.nValue = s.nValue + 10 < maxValue ? s.nValue + 10 : maxValue;
    }
    return s;
}

// Release or move after the button down, then the thumb's place.
SliderState FollowSlider(const CRect& bar, SliderState s, unsigned flags, int x, Thumb t, int maxValue, bool pinned)
{
    if (s.bDragging && (flags & kSliderUp))
        s.bDragging = 0;
    else if (s.bDragging)
        s.nValue = DraggedValue(bar, s, x, t, maxValue);
    if (pinned)
        s.nThumbLeft = bar.left;
    else if (s.bDragging)
        s.nThumbLeft = Clamp(x - s.nGrab, bar.left, bar.right - t.nEnd);
    else
        s.nThumbLeft = bar.left + ThumbOffset(s.nValue, maxValue, bar.Width(), t);
    return s;
}

constexpr Thumb kRangeThumb{7, 6};
constexpr Thumb kPositionThumb{15, 15};

}  // namespace

SliderState TrackRange(const CRect& bar, int count, int pageSize, SliderState s, unsigned flags, int x)
{
    const int maxSel = pageSize - 1 < count ? count - pageSize + 1 : 1;
    if (flags & kSliderDown)
        return PressSlider(bar, s, x, kRangeThumb, maxSel, true);
    return FollowSlider(bar, s, flags, x, kRangeThumb, maxSel, count <= 1);
}

SliderState TrackPosition(const CRect& bar, int len, int page, SliderState s, unsigned flags, int x)
{
    const int maxV = page - 1 < len ? len - page + 1 : 1;
    if (flags & kSliderDown)
        return PressSlider(bar, s, x, kPositionThumb, maxV, len != 0);
    return FollowSlider(bar, s, flags, x, kPositionThumb, maxV, len <= 1);
}

int RangeThumbRight(const CRect& bar, int thumbLeft)
{
    return thumbLeft + kRangeThumb.nWidth < bar.right ? thumbLeft + kRangeThumb.nWidth : bar.right;
}

int PositionValue(const DrillView& v) { return v.set.m_bRandom ? v.nOrderPos + 1 : v.nPos - v.S0() + 1; }

int RangeThumbLeft(const CRect& bar, const DrillView& v)
{
    return TrackRange(bar, v.nActiveCount, v.set.m_nPageSize, {v.nSel, 0, 0, 0}, 0, 0).nThumbLeft;
}

int PositionThumbLeft(const CRect& bar, const DrillView& v)
{
    return TrackPosition(bar, v.RangeLength(), v.EffectivePage(), {PositionValue(v), 0, 0, 0}, 0, 0).nThumbLeft;
}
