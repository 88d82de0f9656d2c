#pragma once

#include "drill/DrillView.h"
#include "base/Geometry.h"

#include <ostream>

// A drill page as a test starts from: a deck of 100 items open at its first
// page of three rows, LIST, numbering on; each test changes what it needs.
inline DrillView OpenPage()
{
    DrillView v;
    v.set.m_bNumbering = 1;
    v.set.m_nQuestionSide = 1;
    v.set.m_nDrillMode = 1;
    v.set.m_nPageSize = 3;
    v.set.m_bAlignLeftA = 1;
    v.set.m_bAlignLeftB = 1;
    v.bFileOpen = v.bTitle = 1;
    v.nActiveCount = 100;
    v.nStart = 1;
    v.nEnd = 100;
    v.nShown = 3;
    v.aShown = {1, 2, 3};
    return v;
}

// The display settings a table case varies.
struct Display {
    int mode = 1, singleA = 0, singleB = 0, lineSingleA = 0, lineSingleB = 0, refA = 0, refB = 0;
    int reverse = 0, numbering = 1, selecting = 0, solid = 0;
};

inline DrillView PageWith(const Display& d)
{
    DrillView v = OpenPage();
    v.set.m_nDrillMode = d.mode;
    v.set.m_bSingleA = d.singleA;
    v.set.m_bSingleB = d.singleB;
    v.set.m_bLineSingleA = d.lineSingleA;
    v.set.m_bLineSingleB = d.lineSingleB;
    v.set.m_bSupportRefA = d.refA;
    v.set.m_bSupportRefB = d.refB;
    v.set.m_bReverse = d.reverse;
    v.set.m_bNumbering = d.numbering;
    v.set.m_bSelectionMode = d.selecting;
    v.set.m_bSolid = d.solid;
    return v;
}

inline std::ostream& operator<<(std::ostream& os, const CRect& rc)
{
    return os << "(" << rc.left << "," << rc.top << "," << rc.right << "," << rc.bottom << ")";
}
