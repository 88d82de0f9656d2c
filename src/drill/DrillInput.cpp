#include "DrillEngine.h"

#include "drill/PositionField.h"

#include <string>

// What the user enters into the window's controls: answers typed into the
// boxes, an item number typed into the position field, the two sliders.

// A hidden answer gives back what was typed into its box.
void DrillEngine::NoteTyped(int id)
{
    for (int row = 0; row < 3; ++row)
        if (kColumnA[row] == id || kColumnB[row] == id)
            m_strTyped[row] = EditText(id);
}

// An item number typed into the position field: jump there in selection
// mode; a number beyond the list gives the field its old number back.
void DrillEngine::JumpToTypedNumber()
{
    if (!FileOpen())
        return;
    PullTexts();
    // Leaving the search display repaints the field; the typed text stays.
    const std::string text = m_strText1014;
    if (m_doc.m_bSearchList)
        ExitSearch();
    m_doc.m_set.m_bSelectionMode = 1;
    const TypedNumber typed = ParseTypedNumber(text);
    m_strText1014 = typed.strText;
    PushTexts();
    const int n = typed.nValue;
    if (n > 0 && n <= *m_pActiveCount) {
        if (PageComplete())
            m_doc.Step(1, 0);
        *m_pSel = JumpTarget(n, m_doc.m_set.m_nPageSize, *m_pActiveCount);
        Refresh(kSelectionMode, 0);
        return;
    }
    if (m_strText1014.empty())
        return;
    m_strText1014 = std::to_string(*m_pSel);
    PushText(kPositionField);
    PlaceCaretAtEnd(kPositionField);
}

void DrillEngine::SlideSelection(int value) { *m_pSel = value; }

// value: the 1-based place in the range walked.
void DrillEngine::SlidePosition(int value)
{
    if (m_doc.m_set.m_bRandom)
        *m_pOrderPos = value - 1;
    else
        *m_pPos = value + RangeStart() - 1;
}
