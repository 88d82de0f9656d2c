#pragma once

#include "base/Accessible.h"
#include "drill/DrillView.h"
#include "mainwnd/MainRegions.h"

#include <bit>
#include <string>
#include <string_view>

// What a screen reader is told of the main window: every region it can act
// on or read, as a plain function of the regions and the drill, in panel
// coordinates moved to the client by `origin`.

// Ids of the regions that own no bit of their own; a region with bit n has
// id n + 1.
enum MainAccessibleID : int {
    kAccResultMark0 = 40,  // rows 1..3: kAccResultMark0 + k
    kAccBookmark0 = 43,
    kAccHeadingA = 46,
    kAccHeadingB = 47,
};
constexpr int AccessibleIDOfBit(unsigned bit) { return std::countr_zero(bit) + 1; }

// The texts the window shows beside the regions.
struct MainTexts {
    std::string_view headingA;
    std::string_view headingB;
};

AccessibleRegions DescribeMainWindow(const MainRegions& rc, const DrillView& v, const MainTexts& texts,
                                     unsigned nPressed, CPoint origin);

// How a row's result is read out: "right", "wrong", "not answered".
std::string RowMarkText(const DrillView& v, int k);

// The name of the entry box of row k (0..2) on side 1 (A) or 2 (B):
// "row 2, German, answer".
std::string EntryBoxName(const DrillView& v, const MainTexts& texts, int k, int side);
