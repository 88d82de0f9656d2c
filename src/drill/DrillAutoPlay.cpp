/*
 * Drives timed auto play and the display of one side at a time. TimerTick handles the one-shot
 * startup timer and each auto-play tick. A tick flips to the other side when alternating over a
 * single-side display, and otherwise steps a page. SideFlip and SideFlipBack swap m_bSingleA and
 * m_bSingleB and step an item only across the page's second side; the first side is B when
 * m_bReverse is set. The other methods start, stop, suspend and resume the kTimerAutoPlay timer
 * with m_bAutoPlay kept in step, and switch the solid and alternate-blank displays.
 */
#include "DrillEngine.h"

void DrillEngine::TimerTick(int id)
{
    const DrillSettings& s = m_doc.m_set;
    if (id == kTimerStartup) {
        KillTimer(kTimerStartup);
        Refresh(s.m_bSelectionMode, 0);
    } else if (m_bAutoAlternate && (s.m_bSingleA || s.m_bSingleB)) {
        SideFlip();
    } else {
        NextPage();
    }
}

// The other side of the page; after both sides, the next page.
void DrillEngine::SideFlip()
{
    DrillSettings& s = m_doc.m_set;
    if (!s.m_bSingleA && !s.m_bSingleB)
        return;
    // toB is true when side A was showing. Without reverse, going from A to B refreshes the page,
    // and going from B back to A steps to the next page.
    const bool toB = s.m_bSingleA;
    s.m_bSingleA = !toB;
    s.m_bSingleB = toB;
    // The second side of the page was shown: move on.
    if (toB == (s.m_bReverse != 0))
        NextPage();
    else
        Refresh(0, 0);
}

void DrillEngine::SideFlipBack()
{
    DrillSettings& s = m_doc.m_set;
    if (!s.m_bSingleA && !s.m_bSingleB)
        return;
    const bool firstSideShown = s.m_bReverse ? s.m_bSingleB : s.m_bSingleA;
    // Shuffled order does not wrap backwards.
    if (s.m_bRandom && *m_pOrderPos == 0 && firstSideShown)
        return;
    const bool toB = s.m_bSingleA;
    s.m_bSingleA = !toB;
    s.m_bSingleB = toB;
    // On the first side the flags are already swapped, so PrevItem shows the previous item's
    // second side.
    if (firstSideShown)
        PrevItem();
    else
        Refresh(0, 0);
}

void DrillEngine::ResumeAutoPlay()
{
    // Only auto play paused by SuspendAutoPlay restarts here; auto play that was stopped stays
    // stopped.
    if (!m_bAutoPlaySuspended)
        return;
    SetTimer(kTimerAutoPlay, m_nAutoPlayInterval);
    m_bAutoPlay = 1;
    m_bAutoPlaySuspended = 0;
}

void DrillEngine::SuspendAutoPlay(int side)
{
    const DrillSettings& s = m_doc.m_set;
    // Side 1 reads the A flag; any other side reads the B flag.
    const int supportRef = side == 1 ? s.m_bSupportRefA : s.m_bSupportRefB;
    const bool single = s.m_bSingleA || s.m_bSingleB;
    // Alternation only survives a menu over a side it is playing.
    if (s.m_nDrillMode == kList && !s.m_bSelectionMode && (!single || supportRef || !m_bAutoPlay))
        m_bAutoAlternate = 0;
    // The suspension is recorded only if auto play was running, so ResumeAutoPlay restarts just
    // what had been running.
    if (m_bAutoPlay)
        m_bAutoPlaySuspended = 1;
    StopAutoPlay();
}

void DrillEngine::ToggleAutoPlay()
{
    if (m_bAutoPlay)
        KillTimer(kTimerAutoPlay);
    else
        SetTimer(kTimerAutoPlay, m_nAutoPlayInterval);
    m_bAutoPlay = !m_bAutoPlay;
}

void DrillEngine::StartAutoPlay(int ms)
{
    m_nAutoPlayInterval = ms;
    // Killing the timer first makes it run at the new interval whether or not it was already
    // running.
    KillTimer(kTimerAutoPlay);
    SetTimer(kTimerAutoPlay, ms);
    m_bAutoPlay = 1;
}

void DrillEngine::AutoPlayWithoutAlternation(int ms)
{
    m_bAutoAlternate = 0;
    StartAutoPlay(ms);
}

void DrillEngine::AutoPlayAlternately(int ms)
{
    m_nAutoPlayInterval = ms;
    // Alternation starts on the side shown first: side 2 when reversed, otherwise side 1.
    DisplayAlternately(m_doc.m_set.m_bReverse ? 2 : 1);
}

void DrillEngine::DisplayAlternately(int side)
{
    DrillSettings& s = m_doc.m_set;
    // Each call toggles alternation. The question side changes only when alternation turns on; the
    // display flags and the timer are set either way.
    m_bAutoAlternate = !m_bAutoAlternate;
    if (m_bAutoAlternate)
        s.m_nQuestionSide = side;
    s.m_bReverse = side == 2;
    s.m_bSingleA = side == 1;
    s.m_bSingleB = side == 2;
    // Support references are turned off so that the single side is what shows.
    s.m_bSupportRefA = s.m_bSupportRefB = 0;
    Refresh(0, 0);
    SetTimer(kTimerAutoPlay, m_nAutoPlayInterval);
    m_bAutoPlay = 1;
}

void DrillEngine::ExitAutoPlay() { StopAutoPlay(); }

void DrillEngine::ToggleSolid()
{
    DrillSettings& s = m_doc.m_set;
    s.m_bSolid = !s.m_bSolid;
    s.m_bAlternateBlank = 0;
    if (s.m_bSolid) {
        // Solid display leaves the position field without text, as SetUpPositionField does.
        m_strText1014.clear();
        PlacePositionField(0, 1);
    } else {
        PlacePositionField(1, 0);
    }
    Refresh(0, 0);
}

void DrillEngine::DisplayAlternatelyBlank()
{
    DrillSettings& s = m_doc.m_set;
    s.m_bAlternateBlank = 1;
    s.m_bSolid = 1;
    StopAutoPlay();
    m_strText1014.clear();
    PlacePositionField(0, 1);
    s.m_bSupportRefA = s.m_bSupportRefB = 0;
    if (!s.m_bSingleA && !s.m_bSingleB)
        (s.m_bReverse ? s.m_bSingleB : s.m_bSingleA) = 1;
    Refresh(0, 0);
}
