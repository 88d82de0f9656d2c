#include "mainwnd/TQ7Dlg.h"

#include "mainwnd/MainAccessible.h"

// What a screen reader is told of the window, and what its actions do: a
// reader's press is a left click on the region, its second action the
// right button's.

namespace {

MainTexts TextsOf(const DrillDocument& doc) { return {doc.m_strHeadingA, doc.m_strHeadingB}; }

// Row 0..2 of an id in a run of three ids from `first`, or -1.
int RowOfID(int nID, int first) { return nID >= first && nID < first + 3 ? nID - first : -1; }

}  // namespace

AccessibleRegions CTQ7Dlg::DescribeRegions() const
{
    return DescribeMainWindow(*this, View(), TextsOf(m_doc), static_cast<unsigned>(m_nPressed), kPanelOrigin);
}

void CTQ7Dlg::NameEntryBoxes(const DrillView& v)
{
    const MainTexts texts = TextsOf(m_doc);
    for (int k = 0; k < 3; ++k) {
        m_editA[k].SetAccessibleName(EntryBoxName(v, texts, k, 1));
        m_editB[k].SetAccessibleName(EntryBoxName(v, texts, k, 2));
    }
}

// Refused while a window runs over this one, as its clicks are.
void CTQ7Dlg::OnAccessibleAction(int nID, bool bSecond)
{
    if (m_bBusy)
        return;
    ResumeAutoPlay();
    if (const int k = RowOfID(nID, kAccBookmark0); k >= 0) {
        ToggleRowBookmark(k + 1);
        return;
    }
    if (nID < 1 || nID > 32)
        return;
    const unsigned bit = 1u << (nID - 1);
    if (const int k = RowOfID(nID, AccessibleIDOfBit(kBitRowMark0)); k >= 0) {
        RevealRow(k + 1, bSecond ? 1 : 0);
        PaintMain(1);
    } else if (bSecond) {
        RunRightAction(bit == kBitRangeThumb ? kBitRangeBar : bit);
    } else if (bit == kBitRangePrevButton || bit == kBitRangeNextButton) {
        MoveSelection(bit == kBitRangePrevButton ? -1 : +1);
    } else {
        RunLeftAction(bit);
    }
}

// The sliders set as a drag that ends at the value would.
void CTQ7Dlg::OnAccessibleValue(int nID, int nValue)
{
    if (m_bBusy || m_doc.m_strPath.empty())
        return;
    if (nID == AccessibleIDOfBit(kBitRangeThumb)) {
        if (m_doc.m_bSearchList)
            ExitSearch();
        SlideSelection(nValue);
        FollowSelection();
    } else if (nID == AccessibleIDOfBit(kBitPositionThumb)) {
        NoteNewPage();
        SlidePosition(nValue);
        NoteSliderPosition();
        Refresh(0, 0);
    }
}
