#pragma once

#include "base/Geometry.h"

#include <span>

// What a window's regions do under the mouse: which region lights up, which
// get their normal face back, when the window holds the mouse capture. Each
// window describes its regions as a table in the order they are tried, and
// draws what an update says changed; the rule itself lives here once.

// When a region lights up while a mouse button is held.
enum class PressLight : unsigned char {
    kPointerOnly,     // never: only under the pointer with no button held
    kLeft,            // while the left button is held on it
    kLeftOrRight,     // ... or the right one, with the left on no region
    kLeftOrAnyRight,  // ... or the right one, whatever the left holds
};

// One region as it stands when the pointer moves. A region not shown reacts
// to nothing, and one that was lit keeps its hover face until the window's
// next full repaint, since its normal face cannot be drawn.
struct PointerPlace {
    int nBit = 0;
    CRect rc;
    PressLight light = PressLight::kLeft;
    bool bShown = true;
};

// What one hover update asks the window to draw.
struct HoverChange {
    int nLit = 0;      // the region lit now, 0 for none
    int nDraw = 0;     // nLit when it was not lit before: draw its hover face
    int nRestore = 0;  // bits of the regions that get their normal face back
};

// What the window does with the mouse capture after a hover update.
enum class CaptureStep { kNone, kHold, kRelease };

// The first region in `places` that lights up for the pointer at `pt` with
// the buttons held on the regions `nPressed` and `nRightPressed` (0: on
// none), or 0.
int LitRegion(std::span<const PointerPlace> places, CPoint pt, int nPressed, int nRightPressed);

class PointerTracker {
public:
    int m_nPressed = 0;       // bit of the region the left button went down on
    int m_nRightPressed = 0;  // the same for the right button
    int m_nHoverDrawn = 0;    // bits of the regions showing their hover face
    int m_bCaptureReleased = 0;

    bool ButtonHeld() const { return m_nPressed != 0 || m_nRightPressed != 0; }

    // Lights the region that reacts to the pointer at `pt` (none with
    // `bRestoreAll`) and gives every other lit region that is shown its
    // normal face back.
    HoverChange TrackHover(std::span<const PointerPlace> places, CPoint pt, bool bRestoreAll);

    // The window holds the capture while a region is lit, so that it sees
    // the pointer leave, and releases it once when none is. With
    // `bButtonKeepsCapture` a held button keeps it until its release.
    CaptureStep StepCapture(bool bButtonKeepsCapture);
};

// Carries out a capture step with the window's own capture call.
template <class Window>
void FollowCapture(Window& wnd, CaptureStep step)
{
    if (step != CaptureStep::kNone)
        wnd.HoldCapture(step == CaptureStep::kHold);
}
