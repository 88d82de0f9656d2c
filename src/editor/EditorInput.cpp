/*
 * Turns the window's key, focus and typing reports into editor steps: Enter in each edit, focus
 * moves, typing in the entry and number fields, and heading edits. Each public entry point opens
 * an Action so the typed texts are pulled once; the members then decide the step, and Paint or
 * PushTexts sends the results back. m_nFocusedEdit chooses how Enter behaves, and m_bSupportStep
 * marks the point where a side's main entry is kept and its support entry is being typed in the
 * same edit.
 */
#include "EditorEngine.h"

#include "entrytext/EntryLines.h"

#include <algorithm>

namespace {

bool IsEntryEdit(int id) { return id == EditorEngine::kEntryEditA || id == EditorEngine::kEntryEditB; }

// The number typed: digits only, else 0; too many digits count as too large.
int TypedNumber(const std::string& text)
{
    // Zero means out of range to NumberTyped.
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return 0;
    // Leading zeros are skipped, so "007" gives 7 and "000" gives 0; more than nine significant
    // digits would overflow std::stoi, so those return kMaxItems + 2 instead.
    const std::size_t first = std::min(text.find_first_not_of('0'), text.size());
    if (text.size() - first > 9)
        return kMaxItems + 2;
    return first == text.size() ? 0 : std::stoi(text.substr(first));
}

} // namespace

bool EditorEngine::EnterKey(bool ctrl, bool shift)
{
    const Action action(*this);
    switch (m_nFocusedEdit) {
    // Enter loads the numbered item; Shift+Enter only moves to the entry edit.
    case kNumberField:
        if (shift)
            FocusEntryEdit();
        else
            LoadCurrentItem();
        return true;
    case kHeadingEditA: CommitHeading(1); return true;
    case kHeadingEditB: CommitHeading(2); return true;
    default: break;
    }
    if (shift)
        return false;
    if (ctrl)
        BeginNewEntry(true, true);
    else if (m_nFocusedEdit == kEntryEditB)
        EnterInEntryB();
    else
        EnterInEntryA();
    return true;
}

// With automatic support entry the first Enter of a side moves from its main
// entry to its support entry in the same edit.
void EditorEngine::EnterInEntryA()
{
    const int autoSupport = m_pDoc->m_set.m_bAutoSupportA;
    // With auto support on side A, the first Enter keeps the edit's text as main A and shows
    // support A in it; the next Enter, with the step set, stores into support A.
    if (autoSupport && !m_bSupportStep && !m_bSupportMode) {
        m_strCurMainA = m_strText1003;
        m_strText1003 = m_strCurSupportA;
        m_bSupportStep = 1;
        Paint();
        return;
    }
    if (m_nEntryColumn == 1) {
        CommitEntry();
        return;
    }
    (autoSupport || m_bSupportMode ? m_strCurSupportA : m_strCurMainA) = m_strText1003;
    if (!m_bSupportMode)
        m_strText1003 = m_strCurMainA;
    PushTexts();
    m_bSupportStep = 0;
    // The focus report this causes runs inside the current Action, so it does not pull the texts
    // again.
    FocusControl(kEntryEditB, false);
}

void EditorEngine::EnterInEntryB()
{
    if (m_pDoc->m_set.m_bAutoSupportB && !m_bSupportStep && !m_bSupportMode) {
        m_strCurMainB = m_strText1005;
        m_strText1005 = m_strCurSupportB;
        m_bSupportStep = 1;
        Paint();
        return;
    }
    CommitEntry();
}

void EditorEngine::OnEditFocus(int id)
{
    const Action action(*this);
    const int from = m_nFocusedEdit;
    if (IsEntryEdit(from) && from != id)
        LeaveSupportStep(from);
    // A repeated report for the focused entry edit only repaints and keeps the support step.
    if (IsEntryEdit(id) && id == from) {
        Paint();
        return;
    }
    // Moving anywhere but a heading edit stores both headings, so text typed into a heading is
    // kept.
    if (id != kHeadingEditA && id != kHeadingEditB)
        StoreHeadings(0);
    m_bSupportStep = 0;
    m_nFocusedEdit = id;
    Paint();
}

// Typing keeps an entry within kMaxEntryLines lines; a longer text that was
// loaded is not cut, only kept from growing.
void EditorEngine::EntryTyped(int id)
{
    // Copied before the Action, whose pull replaces the member with the control's new text; a
    // loaded text longer than the limit may keep its lines but gain none.
    const std::string before = EditText(id);
    const Action action(*this);
    std::string& text = EditText(id);
    if (CutToLines(text, std::max(kMaxEntryLines, LineCount(before))))
        PushTexts();
    m_bEntryChanged = 1;
}

void EditorEngine::NumberTyped()
{
    const Action action(*this);
    const int n = TypedNumber(m_strText1002);
    // Example with 30 items: "40" puts the current position back into the field; an empty field is
    // left empty for new typing.
    if (n < 1 || n > ItemCount() + 1) {
        if (!m_strText1002.empty()) {
            m_strText1002 = std::to_string(m_nCurrent);
            PushTexts();
        }
        return;
    }
    SetCurrent(n, true);
    m_bInsertMode = 1;
    ClearEntry();
    m_nEntryColumn = 0;
    m_bSupportStep = 0;
    StoreHeadings(0);
    Paint();
}

void EditorEngine::EditHeading(int side)
{
    const Action action(*this);
    if (m_nHeadingEdit == side) {
        CommitHeading(side);
        return;
    }
    FocusControl(side == 1 ? kHeadingEditA : kHeadingEditB, true);
    m_nHeadingEdit = side;
    Paint();
}

void EditorEngine::CommitHeading(int side)
{
    const Action action(*this);
    StoreHeadings(side);
    if (side == 0)
        return;
    FocusEntryEdit();
    Paint();
}

void EditorEngine::StoreHeadings(int side)
{
    // Side 1 stores heading A, side 2 heading B, side 0 both.
    if (side != 2)
        m_pDoc->m_strEditHeadingA = m_strText1006;
    if (side != 1)
        m_pDoc->m_strEditHeadingB = m_strText1007;
    m_nHeadingEdit = 0;
}
