/*
 * Decides which region of a window's table lights up for a pointer position and button state.
 * m_nHoverDrawn records which hover faces are on screen, so each update reports only what to draw
 * and what to restore. StepCapture reads that state after TrackHover to hold the capture while
 * something is lit and to release it once otherwise.
 */
#include "pointer/PointerTracker.h"

namespace {

bool LightsWhilePressed(const PointerPlace& place, int nPressed, int nRightPressed)
{
    switch (place.light) {
    case PressLight::kPointerOnly:
        return false;
    case PressLight::kLeft:
        return nPressed == place.nBit;
    case PressLight::kLeftOrRight:
        // The OR equals nBit when the right button is on this region and the left is on none (or
        // also here): nBit 4, left 0 and right 4 give 4.
        return nPressed == place.nBit || (nPressed | nRightPressed) == place.nBit;
    case PressLight::kLeftOrAnyRight:
        return nPressed == place.nBit || nRightPressed == place.nBit;
    }
    return false;
}

bool Lights(const PointerPlace& place, CPoint pt, int nPressed, int nRightPressed)
{
    if (!place.bShown)
        return false;
    // With no button held only the pointer position counts; with one held the position is ignored.
    if (nPressed == 0 && nRightPressed == 0)
        return place.rc.PtInRect(pt);
    return LightsWhilePressed(place, nPressed, nRightPressed);
}

int ShownBits(std::span<const PointerPlace> places)
{
    int bits = 0;
    for (const PointerPlace& place : places)
        if (place.bShown)
            bits |= place.nBit;
    return bits;
}

}  // namespace

int LitRegion(std::span<const PointerPlace> places, CPoint pt, int nPressed, int nRightPressed)
{
    for (const PointerPlace& place : places)
        if (Lights(place, pt, nPressed, nRightPressed))
            return place.nBit;
    return 0;
}

HoverChange PointerTracker::TrackHover(std::span<const PointerPlace> places, CPoint pt, bool bRestoreAll)
{
    HoverChange change;
    change.nLit = bRestoreAll ? 0 : LitRegion(places, pt, m_nPressed, m_nRightPressed);
    change.nDraw = change.nLit & ~m_nHoverDrawn;
    // Masking with ShownBits keeps a lit region that is no longer shown in m_nHoverDrawn. With
    // drawn 0b011, lit 0b010 and all shown, draw is 0, restore is 0b001 and drawn becomes 0b010.
    change.nRestore = m_nHoverDrawn & ~change.nLit & ShownBits(places);
    m_nHoverDrawn = (m_nHoverDrawn | change.nLit) & ~change.nRestore;
    return change;
}

CaptureStep PointerTracker::StepCapture(bool bButtonKeepsCapture)
{
    if (m_nHoverDrawn != 0) {
        m_bCaptureReleased = 0;
        return CaptureStep::kHold;
    }
    // m_bCaptureReleased makes the release happen once, until a lit region resets it.
    if (m_bCaptureReleased || (bButtonKeepsCapture && ButtonHeld()))
        return CaptureStep::kNone;
    m_bCaptureReleased = 1;
    return CaptureStep::kRelease;
}
