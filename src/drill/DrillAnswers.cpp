/*
 * Reveals, hides and checks the answers of the rows on the drill page. Per-row state is kept in
 * bitmasks, where row r is bit 1 << (r - 1). The masks record which rows show the main entry or
 * the support entry. They also record which rows are marked circle (right without a reveal), dash
 * (closed after a reveal) or cross (wrong). The answer and support buttons go through RevealRow.
 * It toggles each chosen row with ToggleRowReveal, which calls ShowAnswerInRow or HideAnswerInRow,
 * then pushes the texts to the window. CheckAnswers pulls the typed texts, marks each row with
 * CheckRow, and moves focus to a wrong row or the next pending one.
 */
#include "DrillEngine.h"

namespace {

// RowBit(1) is 1, RowBit(2) is 2 and RowBit(3) is 4.
int RowBit(int row) { return 1 << (row - 1); }

} // namespace

bool DrillEngine::AnswerColumnIsA() const { return ::AnswerColumnIsA(m_doc.m_set); }

// kColumnA and kColumnB list box ids by row, so row 2 takes the second entry of the answer column.
int DrillEngine::AnswerBox(int row) const { return (AnswerColumnIsA() ? kColumnA : kColumnB)[row - 1]; }

const ByteString& DrillEngine::ExpectedAnswer(int row) const
{
    // The last argument selects the entry: 0 is the main entry and 1 the support entry, as
    // ShowAnswerInRow also uses them.
    return SideText(m_aShown[row - 1], AnswerColumnIsA(), 0);
}

void DrillEngine::RevealRow(int row, int form)
{
    const DrillSettings& s = m_doc.m_set;
    if (!FileOpen() || s.m_bSelectionMode)
        return;
    // AnswerButton uses the same guard: nothing is revealed in LIST mode while either side's
    // support reference is on.
    if (s.m_nDrillMode == kList && (s.m_bSupportRefA || s.m_bSupportRefB))
        return;
    m_nRowChord = 0;
    // Collects the rows that went back to their typed text, so their carets can be placed once the
    // boxes hold that text.
    int givenBack = 0;
    for (int r = 1; r <= m_nShown; ++r)
        if ((row == 0 || row == r) && !ToggleRowReveal(r, form))
            givenBack |= RowBit(r);
    // This must run before the caret loop, or the caret would be placed in the old text.
    PushTexts();
    // Typing goes on after the text given back, not in front of it.
    for (int r = 1; r <= m_nShown; ++r)
        if (givenBack & RowBit(r))
            PlaceCaretAtEnd(AnswerBox(r));
    if (row != 0)
        FocusRevealedRow(row);
}

// Listing only ever reveals; drilling toggles. A row shows its main entry
// or its support entry, never both. True when the row now shows an entry.
bool DrillEngine::ToggleRowReveal(int row, int form)
{
    // mask is the form being toggled and other is the form cleared. Showing support in row 2 sets
    // bit 2 of m_nSupportShownRows and clears it in m_nAnswerShownRows.
    int& mask = form == 0 ? m_nAnswerShownRows : m_nSupportShownRows;
    int& other = form == 0 ? m_nSupportShownRows : m_nAnswerShownRows;
    // In LIST mode the bit is ORed in, so revealing a row that is already shown keeps it shown. In
    // other modes XOR flips it.
    mask = m_doc.m_set.m_nDrillMode == kList ? mask | RowBit(row) : mask ^ RowBit(row);
    other &= ~RowBit(row);
    if (mask & RowBit(row)) {
        ShowAnswerInRow(row, form);
        return true;
    }
    HideAnswerInRow(row);
    return false;
}

// Browsing the list from the position field keeps the focus there.
void DrillEngine::FocusRevealedRow(int row)
{
    const int focused = FocusedControl();
    if (m_doc.m_set.m_nDrillMode == kList && (focused == kFocusNone || focused == kPositionField))
        return;
    FocusControl(AnswerBox(row));
}

void DrillEngine::ShowAnswerInRow(int row, int form)
{
    const DrillSettings& s = m_doc.m_set;
    const bool columnA = AnswerColumnIsA();
    const int item = m_aShown[row - 1];
    const ByteString& main = SideText(item, columnA, 0);
    const ByteString& support = SideText(item, columnA, 1);
    const int display = columnA ? s.m_bSupportDisplayA : s.m_bSupportDisplayB;
    const int lineSingle = columnA ? s.m_bLineSingleA : s.m_bLineSingleB;
    std::string text = main.Str();
    // Support goes in brackets only in LIST mode, or in TEST mode with single-line display on for
    // the answer column in a row above the last one. Main "x" with support "y" then reads "x [y]".
    const bool withSupport = s.m_nDrillMode == kList || (s.m_nDrillMode == kTest && lineSingle && row < m_nShown);
    if (display && !support.Empty() && withSupport)
        text += " [" + support.Str() + "]";
    const int box = AnswerBox(row);
    // Form 1 shows the bare support entry, whatever the support display flag says.
    EditText(box) = form == 0 ? text : support.Str();
    SetReadOnly(box, 1);
}

// Hiding gives back what the user had typed, unless the row was already
// answered right (the answer would then be handed to them).
void DrillEngine::HideAnswerInRow(int row)
{
    const int bit = RowBit(row);
    // Only a row with the circle bit and without the dash bit loses its typed text.
    if ((m_nCircleRows & bit) && !(m_nDashRows & bit))
        m_strTyped[row - 1].clear();
    const int box = AnswerBox(row);
    EditText(box) = m_strTyped[row - 1];
    SetReadOnly(box, 0);
    // Clearing the marks makes the row pending again.
    m_nCircleRows &= ~bit;
    m_nDashRows &= ~bit;
}

void DrillEngine::AnswerButton(int form)
{
    const DrillSettings& s = m_doc.m_set;
    if (!FileOpen() || s.m_bSelectionMode)
        return;
    if (s.m_nDrillMode == kList && (s.m_bSupportRefA || s.m_bSupportRefB))
        return;
    const bool list = s.m_nDrillMode == kList;
    // In LIST mode a second press leaves the answers shown; in other modes it hides them.
    if (form == 0) {
        if (!m_bAnswersShown)
            DisplayAnswers();
        else if (!list)
            ClearAnswers();
    } else {
        if (!m_bSupportsShown)
            SupportsDisplay();
        else if (!list)
            HideSupports();
    }
}

void DrillEngine::DisplayAnswers()
{
    if (!FileOpen())
        return;
    m_bAnswersShown = 1;
    // A row shows one form at a time, so turning answers on turns supports off.
    m_bSupportsShown = 0;
    // With every bit clear, RevealRow(0, 0) sets each row's bit, by XOR or by OR, and shows every
    // row.
    m_nAnswerShownRows = 0;
    RevealRow(0, 0);
}

void DrillEngine::ClearAnswers()
{
    if (!FileOpen())
        return;
    m_bAnswersShown = 0;
    // Bits 1|2|4 set all three rows, so the XOR in ToggleRowReveal clears each one and hides every
    // row. In LIST mode the OR keeps them shown.
    m_nAnswerShownRows = 7;
    RevealRow(0, 0);
}

void DrillEngine::SupportsDisplay()
{
    if (!FileOpen())
        return;
    m_bAnswersShown = 0;
    m_bSupportsShown = 1;
    m_nSupportShownRows = 0;
    RevealRow(0, 1);
}

void DrillEngine::HideSupports()
{
    if (!FileOpen())
        return;
    m_bSupportsShown = 0;
    m_nSupportShownRows = 7;
    RevealRow(0, 1);
}

void DrillEngine::CheckAnswers(int row)
{
    if (!FileOpen())
        return;
    // The typed texts are pulled first so the comparison sees what the user typed.
    PullTexts();
    int target = 0;
    // Rows are checked from 3 down to 1, and target is overwritten each time, so the topmost wrong
    // row keeps the focus.
    for (int r = 3; r >= 1; --r) {
        if ((row != 0 && row != r) || r > m_nShown)
            continue;
        const int box = CheckRow(r);
        if (box != 0)
            target = box;
        else if (row == r)
            target = FocusTargetAfterClosing(r);
    }
    if (target != 0)
        FocusControl(target);
    PaintMain(1);
}

// Marks one row; returns its box when the answer was wrong, else 0.
int DrillEngine::CheckRow(int row)
{
    const int bit = RowBit(row);
    const bool equal = EditText(AnswerBox(row)) == ExpectedAnswer(row).View();
    const bool shown = (m_nAnswerShownRows & bit) != 0;
    // Under line memorization the lines above the last one are only read.
    const bool typedLine = row == 3 || !LineMemorizationOn() || row == m_nShown;
    // An equal answer closes the row: with a dash if it had been shown, otherwise with a circle.
    // An upper line that was not shown also gets a circle when it is equal.
    if (equal && (typedLine || !shown)) {
        (shown ? m_nDashRows : m_nCircleRows) |= bit;
        CloseRow(row);
        return 0;
    }
    // A shown upper line is closed with a dash whatever its box holds.
    if (!typedLine && shown) {
        m_nDashRows |= bit;
        CloseRow(row);
        return 0;
    }
    // Anything else is a cross. The box stays open and keeps its typed text.
    m_nCircleRows &= ~bit;
    m_nCrossRows |= bit;
    return AnswerBox(row);
}

void DrillEngine::CloseRow(int row)
{
    m_nCrossRows &= ~RowBit(row);
    SetReadOnly(AnswerBox(row), 1);
    // With the typed text cleared, a later HideAnswerInRow leaves the box empty.
    m_strTyped[row - 1].clear();
}

bool DrillEngine::RowPending(int row) const { return ::RowPending(row, m_nCircleRows, m_nCrossRows, m_nDashRows); }

// After one row is closed, the next row still waiting for its answer.
int DrillEngine::FocusTargetAfterClosing(int row) const
{
    // Searches the other rows in cyclic order: after row 1 it tries 2 then 3, after row 3 it tries
    // 1 then 2. When none is pending, the focus stays on the closed row's box.
    static constexpr int kOrder[3][2] = {{2, 3}, {3, 1}, {1, 2}};
    for (int other : kOrder[row - 1])
        if (other <= m_nShown && RowPending(other))
            return AnswerBox(other);
    return AnswerBox(row);
}

void DrillEngine::ActionButton()
{
    DrillSettings& s = m_doc.m_set;
    if (!FileOpen())
        return;
    if (s.m_bSelectionMode) {
        // In selection mode the button switches between the main list and the bookmark list.
        s.m_bBookmarkList = !s.m_bBookmarkList;
        SelectList(s.m_bBookmarkList);
        Refresh(kSelectionMode, 0);
    } else if (PageComplete()) {
        Refresh(kAdvance, 0);
    } else {
        m_bPositionSlider = 0;
        CheckAnswers(0);
    }
}

void DrillEngine::ToggleRowBookmark(int row)
{
    if (m_doc.m_set.m_bBookmarkList || row < 1 || row > m_nShown)
        return;
    // m_aShown holds 1-based item numbers, hence the -1 into the flag array.
    int& flag = m_doc.m_pBookmark[m_aShown[row - 1] - 1];
    flag = !flag;
    // The stale mark makes the next SelectList of the bookmark list pass it to
    // RebuildBookmarkList.
    m_doc.m_bBookmarkListStale = 1;
    m_doc.m_bBookmarkDirty = 1;
    PaintMain(1);
}
