/*
 * Builds the accessibility description of the main window as a list of regions with ids, roles,
 * names, rectangles, state bits and optional second actions. DescribeMainWindow appends the 22
 * kWords entries, then three page-size check boxes, then four entries for each of the three rows,
 * then two headings, for 39 in all. It then moves every non-empty rectangle by the origin. State
 * combines pressed (the bit equals nPressed), disabled (no deck, an empty row or an unusable
 * position bar) and checked. Sliders are reported over their whole bars, with values from 1 up.
 */
#include "mainwnd/MainAccessible.h"

#include "mainwnd/HitTest.h"
#include "mainwnd/PanelLayout.h"
#include "mainwnd/SliderMath.h"
#include "res/Resource.h"

#include <utility>

namespace {

using Role = AccessibleRole;

// Fills the common fields; slider value fields are set later, only for the two sliders.
AccessibleRegion Declare(int nID, Role role, std::string name, const CRect& rc, unsigned nState = 0,
                         std::string second = {})
{
    AccessibleRegion r;
    r.nID = nID;
    r.role = role;
    r.strName = std::move(name);
    r.rc = rc;
    r.nState = nState;
    r.strSecondAction = std::move(second);
    return r;
}

// How one bit's region is read out; a null name function: the fixed name.
struct RegionWords {
    unsigned nBit;
    Role role;
    const char* pszName;
    std::string (*name)(const DrillView&, const MainTexts&);
    bool (*checked)(const DrillView&);
    const char* pszSecond;  // the right button's action, or null
};

std::string SideName(const MainTexts& t, int side)
{
    const std::string_view heading = side == 1 ? t.headingA : t.headingB;
    // An empty heading falls back to a generic side name.
    return heading.empty() ? (side == 1 ? "side A" : "side B") : std::string(heading);
}

std::string ActionName(const DrillView& v)
{
    static constexpr std::pair<int, const char*> kFaces[] = {
        {IDB_ACTION_EXIT_BMSEL, "exit bookmark selection"},
        {IDB_ACTION_BMSEL, "bookmark selection"},
        {IDB_ACTION_PLAY, "auto play"},
        {IDB_ACTION_TEST, "on to TEST"},
        {IDB_ACTION_LEARNING, "on to LEARNING"},
        {IDB_ACTION_NEXT, "next page"},
        {IDB_ACTION_CHECK, "CHECK"},
    };
    // Reads the face the button would show without hover; a face missing from the list is read as
    // "action".
    const int face = ActionButtonFace(v, false);
    for (const auto& [id, name] : kFaces)
        if (id == face)
            return name;
    return "action";
}

bool AnswersShown(const DrillView& v) { return v.bAnswersShown != 0; }
bool Numbering(const DrillView& v) { return v.set.m_bNumbering != 0; }
bool Shuffled(const DrillView& v) { return v.set.m_bRandom != 0; }

// The entry order here is the order of the output.
const RegionWords kWords[] = {
    {kBitPrevArrow, Role::kButton, "previous item", nullptr, nullptr, nullptr},
    {kBitPrevButton, Role::kButton, "PREV", nullptr, nullptr, kShowMenuAction},
    {kBitAnswerButton, Role::kCheckBox, "show answers", nullptr, AnswersShown, "show supports"},
    {kBitNextButton, Role::kButton, "NEXT", nullptr, nullptr, nullptr},
    {kBitNextArrow, Role::kButton, "next item", nullptr, nullptr, nullptr},
    {kBitSideAMark, Role::kButton, nullptr,
     [](const DrillView&, const MainTexts& t) { return "side mark I, " + SideName(t, 1); }, nullptr, kShowMenuAction},
    {kBitSideBMark, Role::kButton, nullptr,
     [](const DrillView&, const MainTexts& t) { return "side mark II, " + SideName(t, 2); }, nullptr, kShowMenuAction},
    {kBitNumberButton, Role::kCheckBox, "numbering", nullptr, Numbering, nullptr},
    {kBitFirstButton, Role::kButton, "range starts here", nullptr, nullptr, kShowMenuAction},
    {kBitLastButton, Role::kButton, "range ends here", nullptr, nullptr, kShowMenuAction},
    {kBitRangeNextButton, Role::kButton, "selection forward", nullptr, nullptr, kShowMenuAction},
    {kBitRangePrevButton, Role::kButton, "selection back", nullptr, nullptr, kShowMenuAction},
    {kBitRangeThumb, Role::kSlider, "range", nullptr, nullptr, kShowMenuAction},
    {kBitPositionThumb, Role::kSlider, "position", nullptr, nullptr, nullptr},
    {kBitModeButton, Role::kButton, nullptr,
     [](const DrillView& v, const MainTexts&) { return DrillModeName(v.Mode()); }, nullptr, "selection mode"},
    {kBitShuffleButton, Role::kCheckBox, "shuffle", nullptr, Shuffled, nullptr},
    {kBitActionButton, Role::kButton, nullptr, [](const DrillView& v, const MainTexts&) { return ActionName(v); },
     nullptr, kShowMenuAction},
    {kBitSearchButton, Role::kButton, "SEARCH", nullptr, nullptr, kShowMenuAction},
    {kBitOpenButton, Role::kButton, "OPEN", nullptr, nullptr, kShowMenuAction},
    {kBitEditButton, Role::kButton, "EDIT", nullptr, nullptr, kShowMenuAction},
    {kBitTextArea, Role::kStaticText, "drill page", nullptr, nullptr, kShowMenuAction},
    {kBitExitButton, Role::kButton, "EXIT", nullptr, nullptr, nullptr},
};

// Without a deck only opening, editing and leaving act.
bool NeedsDeck(unsigned bit) { return bit != kBitOpenButton && bit != kBitEditButton && bit != kBitExitButton; }

// The position bar takes no clicks in selection mode outside a search.
bool CannotAct(unsigned bit, const DrillView& v)
{
    // With no file open, every region except open, edit and exit is disabled.
    if (!v.bFileOpen && NeedsDeck(bit))
        return true;
    // The position slider is disabled in selection mode unless a search list is shown.
    return bit == kBitPositionThumb && v.Selecting() && !v.bSearchList;
}

unsigned StateOf(unsigned bit, const DrillView& v, unsigned nPressed)
{
    // Pressed requires an exact match with nPressed, so a bit within a mask of several pressed
    // bits does not count.
    return (bit == nPressed ? kAccPressed : 0u) | (CannotAct(bit, v) ? kAccDisabled : 0u);
}

CRect ToClient(CRect rc, CPoint origin)
{
    // Empty rectangles are not moved, so hidden regions keep an empty rectangle.
    if (!rc.IsRectEmpty())
        rc.OffsetRect(origin.x, origin.y);
    return rc;
}

// The sliders are read as their whole bars, with the thumbs' values.
CRect RegionRect(unsigned bit, const MainRegions& rc)
{
    if (bit == kBitRangeThumb)
        return rc.m_rcRangeBar;
    if (bit == kBitPositionThumb)
        return rc.m_rcPositionBar;
    // A bit without a region gives an empty rectangle.
    const CRect* pRegion = RegionOf(bit, rc);
    return pRegion ? *pRegion : CRect{};
}

void SetSliderValue(AccessibleRegion& r, unsigned bit, const DrillView& v)
{
    if (bit != kBitRangeThumb && bit != kBitPositionThumb)
        return;
    const bool bRange = bit == kBitRangeThumb;
    // The range slider reports nSel within 1..nActiveCount, and the position slider PositionValue
    // within 1..RangeLength.
    r.nValue = bRange ? v.nSel : PositionValue(v);
    r.nMin = 1;
    r.nMax = bRange ? v.nActiveCount : v.RangeLength();
}

AccessibleRegion FromWords(const RegionWords& w, const MainRegions& rc, const DrillView& v, const MainTexts& t,
                           unsigned nPressed)
{
    // Checked only when the entry has a check function and it returns true.
    const unsigned checked = w.checked && w.checked(v) ? kAccChecked : 0u;
    // No second action is stored as an empty string.
    AccessibleRegion r = Declare(AccessibleIDOfBit(w.nBit), w.role, w.name ? w.name(v, t) : w.pszName,
                                 RegionRect(w.nBit, rc), StateOf(w.nBit, v, nPressed) | checked,
                                 w.pszSecond ? w.pszSecond : "");
    SetSliderValue(r, w.nBit, v);
    return r;
}

// Turns the 0-based row into its 1-based label: k 0 gives "row 1".
std::string RowName(int k) { return "row " + std::to_string(k + 1); }

void AddPageButtons(AccessibleRegions& out, const MainRegions& rc, const DrillView& v, unsigned nPressed)
{
    for (int k = 0; k < 3; ++k) {
        const unsigned bit = kBitPageButton0 << k;
        // For example, k 1 gives "page of 2 items", checked when the page size is 2.
        const std::string items = k == 0 ? "1 item" : std::to_string(k + 1) + " items";
        const unsigned checked = v.set.m_nPageSize == k + 1 ? kAccChecked : 0u;
        out.push_back(Declare(AccessibleIDOfBit(bit), Role::kCheckBox, "page of " + items, rc.m_rcPageButton[k],
                              StateOf(bit, v, nPressed) | checked, "one by one"));
    }
}

std::string NumberLabel(const DrillView& v, int k)
{
    // A filled row is read by the item number it shows, and an empty one by its row label.
    return v.RowFilled(k) ? "No. " + std::to_string(v.aShown[k]) : RowName(k) + " number";
}

// A row: its marker (shows the answer), number, result mark and bookmark.
void AddRow(AccessibleRegions& out, const MainRegions& rc, const DrillView& v, unsigned nPressed, int k)
{
    const unsigned markerBit = kBitRowMark0 << k;
    const unsigned numberBit = kBitRowNumber0 << k;
    // Every part of an empty row is marked disabled.
    const unsigned rowState = v.RowFilled(k) ? 0u : kAccDisabled;
    out.push_back(Declare(AccessibleIDOfBit(markerBit), Role::kButton, RowName(k) + ", show answer",
                          rc.m_rcRowMark[k], StateOf(markerBit, v, nPressed) | rowState, "show support"));
    out.push_back(Declare(AccessibleIDOfBit(numberBit), Role::kButton, NumberLabel(v, k), rc.m_rcRowNumber[k],
                          StateOf(numberBit, v, nPressed) | rowState, kShowMenuAction));
    // LIST checks no answers: its rows carry no mark to read.
    const CRect& rcMark = v.Selecting() ? rc.m_rcRangeMark[k] : rc.m_rcResultMark[k];
    // Outside selection, LIST rows get an empty mark rectangle; in selection the range mark is
    // read instead of the result mark.
    const bool bMarked = v.RowFilled(k) && (v.Selecting() || !v.List());
    out.push_back(Declare(kAccResultMark0 + k, Role::kStaticText, RowName(k) + ": " + RowMarkText(v, k),
                          bMarked ? rcMark : CRect{}, rowState));
    const CRect& m = rc.m_rcRowMark[k];
    // The bookmark dot is a 7 by 7 square inset 4 pixels from the marker's top-left corner.
    const CRect rcDot = m.IsRectEmpty() ? CRect{} : CRect{m.left + 4, m.top + 4, m.left + 11, m.top + 11};
    const unsigned bookmarked = v.RowFilled(k) && v.aBookmarked[k] ? kAccChecked : 0u;
    // The bookmark is disabled without a deck as well as on empty rows.
    out.push_back(Declare(kAccBookmark0 + k, Role::kCheckBox, "bookmark " + RowName(k), rcDot,
                          (v.bFileOpen ? 0u : kAccDisabled) | rowState | bookmarked));
}

void AddHeadings(AccessibleRegions& out, const MainRegions& rc, const DrillView& v, const MainTexts& t)
{
    const auto place = [&v](const CRect& mark) {
        // A heading sits from 24 to 270 pixels right of its mark in a strip 15 pixels high at the
        // top; it is empty without a file or a mark.
        return v.bFileOpen && !mark.IsRectEmpty() ? CRect{mark.left + 24, 0, mark.left + 270, 15} : CRect{};
    };
    out.push_back(Declare(kAccHeadingA, Role::kStaticText, SideName(t, 1), place(rc.m_rcSideAMark)));
    out.push_back(Declare(kAccHeadingB, Role::kStaticText, SideName(t, 2), place(rc.m_rcSideBMark)));
}

}  // namespace

std::string RowMarkText(const DrillView& v, int k)
{
    const int bit = 1 << k;
    if (v.Selecting())
        return v.nSel + k >= v.nStart && v.nSel + k <= v.nEnd ? "in the range" : "outside the range";
    // A wrong mark takes precedence over right, and right over right after the answer was shown.
    if (v.nCrossRows & bit)
        return "wrong";
    if (v.nCircleRows & bit)
        return "right";
    if (v.nDashRows & bit)
        return "right after the answer was shown";
    return "not answered";
}

std::string EntryBoxName(const DrillView& v, const MainTexts& texts, int k, int side)
{
    // A box is the answer when side 1 and column A agree about answering, so side 1 with answer
    // column B reads "question".
    const bool bAnswer = (side == 1) == v.AnswerColumnIsA();
    return RowName(k) + ", " + SideName(texts, side) + (bAnswer ? ", answer" : ", question");
}

AccessibleRegions DescribeMainWindow(const MainRegions& rc, const DrillView& v, const MainTexts& texts,
                                     unsigned nPressed, CPoint origin)
{
    AccessibleRegions out;
    for (const RegionWords& w : kWords)
        out.push_back(FromWords(w, rc, v, texts, nPressed));
    AddPageButtons(out, rc, v, nPressed);
    for (int k = 0; k < 3; ++k)
        AddRow(out, rc, v, nPressed, k);
    AddHeadings(out, rc, v, texts);
    for (AccessibleRegion& r : out)
        r.rc = ToClient(r.rc, origin);
    return out;
}
