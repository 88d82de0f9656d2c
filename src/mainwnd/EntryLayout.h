#pragma once

#include "base/Geometry.h"
#include "drill/DrillView.h"
#include "entrytext/EntryWrap.h"

#include <array>
#include <string_view>

// Where the six entry boxes go and which plate lies behind each. Boxes are
// indexed by their layout flag bit: 1015, 1010, 1011 (column A, rows 0..2),
// then 1004, 1012, 1013 (column B).
inline constexpr std::array<int, 6> kEntryBoxIds = {1015, 1010, 1011, 1004, 1012, 1013};
inline constexpr unsigned kAllEntryBoxes = 0x3F;
inline constexpr int kNarrowColumn = 270;
inline constexpr int kWideColumn = 400;

struct Columns {
    int xA = 0;
    int xB = 0;
    bool wideA = false;
    bool wideB = false;
    bool refList = false;
};
Columns ColumnEdges(const DrillView& v);

// The number of rows the boxes are laid out for.
int EntryRows(const DrillView& v);

struct BoxPlace {
    bool bPlaced = false;  // its flag bit was asked for
    bool bHidden = false;
    CRect rc;              // client coordinates; empty when hidden
    int nPlate = 0;
    CRect rcPlate;         // where the plate goes on the panel, at the size drawn
    int nLines = 1;
    bool bCentre = false;  // the focused one-line box keeps typed text centred
};

// What the layout reads besides the drill's view.
struct EntryTexts {
    std::array<std::string_view, 6> texts;  // by flag bit
    int nFocused = 0;                       // an editable box with the focus, else 0
};

std::array<BoxPlace, 6> LayoutEntryBoxes(const DrillView& v, unsigned flags, const EntryTexts& in,
                                         const TextWidth& width);
