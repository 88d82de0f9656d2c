#include "pointer/PointerTracker.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// Five regions in a row, 10 pixels wide, one of each kind; the last two
// overlap so that the order decides. The hidden one lies over the first.
enum : int { kArrow = 1, kButton = 2, kMode = 4, kChord = 8, kHidden = 16, kTop = 1 << 31 };

std::array<PointerPlace, 6> Places()
{
    return {{
        {kHidden, {0, 0, 10, 10}, PressLight::kLeft, false},
        {kArrow, {0, 0, 10, 10}, PressLight::kPointerOnly},
        {kButton, {10, 0, 20, 10}, PressLight::kLeft},
        {kMode, {20, 0, 30, 10}, PressLight::kLeftOrAnyRight},
        {kChord, {30, 0, 45, 10}, PressLight::kLeftOrRight},
        {kTop, {40, 0, 50, 10}, PressLight::kLeft},
    }};
}

TEST(PointerTracker, TheFirstRegionThatReactsLights)
{
    const struct {
        int x, nPressed, nRightPressed, nLit;
    } cases[] = {
        {5, 0, 0, kArrow},        // the hidden region underneath does not react
        {15, 0, 0, kButton},      {42, 0, 0, kChord},  // overlap: the earlier row wins
        {47, 0, 0, kTop},         {60, 0, 0, 0},
        {5, kArrow, 0, 0},        // a pressed arrow stays dark
        {5, kButton, 0, kButton}, // a pressed region lights wherever the pointer is
        {15, kArrow, 0, 0},       // and while a button is held nothing lights by hover
        {60, kTop, 0, kTop},      {60, kHidden, 0, 0},
        {60, 0, kButton, 0},      // the right button lights only the regions that say so
        {60, 0, kMode, kMode},    {60, 0, kChord, kChord},
        {60, kTop, kMode, kMode},       // the right button on it, the left on a later row
        {60, kTop, kChord, kTop},       // here only with the left on no region
        {60, kButton, kMode, kButton},  // the left on an earlier row wins
        {60, kChord, kChord, kChord},   {60, kChord, kButton, kChord},
    };
    const auto places = Places();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << " pressed " << c.nPressed << " right " << c.nRightPressed);
        EXPECT_EQ(LitRegion(places, {c.x, 5}, c.nPressed, c.nRightPressed), c.nLit);
    }
}

TEST(PointerTracker, AnUpdateDrawsWhatChanged)
{
    const struct {
        int nDrawnBefore, x;
        bool bRestoreAll;
        int nDraw, nRestore, nDrawnAfter;
    } cases[] = {
        {0, 15, false, kButton, 0, kButton},
        {kButton, 15, false, 0, 0, kButton},            // still lit: nothing to draw
        {kButton, 25, false, kMode, kButton, kMode},    // one lights, the other restores
        {kButton, 60, false, 0, kButton, 0},
        {kButton | kMode, 15, false, 0, kMode, kButton},
        {kButton | kTop, 15, true, 0, kButton | kTop, 0},
        // A region that is not shown cannot get its normal face: it stays
        // lit, even when everything is restored.
        {kHidden | kButton, 25, false, kMode, kButton, kHidden | kMode},
        {kHidden, 60, true, 0, 0, kHidden},
    };
    const auto places = Places();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "drawn " << c.nDrawnBefore << " x " << c.x << " all " << c.bRestoreAll);
        PointerTracker tracker;
        tracker.m_nHoverDrawn = c.nDrawnBefore;
        const HoverChange change = tracker.TrackHover(places, {c.x, 5}, c.bRestoreAll);
        EXPECT_EQ(change.nDraw, c.nDraw);
        EXPECT_EQ(change.nRestore, c.nRestore);
        EXPECT_EQ(tracker.m_nHoverDrawn, c.nDrawnAfter);
    }
}

TEST(PointerTracker, TheCaptureIsHeldWhileLitAndReleasedOnce)
{
    const struct {
        int nDrawn, bReleased, nPressed, nRightPressed;
        bool bButtonKeeps;
        CaptureStep step;
        int bReleasedAfter;
    } cases[] = {
        {kButton, 1, 0, 0, false, CaptureStep::kHold, 0},
        {kButton, 0, kButton, 0, true, CaptureStep::kHold, 0},
        {0, 0, 0, 0, false, CaptureStep::kRelease, 1},
        {0, 1, 0, 0, false, CaptureStep::kNone, 1},  // released once only
        {0, 0, kArrow, 0, false, CaptureStep::kRelease, 1},
        {0, 0, kArrow, 0, true, CaptureStep::kNone, 0},  // a held button keeps it
        {0, 0, 0, kMode, true, CaptureStep::kNone, 0},
        {kHidden, 1, 0, 0, false, CaptureStep::kHold, 0},  // stuck lit still counts
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "drawn " << c.nDrawn << " released " << c.bReleased << " pressed "
                                        << c.nPressed << "/" << c.nRightPressed << " keeps " << c.bButtonKeeps);
        PointerTracker tracker;
        tracker.m_nHoverDrawn = c.nDrawn;
        tracker.m_bCaptureReleased = c.bReleased;
        tracker.m_nPressed = c.nPressed;
        tracker.m_nRightPressed = c.nRightPressed;
        EXPECT_EQ(tracker.StepCapture(c.bButtonKeeps), c.step);
        EXPECT_EQ(tracker.m_bCaptureReleased, c.bReleasedAfter);
    }
}

}  // namespace
