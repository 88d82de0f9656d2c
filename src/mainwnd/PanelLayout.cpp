/*
 * Computes, from a DrillView alone, where the full repaint puts the heading side marks and the row
 * marks, and which bitmap face each button shows. Heading marks come from OnlySide and the
 * numbering flag. Row rectangles come from a fixed table indexed by the number of laid-out rows
 * and are then shifted for selection and numbering. Faces are picked by ordered flag checks or
 * from small tables of four variants indexed by hover * 2 + chosen. Nothing here holds state.
 */
#include "mainwnd/PanelLayout.h"

#include "res/Resource.h"

namespace {

// Left x of a heading mark in the left and right slots.
constexpr int kMarkLeft = 159;
constexpr int kMarkRight = 439;
// How far both marks move left when numbering is off outside selection.
constexpr int kNoNumberingShift = 23;

// The only side shown by a single or reference display, 0 when both are.
int OnlySide(const DrillView& v)
{
    const DrillSettings& s = v.set;
    // Selection always shows both sides. Single flags are checked before the reference flags, and
    // A before B; so with both m_bSingleA and m_bSingleB set, the result is 1. Outside mode 1 only
    // the line single flags count.
    if (v.Selecting())
        return 0;
    const bool list = v.Mode() == 1;
    if ((list && s.m_bSingleA) || (!list && s.m_bLineSingleA))
        return 1;
    if ((list && s.m_bSingleB) || (!list && s.m_bLineSingleB))
        return 2;
    if (list && s.m_bSupportRefA)
        return 1;
    if (list && s.m_bSupportRefB)
        return 2;
    return 0;
}

// A 15-by-15 square in the top strip.
CRect MarkAt(int left) { return {left, 0, left + 15, 15}; }

}  // namespace

HeadingMarks HeadingMarkRects(const DrillView& v)
{
    const int only = OnlySide(v);
    const bool rev = v.set.m_bReverse != 0;
    // Example: both sides shown without reverse puts A at 159 and B at 439, and reverse swaps
    // them. With only side 1, A sits at 159 and B's -1 is replaced below by an empty rectangle.
    int leftA = only == 2 ? -1 : only == 1 ? kMarkLeft : rev ? kMarkRight : kMarkLeft;
    int leftB = only == 1 ? -1 : only == 2 ? kMarkLeft : rev ? kMarkLeft : kMarkRight;
    // Numbering off outside selection moves both marks 23 to the left, for example 159 to 136.
    if (!v.set.m_bNumbering && !v.Selecting()) {
        leftA -= kNoNumberingShift;
        leftB -= kNoNumberingShift;
    }
    return {only == 2 ? CRect{} : MarkAt(leftA), only == 1 ? CRect{} : MarkAt(leftB)};
}

// A side's mark is hidden exactly when the other side is shown alone, which is why each branch
// reads the other side's flags. In selection mode both are always drawn.
bool SideMarkDrawn(const DrillView& v, int side)
{
    if (v.Selecting())
        return true;
    const DrillSettings& s = v.set;
    const bool list = v.Mode() == 1;
    if (side == 1)
        return list ? !(s.m_bSingleB || s.m_bSupportRefB) : !s.m_bLineSingleB;
    return list ? !(s.m_bSingleA || s.m_bSupportRefA) : !s.m_bLineSingleA;
}

Face SideMarkFace(const DrillView& v, int side, bool hover)
{
    const DrillSettings& s = v.set;
    const bool a = side == 1;
    const bool list = v.Mode() == 1;
    // The blue variants mark the side named by m_nQuestionSide.
    const bool asks = v.set.m_nQuestionSide == side;
    Face f;
    if (a)
        f.nImage = hover ? (asks ? IDB_SIDE_A_BLUE_HOVER : IDB_SIDE_A_HOVER) : (asks ? IDB_SIDE_A_BLUE : IDB_SIDE_A);
    else
        f.nImage = hover ? (asks ? IDB_SIDE_B_BLUE_HOVER : IDB_SIDE_B_HOVER) : (asks ? IDB_SIDE_B_BLUE : IDB_SIDE_B);
    // Mode 1 reads the support list flags; the other modes read the support assist flags.
    const int supports = list ? (a ? s.m_bSupportListA : s.m_bSupportListB) : (a ? s.m_bSupportAssistA : s.m_bSupportAssistB);
    if (supports)
        f.nOverlay = list || (a ? s.m_bLinePareA : s.m_bLinePareB) ? IDB_BRACKET_BLACK : IDB_BRACKET_GREY;
    f.bFrame = (a ? s.m_bSupportDisplayA : s.m_bSupportDisplayB) != 0;
    return f;
}

Face RowMarkerFace(const DrillView& v, int k, bool hover)
{
    // k is the row index into the shown-row bit masks; a shown answer takes precedence over a
    // shown support.
    const int bit = 1 << k;
    Face f;
    if (v.nAnswerShownRows & bit)
        f.nImage = hover ? IDB_BOX_BLUE_HOVER : IDB_BOX_BLUE;
    else if (v.nSupportShownRows & bit)
        f.nImage = hover ? IDB_BOX_DARK_HOVER : IDB_BOX_DARK;
    else
        f.nImage = hover ? IDB_BOX_HOVER : IDB_BOX;
    f.bFrame = v.set.m_bBookmarkList != 0;
    if (v.aBookmarked[k])
        f.nDot = hover ? IDB_BOOKMARK_DOT_HOVER : IDB_BOOKMARK_DOT;
    return f;
}

// A growing page overrides everything else. Mode 3 lays out one row unless selecting; every other
// case uses the page size.
int LaidOutRows(const DrillView& v)
{
    const DrillSettings& s = v.set;
    if (v.PageGrows())
        return v.GrownRows();
    if (v.Mode() == 3)
        return v.Selecting() ? s.m_nPageSize : 1;
    return s.m_nPageSize;
}

namespace {

// One row's rectangles; resultSolid replaces result in solid display.
struct RowTableEntry {
    CRect marker, result, resultSolid, number, range;
};

// By the number of rows laid out (1 to 3), then the row.
constexpr RowTableEntry kRowTable[3][3] = {
    {{{25, 93, 40, 108}, {59, 93, 76, 110}, {59, 103, 76, 120}, {90, 96, 105, 108}, {73, 95, 86, 108}}},
    {{{25, 67, 40, 82}, {59, 67, 76, 84}, {59, 77, 76, 94}, {90, 69, 105, 81}, {73, 68, 86, 82}},
     {{25, 119, 40, 134}, {59, 119, 76, 136}, {59, 129, 76, 146}, {90, 121, 105, 133}, {73, 120, 86, 134}}},
    {{{25, 52, 40, 67}, {59, 51, 76, 68}, {59, 53, 76, 70}, {90, 54, 105, 66}, {73, 53, 86, 68}},
     {{25, 94, 40, 109}, {59, 93, 76, 110}, {59, 100, 76, 117}, {90, 96, 105, 108}, {73, 95, 86, 108}},
     {{25, 136, 40, 151}, {59, 135, 76, 152}, {59, 147, 76, 164}, {90, 138, 105, 150}, {73, 137, 86, 150}}},
};

// Example: selecting gives 15; mode 1, or numbering off, gives 30; mode 2 with numbering gives 0.
int MarkerShift(const DrillView& v)
{
    if (v.Selecting())
        return 15;
    return v.Mode() == 1 || !v.set.m_bNumbering ? 30 : 0;
}

}  // namespace

// Example: two rows, mode 1, numbering on. Row 0's marker {25, 67, 40, 82} shifts by 30 to {55,
// 67, 85, 82}, and its result keeps shift 0.
RowRects RowRectangles(const DrillView& v)
{
    RowRects r;
    const int rows = LaidOutRows(v);
    const int markerShift = MarkerShift(v);
    const int resultShift = !v.set.m_bNumbering && !v.Selecting() ? 30 : 0;
    for (int k = 0; k < rows && k < 3; ++k) {
        const RowTableEntry& e = kRowTable[rows - 1][k];
        r.marker[k] = e.marker;
        r.marker[k].OffsetRect(markerShift, 0);
        r.result[k] = v.set.m_bSolid ? e.resultSolid : e.result;
        r.result[k].OffsetRect(resultShift, 0);
        r.number[k] = e.number;
        r.range[k] = e.range;
    }
    // Rows past nShown lose only their marker and number; their result and range rectangles stay.
    // An nShown of 0 empties nothing. Example: 3 rows with nShown 1 empties rows 1 and 2.
    for (int k = v.nShown; k < 3 && v.nShown > 0; ++k) {
        r.marker[k] = {};
        r.number[k] = {};
    }
    return r;
}

// Both coloured faces need an open file, and shown answers take precedence over shown supports.
int AnswerButtonFace(const DrillView& v, bool hover)
{
    if (v.bFileOpen && v.bAnswersShown)
        return hover ? IDB_ANSWER_BLUE_HOVER : IDB_ANSWER_BLUE;
    if (v.bFileOpen && v.bSupportsShown)
        return hover ? IDB_ANSWER_DARK_HOVER : IDB_ANSWER_DARK;
    return hover ? IDB_ANSWER_HOVER : IDB_ANSWER;
}

// The blue hover face needs numbering and an open file, while the plain blue face needs numbering
// only.
int NumberButtonFace(const DrillView& v, bool hover)
{
    if (hover)
        return v.set.m_bNumbering && v.bFileOpen ? IDB_NUMBERING_BLUE_HOVER : IDB_NUMBERING_HOVER;
    return v.set.m_bNumbering ? IDB_NUMBERING_BLUE : IDB_NUMBERING;
}

namespace {

bool AtRangeLast(const DrillView& v)
{
    // In random order, the last place is range length minus one in nOrderPos; otherwise nPos must
    // equal S1().
    return v.set.m_bRandom ? v.nOrderPos == v.RangeLength() - 1 : v.nPos == v.S1();
}

bool PageFullyRevealed(const DrillView& v)
{
    const int len = v.RangeLength();
    // Example: page size 3 with a range of 2 items needs nRevealed == 2.
    return v.nRevealed == (v.set.m_nPageSize < len ? v.set.m_nPageSize : len);
}

}  // namespace

// The checks run in order: selection faces, the list's play face, then a completed one-by-one page
// that offers the test or learning face, then next, and finally check.
int ActionButtonFace(const DrillView& v, bool hover)
{
    if (v.Selecting() && v.set.m_bBookmarkList)
        return hover ? IDB_ACTION_EXIT_BMSEL_HOVER : IDB_ACTION_EXIT_BMSEL;
    if (v.Selecting())
        return hover ? IDB_ACTION_BMSEL_HOVER : IDB_ACTION_BMSEL;
    if (v.Mode() == 1)
        return hover ? IDB_ACTION_PLAY_HOVER : IDB_ACTION_PLAY;
    if (v.PageComplete() && v.set.m_bOneByOne && (PageFullyRevealed(v) || AtRangeLast(v))) {
        if (v.Mode() == 3)
            return hover ? IDB_ACTION_TEST_HOVER : IDB_ACTION_TEST;
        return hover ? IDB_ACTION_LEARNING_HOVER : IDB_ACTION_LEARNING;
    }
    if (v.PageComplete())
        return hover ? IDB_ACTION_NEXT_HOVER : IDB_ACTION_NEXT;
    return hover ? IDB_ACTION_CHECK_HOVER : IDB_ACTION_CHECK;
}

namespace {

// Per drill mode 1..3: normal, blue, hover, blue hover.
constexpr int kModeFaces[3][4] = {
    {IDB_MODE_LIST, IDB_MODE_LIST_BLUE, IDB_MODE_LIST_HOVER, IDB_MODE_LIST_BLUE_HOVER},
    {IDB_MODE_TEST, IDB_MODE_TEST_BLUE, IDB_MODE_TEST_HOVER, IDB_MODE_TEST_BLUE_HOVER},
    {IDB_MODE_LEARNING, IDB_MODE_LEARNING_BLUE, IDB_MODE_LEARNING_HOVER, IDB_MODE_LEARNING_BLUE_HOVER},
};

const int* ModeFaces(const DrillView& v)
{
    // Modes outside 1..3 fall back to the first row.
    const int mode = v.Mode() < 1 || v.Mode() > 3 ? 1 : v.Mode();
    return kModeFaces[mode - 1];
}

// Per page button: normal, blue, hover, blue hover.
constexpr int kPageFaces[3][4] = {
    {IDB_PAGE_1, IDB_PAGE_1_BLUE, IDB_PAGE_1_HOVER, IDB_PAGE_1_BLUE_HOVER},
    {IDB_PAGE_2, IDB_PAGE_2_BLUE, IDB_PAGE_2_HOVER, IDB_PAGE_2_BLUE_HOVER},
    {IDB_PAGE_3, IDB_PAGE_3_BLUE, IDB_PAGE_3_HOVER, IDB_PAGE_3_BLUE_HOVER},
};

}  // namespace

int ModeButtonPaintFace(const DrillView& v)
{
    // Never a hover face; blue only with a file open outside selection.
    return ModeFaces(v)[v.bFileOpen && !v.Selecting() ? 1 : 0];
}

int ModeButtonFace(const DrillView& v, bool hover)
{
    // Example: hover with a file open picks index 3, the blue hover face. Selection is ignored
    // here.
    return ModeFaces(v)[(hover ? 2 : 0) + (v.bFileOpen ? 1 : 0)];
}

int ShuffleButtonFace(const DrillView& v, bool hover)
{
    if (hover)
        return v.set.m_bRandom ? IDB_SHUFFLE_BLUE_HOVER : IDB_SHUFFLE_HOVER;
    return v.set.m_bRandom ? IDB_SHUFFLE_BLUE : IDB_SHUFFLE;
}

int PageButtonFace(const DrillView& v, int k, bool hover)
{
    // The third size only shows as chosen while a file is open.
    const bool chosen = v.set.m_nPageSize == k + 1 && (k < 2 || v.bFileOpen);
    // Example: page size 3 with no file open gives k = 2 not chosen, so the plain third face
    // shows.
    return kPageFaces[k][(hover ? 2 : 0) + (chosen ? 1 : 0)];
}
