/*
 * The side marks, the display commands they fall back on, the drill-mode cycle and line
 * memorization, each setting flags in m_doc.m_set and then redrawing through Refresh. SideMark
 * turns the question in selection mode and otherwise hands over to SideMarkActions, which runs the
 * first command that the mark's settings call for. AdvanceIfPageDone runs before most changes, so
 * that a finished test page steps on before the mode or the question side moves.
 */
#include "DrillEngine.h"

#include <algorithm>

void DrillEngine::SideMark(int side)
{
    DrillSettings& s = m_doc.m_set;
    if (!FileOpen())
        return;
    // Any side other than 1 counts as side B.
    const int toSide = side == 1 ? 1 : 2;
    if (s.m_bSelectionMode && s.m_nQuestionSide != toSide) {
        s.m_nQuestionSide = toSide;
        Refresh(kSelectionMode, 0);
        // Mark I only turns the question; mark II goes on to switch the display.
        if (side == 1)
            return;
    }
    SideMarkActions(side);
}

void DrillEngine::SideMarkActions(int side)
{
    DrillSettings& s = m_doc.m_set;
    const bool a = side == 1;
    const int other = a ? 2 : 1;
    // Only the first check that holds acts: single display, then support reference in list mode,
    // then line single, then line pare in the other modes, and last turning the question when it
    // is on the other side. A mark's settings run the command for the other side.
    if (s.m_nDrillMode == kList && (a ? s.m_bSingleA : s.m_bSingleB)) {
        SingleDisplay(other);
    } else if (s.m_nDrillMode == kList && (a ? s.m_bSupportRefA : s.m_bSupportRefB)) {
        SupportReference(other);
    } else if (s.m_nDrillMode != kList && (a ? s.m_bLineSingleA : s.m_bLineSingleB)) {
        LineMemorization(a ? 157 : 156);
    } else if (s.m_nDrillMode != kList && (a ? s.m_bLinePareA : s.m_bLinePareB)) {
        LineMemorization(a ? 159 : 158);
    } else if (s.m_nQuestionSide == other) {
        AdvanceIfPageDone(kAdvanceFull);
        s.m_nQuestionSide = side;
        NoteNewPage();
        Refresh(0, 0);
    }
}

void DrillEngine::SingleDisplay(int side)
{
    DrillSettings& s = m_doc.m_set;
    if (!FileOpen())
        return;
    ResumeAutoPlay();
    s.m_bSingleA = side == 1;
    s.m_bSingleB = side == 2;
    s.m_bSupportRefA = s.m_bSupportRefB = 0;
    Refresh(s.m_bSelectionMode, 0);
}

void DrillEngine::SupportReference(int side)
{
    DrillSettings& s = m_doc.m_set;
    if (!FileOpen())
        return;
    ResumeAutoPlay();
    if (m_doc.m_bSearchList)
        ExitSearch();
    s.m_bSupportRefA = side == 1;
    s.m_bSupportRefB = side == 2;
    s.m_bSingleA = s.m_bSingleB = 0;
    Refresh(s.m_bSelectionMode, 0);
}

void DrillEngine::CycleDrillMode()
{
    DrillSettings& s = m_doc.m_set;
    StopAutoPlay();
    if (!FileOpen())
        return;
    AdvanceIfPageDone(kAdvanceFull);
    // Cycles list (1) to test (2) to learning (3) and back to list.
    s.m_nDrillMode = s.m_nDrillMode % 3 + 1;
    // One-by-one stepping stays on only in learning mode, taken from m_bOneByOneSaved; list and
    // test run with it off.
    s.m_bOneByOne = s.m_nDrillMode == kLearning ? m_bOneByOneSaved : 0;
    if (s.m_nDrillMode == kList)
        s.m_bRandom = m_bRandomSaved;
    // Line memorization follows the question side into the test.
    if (s.m_nDrillMode == kTest && (s.m_bLineSingleA || s.m_bLineSingleB))
        LineMemorization(s.m_nQuestionSide == 1 ? 156 : 157);
    else if (s.m_nDrillMode == kTest && (s.m_bLinePareA || s.m_bLinePareB))
        LineMemorization(s.m_nQuestionSide == 1 ? 159 : 158);
    if (s.m_nDrillMode == kList || s.m_bSelectionMode)
        FocusControl(kPositionField);
    else
        FocusControl(s.m_nQuestionSide == 2 ? kEditA1 : kEditB1);
    m_nShownNumber = CurrentShownNumber();
    m_nRevealed = 1;
    Refresh(s.m_bSelectionMode, 0);
}

void DrillEngine::LineMemorization(int command)
{
    DrillSettings& s = m_doc.m_set;
    if (!FileOpen())
        return;
    AdvanceIfPageDone(kAdvanceLine);
    s.m_bLineSingleA = command == 156;
    s.m_bLineSingleB = command == 157;
    s.m_bLinePareA = command == 158;
    s.m_bLinePareB = command == 159;
    // Pare display fixes the question side: 158 asks from side B, 159 from side A.
    if (command == 158)
        s.m_nQuestionSide = 2;
    if (command == 159)
        s.m_nQuestionSide = 1;
    m_nShownNumber = *m_pPos;
    // Line memorization with one-by-one stepping cannot stay in test mode and moves to learning
    // mode.
    if (s.m_nDrillMode == kTest && s.m_bOneByOne)
        s.m_nDrillMode = kLearning;
    m_nRevealed = 1;
    Refresh(s.m_bSelectionMode, 0);
}

void DrillEngine::AdvanceIfPageDone(AdvanceVariant variant)
{
    const DrillSettings& s = m_doc.m_set;
    if (!PageComplete() || s.m_nDrillMode != kTest)
        return;
    // Without line memorization a plain step follows, except for the pare variant, which always
    // takes the one-item paths below.
    if (variant != kAdvancePare && !LineMemorizationOn()) {
        m_doc.Step(1, 0);
        return;
    }
    if (!s.m_bOneByOne) {
        m_doc.Step(1, DrillDocument::kStepOne);
        return;
    }
    // With page size 5 and range 3..10 the length is 8 and n is 5, so the step waits until 5 rows
    // are revealed or the range's last item is reached; for range 3..4, n is 2.
    const int rangeLength = RangeEnd() - RangeStart() + 1;
    const int n = std::min(s.m_nPageSize, rangeLength);
    if (m_nRevealed == n || AtLastItemOfRange(variant != kAdvanceFull))
        m_doc.Step(1, DrillDocument::kStepOne);
}

bool DrillEngine::AtLastItemOfRange(bool byPositionOnly) const
{
    // In random order the order position counts from 0, so the last item of range 3..10 is order
    // position 7; byPositionOnly compares the file position with the range end instead.
    if (m_doc.m_set.m_bRandom && !byPositionOnly)
        return *m_pOrderPos == RangeEnd() - RangeStart();
    return *m_pPos == RangeEnd();
}
