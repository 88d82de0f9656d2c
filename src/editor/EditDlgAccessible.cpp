/*
 * DescribeRegions walks the kWords table to build one accessible region per hover region. A row
 * gives either a fixed name or a name function, plus optional checked and disabled tests read from
 * the editor and its document. DescribeList then appends the list and its visible rows, whose IDs
 * lie above kListID. OnAccessibleAction and OnAccessibleValue send a reader's requests back into
 * the mouse and scroll code (RowItemAt, ClickRow, ShowRowMenu, ScrollBy, RunRegionAction), so a
 * reader's action goes the same way as the pointer.
 */
#include "editor/EditDlg.h"

#include <algorithm>

// What a screen reader is told of the editor: the regions of the hover
// table by name, the item list as a list of its shown rows, and what a
// reader's actions do (a press is a left click, the second action the
// right button's).

namespace {

using R = EditRegions;
using Role = AccessibleRole;
using D = CEditDlg;

// OnAccessibleAction tests for this ID range before it treats an ID as a region bit.
constexpr int kListID = 100;  // the list; its rows are kListID + 1 + row

// How a region is read out; a null name function: the fixed name.
struct RegionWords {
    int nBit;
    Role role;
    const char* pszName;
    std::string (*name)(const D&);
    bool (*checked)(const D&);
    bool (*disabled)(const D&);
};

// Each instantiation is a plain function, so it fits the table's function-pointer fields just as
// the capture-free lambdas do.
template <int DrillSettings::*pField>
bool Setting(const D& d)
{
    return d.m_pDoc->m_set.*pField != 0;
}

template <int kSide>
bool QuestionSide(const D& d)
{
    return d.m_pDoc->m_set.m_nQuestionSide == kSide;
}

template <int kSize>
bool PageSize(const D& d)
{
    return d.m_pDoc->m_set.m_nPageSize == kSize;
}

// Regions are reported in this order. The three page buttons use kBitPageButton0 shifted by 0, 1
// and 2, which pairs with page sizes 1 to 3.
const RegionWords kWords[] = {
    {R::kBitScrollUp, Role::kButton, "scroll up", nullptr, nullptr, nullptr},
    {R::kBitScrollDown, Role::kButton, "scroll down", nullptr, nullptr, nullptr},
    {R::kBitNumberButton, Role::kCheckBox, "numbering", nullptr, Setting<&DrillSettings::m_bNumbering>, nullptr},
    {R::kBitClearButton, Role::kButton, "new deck", nullptr, nullptr, nullptr},
    {R::kBitSideAMark, Role::kButton, "side mark I", nullptr, nullptr, nullptr},
    {R::kBitSideBMark, Role::kButton, "side mark II", nullptr, nullptr, nullptr},
    {R::kBitBookmarkButton, Role::kCheckBox, "bookmark", nullptr, [](const D& d) { return d.m_bCurBookmark != 0; },
     nullptr},
    {R::kBitScrollThumb, Role::kSlider, "list position", nullptr, nullptr, nullptr},
    {R::kBitInsertButton, Role::kButton, nullptr,
     [](const D& d) { return std::string(d.m_bInsertMode ? "INSERT" : "MODIFY"); }, nullptr, nullptr},
    {R::kBitCutButton, Role::kButton, "CUT", nullptr, nullptr, nullptr},
    {R::kBitCopyButton, Role::kButton, "COPY", nullptr, nullptr, nullptr},
    {R::kBitPasteButton, Role::kButton, "PASTE", nullptr, nullptr, [](const D& d) { return !d.m_bClipboardFull; }},
    {R::kBitDeleteButton, Role::kButton, "DELETE", nullptr, nullptr, nullptr},
    {R::kBitUndoButton, Role::kButton, "UNDO", nullptr, nullptr, [](const D& d) { return !d.m_bCanUndo; }},
    {R::kBitRedoButton, Role::kButton, "REDO", nullptr, nullptr, [](const D& d) { return !d.m_bCanRedo; }},
    {R::kBitModeButton, Role::kButton, nullptr, [](const D& d) { return DrillModeName(d.m_pDoc->m_set.m_nDrillMode); },
     nullptr, nullptr},
    {R::kBitShuffleButton, Role::kCheckBox, "shuffle", nullptr, Setting<&DrillSettings::m_bRandom>, nullptr},
    {R::kBitReverseButton, Role::kCheckBox, "reverse", nullptr, Setting<&DrillSettings::m_bReverse>, nullptr},
    {R::kBitPageButton0, Role::kCheckBox, "page of 1 item", nullptr, PageSize<1>, nullptr},
    {R::kBitPageButton0 << 1, Role::kCheckBox, "page of 2 items", nullptr, PageSize<2>, nullptr},
    {R::kBitPageButton0 << 2, Role::kCheckBox, "page of 3 items", nullptr, PageSize<3>, nullptr},
    {R::kBitAssistAButton, Role::kCheckBox, "support assistants, side A", nullptr,
     Setting<&DrillSettings::m_bSupportAssistA>, nullptr},
    {R::kBitAlignAButton, Role::kCheckBox, "align left, side A", nullptr, Setting<&DrillSettings::m_bAlignLeftA>,
     nullptr},
    {R::kBitAssistBButton, Role::kCheckBox, "support assistants, side B", nullptr,
     Setting<&DrillSettings::m_bSupportAssistB>, nullptr},
    {R::kBitAlignBButton, Role::kCheckBox, "align left, side B", nullptr, Setting<&DrillSettings::m_bAlignLeftB>,
     nullptr},
    {R::kBitQuestionAButton, Role::kCheckBox, "question side A", nullptr, QuestionSide<1>, nullptr},
    {R::kBitQuestionBButton, Role::kCheckBox, "question side B", nullptr, QuestionSide<2>, nullptr},
    {R::kBitEntryKindButton, Role::kButton, nullptr,
     [](const D& d) { return std::string(d.m_bSupportMode ? "support entries" : "main entries"); }, nullptr,
     nullptr},
    {R::kBitSearchButton, Role::kButton, "SEARCH", nullptr, nullptr, nullptr},
    {R::kBitOpenButton, Role::kButton, "OPEN", nullptr, nullptr, nullptr},
    {R::kBitSaveButton, Role::kButton, "SAVE", nullptr, nullptr, nullptr},
    {R::kBitExitButton, Role::kButton, "EXIT", nullptr, nullptr, nullptr},
};

// The right button's action as a reader offers it.
std::string SecondAction(int nBit)
{
    // An empty string means the region offers no second action.
    switch (nBit) {
    case R::kBitSideAMark:
    case R::kBitSideBMark:
    case R::kBitInsertButton:
    case R::kBitOpenButton:
    case R::kBitSaveButton:
        return kShowMenuAction;
    case R::kBitModeButton:
        return "selection mode";
    case R::kBitPageButton0:
    case R::kBitPageButton0 << 1:
    case R::kBitPageButton0 << 2:
        return "one by one";
    case R::kBitAssistAButton:
    case R::kBitAssistBButton:
        return "support display";
    default:
        return {};
    }
}

// A list row reads as one line: line breaks become blanks.
std::string OneLine(std::string_view text)
{
    std::string line(text);
    // Each break character is replaced on its own, so "a\r\nb" reads as "a  b" with two blanks.
    std::replace_if(line.begin(), line.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return line;
}

CRect ToClient(CRect rc)
{
    // An empty rectangle stays unshifted, so a region that has no place still reports an empty
    // one.
    if (!rc.IsRectEmpty())
        rc.OffsetRect(CEditDlg::kCanvasOrigin.x, CEditDlg::kCanvasOrigin.y);
    return rc;
}

}  // namespace

AccessibleRegions CEditDlg::DescribeRegions() const
{
    AccessibleRegions regions;
    for (const RegionWords& w : kWords) {
        AccessibleRegion r;
        r.nID = w.nBit;
        r.role = w.role;
        r.strName = w.name ? w.name(*this) : w.pszName;
        // RegionRect gives canvas coordinates. ThumbRect supplies the thumb's current position, so
        // the slider's rectangle follows scrolling.
        r.rc = ToClient(RegionRect(w.nBit, ThumbRect()));
        // m_nPressed holds one region bit, so at most one region reads as pressed.
        r.nState = (w.nBit == m_nPressed ? kAccPressed : 0u) | (w.checked && w.checked(*this) ? kAccChecked : 0u) |
                   (w.disabled && w.disabled(*this) ? kAccDisabled : 0u);
        r.strSecondAction = SecondAction(w.nBit);
        // Only the thumb carries a value: the top row's item number, from 1 to MaxTop().
        if (w.nBit == kBitScrollThumb) {
            r.nValue = m_nTop;
            r.nMin = 1;
            r.nMax = MaxTop();
        }
        regions.push_back(std::move(r));
    }
    DescribeList(regions);
    return regions;
}

// The shown rows, and the empty row for a new item at the list's end.
void CEditDlg::DescribeList(AccessibleRegions& regions) const
{
    AccessibleRegion list;
    list.nID = kListID;
    list.role = Role::kList;
    list.strName = "items";
    list.rc = ToClient(m_rcList);
    regions.push_back(list);
    // Rows run from m_nTop through the new-item row m_nEditCount + 1, capped at kListRows. With 5
    // items and m_nTop 1 this gives min(6, kListRows) rows.
    const int nRows = std::min(m_pDoc->m_nEditCount + 1 - m_nTop + 1, kListRows);
    for (int row = 0; row < nRows; ++row) {
        AccessibleRegion r;
        r.nID = kListID + 1 + row;
        r.nParent = kListID;
        r.role = Role::kListItem;
        r.strName = ListRowName(m_nTop + row);
        // Row i spans kRowHeight pixels, starting kRowHeight * i below the list's top.
        r.rc = ToClient({m_rcList.left, m_rcList.top + kRowHeight * row, m_rcList.right,
                         m_rcList.top + kRowHeight * (row + 1)});
        r.nState = m_nTop + row == m_nCurrent ? kAccSelected : 0u;
        // The new-item row past the last item offers no menu.
        r.strSecondAction = m_nTop + row <= m_pDoc->m_nEditCount ? kShowMenuAction : "";
        regions.push_back(std::move(r));
    }
}

// "12: apple — りんご", and whether it is bookmarked.
std::string CEditDlg::ListRowName(int nItem) const
{
    // Only the row just past the last item can exceed m_nEditCount here.
    if (nItem > m_pDoc->m_nEditCount)
        return std::to_string(nItem) + ": new item";
    const ItemView item = m_pDoc->GetItem(nItem);
    std::string name = std::to_string(nItem) + ": " + OneLine(item.mainA.View()) + " — " + OneLine(item.mainB.View());
    return item.bookmark ? name + ", bookmarked" : name;
}

void CEditDlg::OnAccessibleAction(int nID, bool bSecond)
{
    // While m_bModal is set, reader requests are ignored.
    if (m_bModal)
        return;
    if (nID > kListID && nID <= kListID + kListRows) {
        // The row becomes a point one pixel inside the side-A column's left edge and the row's
        // top. The existing mouse code then finds the item and handles it as a click there.
        const CPoint pt{m_rcListA.left + 1, m_rcList.top + kRowHeight * (nID - kListID - 1) + 1};
        if (RefuseWhileTyping(pt))
            return;
        if (bSecond)
            ShowRowMenu(pt, RowItemAt(pt));
        else
            ClickRow(pt, RowItemAt(pt));
        return;
    }
    // The scroll buttons move the list one line directly instead of going through RunRegionAction.
    if (nID == kBitScrollUp || nID == kBitScrollDown) {
        ScrollBy(nID == kBitScrollDown ? 1 : -1);
        return;
    }
    RunRegionAction(nID, bSecond);
}

// A reader sets the list position as the scroll buttons move it.
void CEditDlg::OnAccessibleValue(int nID, int nValue)
{
    if (m_bModal || nID != kBitScrollThumb)
        return;
    // Out-of-range values are pulled in: 0 becomes 1, and anything past MaxTop() becomes MaxTop().
    m_nTop = std::clamp(nValue, 1, MaxTop());
    RepaintState();
}
