/*
 * Places the six entry boxes and their plates. LayoutEntryBoxes fixes the column edges and row
 * count once. For each requested flag bit, PlaceBox measures the text at the column width, SlotFor
 * picks a slot by row count, mode and line count, and the slot becomes the box and plate
 * rectangles.
 */
#include "mainwnd/EntryLayout.h"

#include "res/Resource.h"

namespace {

constexpr int kLeft = 170;
constexpr int kRight = 450;
constexpr int kLineHeight = 13;

struct Edges {
    int xA, xB;
};

Edges ByReverse(const DrillView& v) { return v.set.m_bReverse ? Edges{kRight, kLeft} : Edges{kLeft, kRight}; }

// Selection mode ignores wide columns. A wide column or reference list puts A on the left, and B
// too when B is wide. Mode 3 moves each line-single side to the right edge. Otherwise m_bReverse
// decides.
Edges BaseEdges(const DrillView& v, const Columns& c)
{
    const DrillSettings& s = v.set;
    if (v.Selecting())
        return ByReverse(v);
    if (c.refList || c.wideA || c.wideB)
        return {kLeft, c.wideB ? kLeft : kRight};
    if (!s.m_bLineSingleA && !s.m_bLineSingleB)
        return ByReverse(v);
    if (v.Mode() == 3)
        return {s.m_bLineSingleA ? kRight : kLeft, s.m_bLineSingleB ? kRight : kLeft};
    return ByReverse(v);
}

}  // namespace

Columns ColumnEdges(const DrillView& v)
{
    const DrillSettings& s = v.set;
    Columns c;
    const bool off = !v.Selecting();
    // No column is wide in selection mode; mode 1 reads the whole-item single flags, mode 2 the
    // line-single ones.
    c.wideA = off && ((s.m_bSingleA && v.Mode() == 1) || (s.m_bLineSingleA && v.Mode() == 2));
    c.wideB = off && ((s.m_bSingleB && v.Mode() == 1) || (s.m_bLineSingleB && v.Mode() == 2));
    c.refList = off && v.Mode() == 1 && (s.m_bSupportRefA || s.m_bSupportRefB);
    const Edges e = BaseEdges(v, c);
    c.xA = e.xA;
    c.xB = e.xB;
    // Example: outside selection, solid, mode 1, with no single, line-single, reverse or reference
    // flags, xA = 170 − 23 − 35 = 112 and xB = 450 − 58 = 392.
    if ((!s.m_bNumbering || s.m_bSolid) && off) {
        c.xA -= 23;
        c.xB -= 23;
    }
    if (s.m_bSolid && v.Mode() == 1) {
        if (s.m_bSingleA) {
            c.xA += 40;
        } else if (s.m_bSingleB) {
            c.xB += 40;
        } else {
            c.xA -= 35;
            c.xB -= 35;
        }
    }
    return c;
}

int EntryRows(const DrillView& v)
{
    const DrillSettings& s = v.set;
    // A growing page overrides everything else; mode 3 outside selection shows one row when a
    // line-single flag is set, else two.
    if (v.PageGrows())
        return v.GrownRows();
    if (v.Mode() == 3) {
        if (v.Selecting())
            return s.m_nPageSize;
        return s.m_bLineSingleA || s.m_bLineSingleB ? 1 : 2;
    }
    return s.m_nPageSize;
}

namespace {

// One box's slot in the layout tables.
struct Slot {
    bool hidden = false;
    int centre = 0;
    // PlaceBox sizes the box to at most this many lines.
    int lineLimit = 3;
    int widthThreshold = 3;  // more lines than this take the column's width
    int plateY = 0;
    int plateHeight = 40;
    int plate = 0;
};

struct BoxContext {
    const DrillView& v;
    const Columns& c;
    int index;  // flag bit
    // Bits 0..2 are column A's rows 0..2, and bits 3..5 are column B's.
    bool sideA() const { return index < 3; }
    int row() const { return index % 3; }
    bool wide() const { return sideA() ? c.wideA : c.wideB; }
    bool otherWide() const { return sideA() ? c.wideB : c.wideA; }
    bool solid() const { return v.set.m_bSolid != 0; }
    int columnX() const { return sideA() ? c.xA : c.xB; }
    int columnWidth() const { return wide() ? kWideColumn : kNarrowColumn; }
    int pick(int normal, int solidValue) const { return solid() ? solidValue : normal; }
};

int ShortPlate(const BoxContext& b, bool bordered)
{
    if (bordered)
        return b.wide() ? IDB_PLATE_WIDE_BORDERED : IDB_PLATE_BORDERED;
    return b.wide() ? IDB_PLATE_WIDE : IDB_PLATE;
}

Slot OneRowSlot(const BoxContext& b, int lines)
{
    Slot s;
    // Only row 0 is used; it hides when nothing is shown or the other column is wide.
    s.hidden = b.row() > 0 || b.v.nShown == 0 || b.otherWide();
    s.centre = b.pick(108, 118);
    s.lineLimit = s.widthThreshold = 8;
    s.plateY = b.pick(49, 59);
    s.plateHeight = 105;
    if (lines < 9)
        s.plate = b.wide() ? IDB_PLATE_TALL_WIDE : IDB_PLATE_TALL;
    else
        s.plate = b.wide() ? IDB_PLATE_TALL_WIDE_BORDERED : IDB_PLATE_TALL_BORDERED;
    return s;
}

Slot ThreeRowSlot(const BoxContext& b, int lines)
{
    static constexpr int kCentre[3][2] = {{66, 68}, {108, 115}, {150, 162}};
    static constexpr int kPlateY[3][2] = {{40, 42}, {82, 89}, {124, 136}};
    const int k = b.row();
    Slot s;
    // Row k hides unless at least k + 1 items are shown; the tables are indexed by row, then by
    // solid.
    s.hidden = b.v.nShown <= k || b.otherWide();
    s.centre = kCentre[k][b.solid()];
    s.widthThreshold = 2;
    s.plateY = kPlateY[k][b.solid()];
    s.plate = ShortPlate(b, lines >= 3);
    return s;
}

// The two-row slots at the top (0) or the bottom (1).
Slot TwoRowSlot(const BoxContext& b, int place, int lines)
{
    Slot s;
    s.centre = place == 0 ? b.pick(82, 92) : b.pick(133, 143);
    s.plateY = place == 0 ? b.pick(56, 66) : b.pick(107, 117);
    s.plate = ShortPlate(b, lines >= 4);
    return s;
}

// Learning outside selection mode: the question alone in a tall box, the
// answer side's row 1 box above its row 0 box.
Slot LearningSlot(const BoxContext& b, int lines)
{
    // Question side 1 asks in column A; any other value asks in column B.
    const bool question = (b.v.set.m_nQuestionSide == 1) == b.sideA();
    if (!question) {
        // Answer boxes swap: row 0 takes the bottom slot, row 1 the top, and row 2 never shows.
        Slot s = TwoRowSlot(b, b.row() == 0 ? 1 : 0, lines);
        s.hidden = b.row() == 2 || b.v.nShown == 0;
        return s;
    }
    Slot s;
    s.hidden = b.row() > 0 || b.v.nShown == 0;
    s.centre = b.pick(108, 118);
    s.lineLimit = s.widthThreshold = 8;
    s.plate = lines < 9 ? IDB_PLATE_TALL : IDB_PLATE_TALL_BORDERED;
    // Up to 3 lines, the question sits in a 40-pixel plate at the top slot's y; longer texts take
    // the 105-pixel tall plate.
    s.plateY = lines > 3 ? b.pick(49, 59) : b.pick(82, 92);
    s.plateHeight = lines > 3 ? 105 : 40;
    return s;
}

Slot SlotFor(const BoxContext& b, int rows, int lines)
{
    if (rows == 1)
        return OneRowSlot(b, lines);
    if (rows == 3)
        return ThreeRowSlot(b, lines);
    // Any other row count, a grown one included, uses the two-row slots.
    if (b.v.Mode() == 3 && !b.v.Selecting())
        return LearningSlot(b, lines);
    Slot s = TwoRowSlot(b, b.row(), lines);
    s.hidden = b.row() == 2 || b.v.nShown <= b.row() || b.otherWide();
    return s;
}

bool AlignsLeft(const BoxContext& b, int rows)
{
    const DrillSettings& s = b.v.set;
    // With a reference list, left alignment needs each side to be either aligned left or without a
    // support reference.
    if (b.c.refList)
        return (s.m_bAlignLeftA || !s.m_bSupportRefA) && (s.m_bAlignLeftB || !s.m_bSupportRefB);
    const bool learningLine = rows == 1 && b.v.Mode() == 3 && !b.v.Selecting();
    // In one-row learning, boxes 0 and 3 follow the other column's alignment when that column is
    // line-single.
    if (learningLine && b.index == 0 && s.m_bLineSingleB)
        return s.m_bAlignLeftB;
    if (learningLine && b.index == 3 && s.m_bLineSingleA)
        return s.m_bAlignLeftA;
    return b.sideA() ? s.m_bAlignLeftA : s.m_bAlignLeftB;
}

BoxPlace PlaceBox(const BoxContext& b, int rows, std::string_view text, const EntryTexts& in, const TextWidth& width)
{
    BoxPlace p;
    p.bPlaced = true;
    const int limit = b.columnWidth();
    const EntryMeasure m = MeasureEntryText(text, limit, b.columnX(), width);
    const Slot s = SlotFor(b, rows, m.nLines);
    p.nLines = m.nLines;
    // A hidden box still reports its line count; its rectangles stay default.
    if (s.hidden) {
        p.bHidden = true;
        return p;
    }
    // Example: 3 lines at centre 108 give top 108 − 39/2 = 89 and bottom 128.
    const int shown = m.nLines < s.lineLimit ? m.nLines : s.lineLimit;
    const int top = s.centre - shown * kLineHeight / 2;
    const int w = m.nLines > s.widthThreshold ? limit : m.nWidth;
    const int x = m.nLines > 1 || AlignsLeft(b, rows) ? b.columnX() : m.nCentredX;
    p.rc = {x, top, x + w, top + shown * kLineHeight};
    p.nPlate = s.plate;
    p.rcPlate = {b.columnX() - 13, s.plateY, b.columnX() - 13 + limit + 4, s.plateY + s.plateHeight};
    // The focused box spans the column and centres one line by its own side's flag, not by
    // AlignsLeft.
    if (in.nFocused == kEntryBoxIds[b.index]) {
        p.rc = {b.columnX(), top, b.columnX() + limit, top + shown * kLineHeight};
        const bool alignLeft = b.sideA() ? b.v.set.m_bAlignLeftA : b.v.set.m_bAlignLeftB;
        p.bCentre = m.nLines == 1 && !alignLeft;
    }
    return p;
}

}  // namespace

std::array<BoxPlace, 6> LayoutEntryBoxes(const DrillView& v, unsigned flags, const EntryTexts& in,
                                         const TextWidth& width)
{
    const Columns c = ColumnEdges(v);
    const int rows = EntryRows(v);
    std::array<BoxPlace, 6> places{};
    // Bits missing from flags leave a default BoxPlace with bPlaced false.
    for (int i = 0; i < 6; ++i) {
        if (flags & (1u << i))
            places[i] = PlaceBox(BoxContext{v, c, i}, rows, in.texts[i], in, width);
    }
    return places;
}
