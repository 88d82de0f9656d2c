#include "DrillEngine.h"

#include <algorithm>

namespace {

int RowBit(int row) { return 1 << (row - 1); }

// Rows 1 .. n as a mask.
int RowsInUse(int n) { return (1 << n) - 1; }

// The rows not in use, which count as finished.
int UnusedRows(int shown)
{
    switch (shown) {
    case 1: return 6;
    case 2: return 4;
    default: return 0;
    }
}

} // namespace

void DrillEngine::Refresh(int flags, int paintArg)
{
    ApplySelectionMode(flags);
    const int start = RangeStart();
    const int end = RangeEnd();
    ClampPosition(start, end);
    if ((flags & kAdvance) && !m_doc.m_set.m_bSelectionMode)
        AdvanceAfterPage(start, end);
    ComputePageItems(start, end);
    SetEditsReadOnly();
    FillEditTexts();
    PushTexts();
    FocusAfterRefresh();
    ResetAnswerState();
    m_nRowChord = 0;
    PaintMain(paintArg);
}

void DrillEngine::ApplySelectionMode(int flags)
{
    DrillSettings& s = m_doc.m_set;
    s.m_bSelectionMode = (flags & kSelectionMode) ? 1 : 0;
    if (!s.m_bSelectionMode)
        return;
    const bool wasSearching = m_doc.m_bSearchList != 0;
    m_doc.m_search.nEnd = -1;
    m_doc.m_bSearchList = 0;
    // The cursors must not stay on the search list it has just left.
    if (wasSearching)
        PointListCursors(s.m_bBookmarkList);
    StopAutoPlay();
    s.m_bRandom = m_bRandomSaved;
}

void DrillEngine::ClampPosition(int start, int end)
{
    DrillSettings& s = m_doc.m_set;
    // Line memorization shows the lines up to the position, so the position
    // may run a page beyond the range end.
    const bool lines = LineMemorizationOn() && s.m_nDrillMode != kList;
    const int limit = lines ? end + s.m_nPageSize - 1 : end;
    if (*m_pPos < start || *m_pPos > limit)
        *m_pPos = start;
    if (lines && !s.m_bSelectionMode)
        s.m_bRandom = 0;
}

void DrillEngine::AdvanceAfterPage(int start, int end)
{
    DrillSettings& s = m_doc.m_set;
    const bool lines = LineMemorizationOn();
    const int last = end - start;
    const bool atEnd = s.m_bRandom ? *m_pOrderPos == last : *m_pPos == end;
    const bool beforeEnd = s.m_bRandom ? *m_pOrderPos < last : *m_pPos < end;
    const int newMode = s.m_bOneByOne ? AdvanceOneByOne(start, end, atEnd) : 0;
    if ((s.m_nDrillMode == kTest && !lines) || newMode == kTest || (newMode == kLearning && !lines)) {
        if (!beforeEnd) {
            AdvancePastRangeEnd(start, end, newMode);
        } else if (newMode == kTest) {
            // Back to the first item of the page just learned.
            m_doc.Step(1, DrillDocument::kStepOne);
            m_doc.Step(-1, 0);
        } else {
            m_doc.Step(1, 0);
        }
    } else if (beforeEnd) {
        m_doc.Step(1, DrillDocument::kStepOne);
    } else {
        RestartAtRangeStart(start);
    }
}

// One-by-one display: a page is learned item by item, then tested whole.
// Returns the drill mode switched to when the page is done, else 0.
int DrillEngine::AdvanceOneByOne(int start, int end, bool atEnd)
{
    DrillSettings& s = m_doc.m_set;
    const int pageLen = std::min(s.m_nPageSize, end - start + 1);
    const bool pageDone = m_nRevealed == pageLen || atEnd;
    int newMode = 0;
    if (pageDone) {
        s.m_nDrillMode = s.m_nDrillMode == kTest ? kLearning : kTest;
        newMode = s.m_nDrillMode;
    }
    if (s.m_nDrillMode == kTest && !LineMemorizationOn())
        m_nRevealed = pageLen;
    else
        m_nRevealed = pageDone ? 1 : m_nRevealed + 1;
    return newMode;
}

void DrillEngine::AdvancePastRangeEnd(int start, int end, int newMode)
{
    const int pageSize = m_doc.m_set.m_nPageSize;
    int r = (end - m_nShownNumber + 1) % pageSize;
    if (r == 0)
        r = pageSize;
    if (newMode == kTest) {
        for (int i = 0; i < r - 1; ++i)
            m_doc.Step(-1, DrillDocument::kStepOne);
    } else {
        for (int i = 0; i < r; ++i)
            m_doc.Step(1, DrillDocument::kStepOne);
    }
    if (newMode == kLearning)
        RestartAtRangeStart(start);
    m_nShownNumber = start;
}

void DrillEngine::RestartAtRangeStart(int start)
{
    m_doc.Step(0, 0);
    if (m_doc.m_set.m_bRandom)
        *m_pOrderPos = 0;
    else
        *m_pPos = start;
}

void DrillEngine::ComputePageItems(int start, int end)
{
    if (m_doc.m_set.m_bRandom && !m_doc.m_set.m_bSelectionMode)
        ComputeShuffledPage(start, end);
    else
        ComputeOrderedPage(start, end);
}

void DrillEngine::ComputeShuffledPage(int start, int end)
{
    const DrillSettings& s = m_doc.m_set;
    const int cap = s.m_nDrillMode == kLearning ? 1 : s.m_nPageSize;
    m_nShown = std::clamp(end - start - *m_pOrderPos + 1, 0, cap);
    const int* order = ActiveCursor().pOrder.Data();
    for (int k = 0; k < m_nShown; ++k)
        m_aShown[k] = ItemAt(order[*m_pOrderPos + k]);
}

void DrillEngine::ComputeOrderedPage(int start, int end)
{
    const DrillSettings& s = m_doc.m_set;
    KeepSelectionPageInList();
    const bool lineTest = LineMemorizationOn() && s.m_nDrillMode == kTest && !s.m_bSelectionMode;
    int first = s.m_bSelectionMode ? *m_pSel : *m_pPos;
    const int last = s.m_bSelectionMode ? *m_pActiveCount : lineTest ? end + s.m_nPageSize - 1 : end;
    const int cap = s.m_nDrillMode == kLearning && !s.m_bSelectionMode ? 1 : s.m_nPageSize;
    m_nShown = std::clamp(last - first + 1, 0, cap);
    // Line memorization: the page is the lines that end at the position.
    if (lineTest) {
        if (*m_pPos < start + s.m_nPageSize - 1) {
            first = start;
            m_nShown = std::max(std::min(*m_pPos, end) - start + 1, 0);
        } else {
            first = *m_pPos - s.m_nPageSize + 1;
        }
    }
    for (int k = 0; k < m_nShown; ++k)
        m_aShown[k] = ItemAt(first + k);
}

// A page at the selection cursor never runs past the end of the list.
void DrillEngine::KeepSelectionPageInList()
{
    const int pageSize = m_doc.m_set.m_nPageSize;
    if (*m_pSel + pageSize > *m_pActiveCount + 1 && *m_pActiveCount >= pageSize)
        *m_pSel = *m_pActiveCount - pageSize + 1;
}

void DrillEngine::SetEditsReadOnly()
{
    const int writableA = WritableRowsOfColumn(1);
    const int writableB = WritableRowsOfColumn(0);
    for (int row = 1; row <= 3; ++row) {
        SetReadOnly(kColumnA[row - 1], (writableA & RowBit(row)) ? 0 : 1);
        SetReadOnly(kColumnB[row - 1], (writableB & RowBit(row)) ? 0 : 1);
    }
}

// The rows of column A (or B) that take typing on the new page.
int DrillEngine::WritableRowsOfColumn(int columnA) const
{
    const DrillSettings& s = m_doc.m_set;
    if (s.m_nDrillMode == kList || s.m_bSelectionMode)
        return 0;
    const int assisted = columnA ? s.m_bSupportAssistA : s.m_bSupportAssistB;
    const int lineSingle = columnA ? s.m_bLineSingleA : s.m_bLineSingleB;
    const int linePare = columnA ? s.m_bLinePareA : s.m_bLinePareB;
    const bool answerSide = (s.m_nQuestionSide == 2) == (columnA != 0);
    const bool pare = s.m_bLinePareA || s.m_bLinePareB;
    if (s.m_nDrillMode == kTest) {
        const int lastRow = m_nShown > 0 ? RowBit(m_nShown) : 0;
        if (!LineMemorizationOn())
            return answerSide && !assisted ? RowsInUse(m_nShown) : 0;
        if (pare)
            return linePare && !assisted ? lastRow : 0;
        const bool memorised = s.m_bLineSingleA ? columnA != 0 : columnA == 0;
        return memorised && !assisted ? lastRow : 0;
    }
    if (!LineMemorizationOn() || pare)
        return (answerSide && !assisted ? 1 : 0) | (answerSide ? 0 : 2);
    return lineSingle && !assisted ? 1 : 0;
}

const ByteString& DrillEngine::SideText(int item, int columnA, int support) const
{
    return (columnA ? m_doc.m_pSideA : m_doc.m_pSideB)[2 * item - 2 + support];
}

// What an answer box holds before it is typed into: the support entry where
// support assistants are on for its side.
std::string DrillEngine::AssistText(int item, int columnA) const
{
    const DrillSettings& s = m_doc.m_set;
    return (columnA ? s.m_bSupportAssistA : s.m_bSupportAssistB) ? SideText(item, columnA, 1).Str() : std::string();
}

// The row's text of one side, with its support entry in brackets where the
// support display asks for it.
std::string DrillEngine::RowText(int item, int columnA) const
{
    const DrillSettings& s = m_doc.m_set;
    const ByteString& support = SideText(item, columnA, 1);
    const int display = columnA ? s.m_bSupportDisplayA : s.m_bSupportDisplayB;
    const int assisted = columnA ? s.m_bSupportAssistA : s.m_bSupportAssistB;
    const int lineSingle = columnA ? s.m_bLineSingleA : s.m_bLineSingleB;
    const bool answerSide = s.m_nQuestionSide == (columnA ? 2 : 1);
    // Learning with support assistants already shows the support on its own.
    const bool assistShowsIt =
        !s.m_bSelectionMode && assisted && s.m_nDrillMode == kLearning && (answerSide || lineSingle);
    std::string text = SideText(item, columnA, 0).Str();
    if (!support.Empty() && display && !assistShowsIt)
        text += " [" + support.Str() + "]";
    return text;
}

void DrillEngine::FillEditTexts()
{
    for (int id : kColumnA)
        EditText(id).clear();
    for (int id : kColumnB)
        EditText(id).clear();
    for (std::string& typed : m_strTyped)
        typed.clear();
    for (int row = m_nShown; row >= 1; --row)
        FillRowEdits(row, row == m_nShown);
}

void DrillEngine::FillRowEdits(int row, bool last)
{
    const DrillSettings& s = m_doc.m_set;
    if (s.m_nDrillMode == kList || s.m_bSelectionMode)
        FillListRow(row);
    else if (s.m_nDrillMode == kTest)
        FillTestRow(row, last);
    else
        FillLearningRow();
}

// Listing shows both sides, or a support reference (one side's main entry
// beside its support entry), or a side's support list.
void DrillEngine::FillListRow(int row)
{
    const DrillSettings& s = m_doc.m_set;
    const int item = m_aShown[row - 1];
    std::string& a = EditText(kColumnA[row - 1]);
    std::string& b = EditText(kColumnB[row - 1]);
    if (!s.m_bSelectionMode && (s.m_bSupportRefA || s.m_bSupportRefB)) {
        const int sideA = s.m_bSupportRefA;
        a = SideText(item, sideA, 0).Str();
        b = SideText(item, sideA, 1).Str();
        return;
    }
    const bool lists = !s.m_bSelectionMode;
    a = lists && s.m_bSupportListA ? SideText(item, 1, 1).Str() : RowText(item, 1);
    b = lists && s.m_bSupportListB ? SideText(item, 0, 1).Str() : RowText(item, 0);
}

// A test row shows its question and leaves the answer to be typed; under
// line memorization only the last row's line is typed.
void DrillEngine::FillTestRow(int row, bool last)
{
    const DrillSettings& s = m_doc.m_set;
    const int item = m_aShown[row - 1];
    bool typedA = s.m_nQuestionSide == 2;
    if (s.m_bLineSingleA || s.m_bLinePareA || s.m_bLineSingleB || s.m_bLinePareB)
        typedA = last && (s.m_bLineSingleA || s.m_bLinePareA);
    const bool typedB = !typedA && (last || !LineMemorizationOn());
    EditText(kColumnA[row - 1]) = typedA ? AssistText(item, 1) : RowText(item, 1);
    EditText(kColumnB[row - 1]) = typedB ? AssistText(item, 0) : RowText(item, 0);
}

// Learning shows one item: the row to answer, and under it the item whole;
// line memorization shows the line on the other side to copy from.
void DrillEngine::FillLearningRow()
{
    const DrillSettings& s = m_doc.m_set;
    const int item = m_aShown[0];
    std::string& a = EditText(kEditA1);
    std::string& b = EditText(kEditB1);
    if (!LineMemorizationOn() || s.m_bLinePareA || s.m_bLinePareB) {
        a = s.m_nQuestionSide == 1 ? RowText(item, 1) : AssistText(item, 1);
        b = s.m_nQuestionSide == 1 ? AssistText(item, 0) : RowText(item, 0);
        EditText(kEditA2) = RowText(item, 1);
        EditText(kEditB2) = RowText(item, 0);
    } else if (s.m_bLineSingleA) {
        a = AssistText(item, 1);
        b = RowText(item, 1);
    } else {
        a = RowText(item, 0);
        b = AssistText(item, 0);
    }
}

void DrillEngine::FocusAfterRefresh()
{
    const DrillSettings& s = m_doc.m_set;
    const int focused = FocusedControl();
    if (focused == kFocusNone || focused == kPositionField)
        return;
    if (s.m_nDrillMode == kList || s.m_bSelectionMode) {
        FocusControl(kPositionField);
    } else if (LineMemorizationOn() || s.m_nDrillMode == kLearning) {
        if (m_nShown == 0)
            return;
        const bool columnA = s.m_bLineSingleA || (!s.m_bLineSingleB && s.m_nQuestionSide == 2);
        FocusControl((columnA ? kColumnA : kColumnB)[m_nShown - 1]);
    } else {
        FocusControl(s.m_nQuestionSide == 2 ? kEditA1 : kEditB1);
    }
}

void DrillEngine::ResetAnswerState()
{
    const DrillSettings& s = m_doc.m_set;
    const int unused = UnusedRows(m_nShown);
    m_nCircleRows = m_nCrossRows = m_nDashRows = unused;
    if (LineMemorizationOn() && s.m_nDrillMode != kList && !s.m_bSelectionMode) {
        if (s.m_nDrillMode == kLearning)
            m_nCircleRows = m_nCrossRows = m_nDashRows = 6;
        else
            m_nDashRows = m_nShown == 1 ? 6 : m_nShown == 2 ? 5 : 3;
    }
    ResetAnswerVisibility();
}

void DrillEngine::ResetAnswerVisibility()
{
    const DrillSettings& s = m_doc.m_set;
    const auto set = [this](int answers, int supports, int answerRows, int supportRows) {
        m_bAnswersShown = answers;
        m_bSupportsShown = supports;
        m_nAnswerShownRows = answerRows;
        m_nSupportShownRows = supportRows;
    };
    if (s.m_bSelectionMode) {
        set(1, 0, 7, 0);
    } else if (s.m_nDrillMode == kList && (s.m_bSupportRefA || s.m_bSupportRefB)) {
        set(0, 1, 0, 7);
    } else if (s.m_nDrillMode == kList) {
        const int x = ListShowsSupports();
        set(!x, x, x ? 0 : 7, x ? 7 : 0);
    } else if (LineMemorizationOn()) {
        ResetLineAnswerVisibility();
    } else {
        const bool z = (s.m_bSupportAssistA && s.m_nQuestionSide == 2) || (s.m_bSupportAssistB && s.m_nQuestionSide == 1);
        set(0, z ? 1 : 0, 0, z ? 7 : 0);
    }
}

// Whether the list shows the support entries of the side being answered.
int DrillEngine::ListShowsSupports() const
{
    const DrillSettings& s = m_doc.m_set;
    if (s.m_bSingleA)
        return s.m_bSupportListA;
    if (s.m_bSingleB)
        return s.m_bSupportListB;
    return (s.m_bSupportListA && s.m_nQuestionSide == 2) || (s.m_bSupportListB && s.m_nQuestionSide == 1);
}

// In test, the lines above the last one show; an assisted memorised side
// shows the support of the line being typed.
void DrillEngine::ResetLineAnswerVisibility()
{
    const DrillSettings& s = m_doc.m_set;
    const bool test = s.m_nDrillMode == kTest;
    const bool assisted = (s.m_bSupportAssistA && (s.m_bLineSingleA || s.m_bLinePareA)) ||
                          (s.m_bSupportAssistB && (s.m_bLineSingleB || s.m_bLinePareB));
    m_bAnswersShown = 0;
    m_bSupportsShown = 0;
    if (!test)
        m_nAnswerShownRows = 0;
    else if (m_nShown > 0)
        m_nAnswerShownRows = RowsInUse(m_nShown - 1);
    if (!assisted)
        m_nSupportShownRows = 0;
    else if (!test)
        m_nSupportShownRows = 1;
    else if (m_nShown > 0)
        m_nSupportShownRows = RowBit(m_nShown);
}
