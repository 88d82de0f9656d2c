/*
 * Most commands here check that a deck is open, resume a suspended auto play, flip one
 * DrillSettings flag, and redraw with Refresh, or with PaintMain when only the layout changes.
 * Commands that change what a page holds first let AdvanceIfPageDone move past a finished page,
 * then call NoteNewPage to restart the reveal count. Side-specific commands pick the A or B flag
 * through SideFlag and member pointers.
 */
#include "DrillEngine.h"

#include <algorithm>

// The display commands of the main window's menus and the pointer and key
// actions that are drill rules rather than window work.

namespace {

int& SideFlag(DrillSettings& s, int side, int DrillSettings::*a, int DrillSettings::*b)
{
    // Side 1 selects the first member and any other side the second: SideFlag(s, 2, &A, &B)
    // returns s.*B.
    return side == 1 ? s.*a : s.*b;
}

}  // namespace

void DrillEngine::ToggleSupportAssist(int side)
{
    DrillSettings& s = m_doc.m_set;
    if (!FileOpen())
        return;
    // A finished page is advanced under the old setting, before the flag changes. NoteNewPage then
    // records the shown number for the page Refresh draws.
    AdvanceIfPageDone(kAdvanceFull);
    int& flag = SideFlag(s, side, &DrillSettings::m_bSupportAssistA, &DrillSettings::m_bSupportAssistB);
    flag = !flag;
    NoteNewPage();
    Refresh(s.m_bSelectionMode, 0);
}

void DrillEngine::ToggleSupportDisplay(int side)
{
    DrillSettings& s = m_doc.m_set;
    if (!FileOpen())
        return;
    ResumeAutoPlay();
    AdvanceIfPageDone(kAdvanceFull);
    int& flag = SideFlag(s, side, &DrillSettings::m_bSupportDisplayA, &DrillSettings::m_bSupportDisplayB);
    flag = !flag;
    NoteNewPage();
    Refresh(s.m_bSelectionMode, 0);
}

void DrillEngine::ToggleSupportList(int side)
{
    DrillSettings& s = m_doc.m_set;
    if (!FileOpen())
        return;
    ResumeAutoPlay();
    int& flag = SideFlag(s, side, &DrillSettings::m_bSupportListA, &DrillSettings::m_bSupportListB);
    flag = !flag;
    Refresh(s.m_bSelectionMode, 0);
}

// Alignment changes no text: a repaint shows it.
void DrillEngine::ToggleAlign(int side)
{
    if (!FileOpen())
        return;
    ResumeAutoPlay();
    int& flag = SideFlag(m_doc.m_set, side, &DrillSettings::m_bAlignLeftA, &DrillSettings::m_bAlignLeftB);
    flag = !flag;
    PaintMain(1);
}

void DrillEngine::PareDisplay()
{
    DrillSettings& s = m_doc.m_set;
    if (!FileOpen())
        return;
    ResumeAutoPlay();
    AdvanceIfPageDone(kAdvancePare);
    // LIST mode turns off single-side and support-reference display; the other modes turn off line
    // paring and single-line display.
    if (s.m_nDrillMode == kList)
        s.m_bSupportRefA = s.m_bSingleA = s.m_bSupportRefB = s.m_bSingleB = 0;
    else
        s.m_bLinePareB = s.m_bLinePareA = s.m_bLineSingleB = s.m_bLineSingleA = 0;
    // Random order goes back to the value kept in m_bRandomSaved.
    s.m_bRandom = m_bRandomSaved;
    // The shown number is taken from the file-order position even when the order is random.
    m_nShownNumber = *m_pPos;
    if (s.m_nDrillMode == kTest && s.m_bOneByOne)
        s.m_nDrillMode = kLearning;
    m_nRevealed = 1;
    Refresh(s.m_bSelectionMode, 0);
}

void DrillEngine::Retry()
{
    m_bPositionSlider = 0;
    Refresh(0, 0);
}

// A suspended auto play stays suspended: the exchange is no display change
// of the side that was playing.
void DrillEngine::ExchangeItems()
{
    DrillSettings& s = m_doc.m_set;
    if (!FileOpen())
        return;
    // Only the sides swap. The question side and the auto-play state stay as they are.
    s.m_bReverse = !s.m_bReverse;
    Refresh(s.m_bSelectionMode, 0);
}

void DrillEngine::MoveFocus()
{
    DrillSettings& s = m_doc.m_set;
    if (!FileOpen())
        return;
    ResumeAutoPlay();
    // Swaps the question side between 1 and 2. Rev below also swaps the sides themselves.
    s.m_nQuestionSide = s.m_nQuestionSide == 1 ? 2 : 1;
    Refresh(s.m_bSelectionMode, 0);
}

void DrillEngine::Rev()
{
    DrillSettings& s = m_doc.m_set;
    ResumeAutoPlay();
    s.m_nQuestionSide = s.m_nQuestionSide == 1 ? 2 : 1;
    s.m_bReverse = !s.m_bReverse;
    Refresh(0, 0);
}

void DrillEngine::ToggleNumbering()
{
    DrillSettings& s = m_doc.m_set;
    if (!FileOpen())
        return;
    s.m_bNumbering = !s.m_bNumbering;
    Refresh(s.m_bSelectionMode, 0);
}

void DrillEngine::ToggleSelectionMode()
{
    if (!FileOpen())
        return;
    if (m_doc.m_set.m_bSelectionMode)
        ExitSelectionMode();
    else
        EnterSelectionMode();
}

// The action button: in LIST mode outside selection it starts and stops
// auto play.
void DrillEngine::ActionButtonClick()
{
    const DrillSettings& s = m_doc.m_set;
    if (s.m_nDrillMode != kList || s.m_bSelectionMode)
        ActionButton();
    else
        ToggleAutoPlay();
}

void DrillEngine::WheelStep(int delta)
{
    if (!FileOpen())
        return;
    // In selection mode, except over a search list, the wheel moves the selection cursor. A
    // positive delta moves it by -1 and goes to the previous item otherwise.
    const bool moveSelection = m_doc.m_set.m_bSelectionMode && !m_doc.m_bSearchList;
    if (moveSelection)
        MoveSelection(delta > 0 ? -1 : +1);
    else if (delta > 0)
        PrevItem();
    else
        NextItem();
}

// The page shows the selection cursor's items, the position field in focus.
void DrillEngine::FollowSelection()
{
    *m_pPos = *m_pSel;
    FocusControl(kPositionField);
    Refresh(kSelectionMode, 0);
}

void DrillEngine::NoteSliderPosition()
{
    m_nShownNumber = CurrentShownNumber();
    m_nRevealed = 1;
}

void DrillEngine::ReopenRow(int row)
{
    const int bit = 1 << (row - 1);
    // Both bits are set before RevealRow(row, 0). Outside LIST mode the XOR clears the answer bit
    // and the support bit is cleared as the other form, so the row is hidden and its typed text
    // comes back.
    m_nAnswerShownRows |= bit;
    m_nSupportShownRows |= bit;
    RevealRow(row, 0);
}

// In LEARNING a finished one-by-one page starts again at its first item.
void DrillEngine::RestartRevealedPage()
{
    const DrillSettings& s = m_doc.m_set;
    if (!PageComplete() || !s.m_bOneByOne || s.m_nDrillMode != kLearning)
        return;
    const int rangeLength = RangeEnd() - RangeStart() + 1;
    const int n = std::min(s.m_nPageSize, rangeLength);
    // Restarts only when all n items are revealed, or fewer when the range ended first. Page size
    // 5 over a range of 3 gives n = 3.
    if (m_nRevealed != n && !AtLastItemOfRange(false))
        return;
    // Steps back m_nRevealed - 1 single items: with 3 revealed, two steps reach the page's first
    // item.
    for (int i = 1; i < m_nRevealed; ++i)
        m_doc.Step(-1, DrillDocument::kStepOne);
    m_nRevealed = 1;
    Refresh(0, 0);
}
