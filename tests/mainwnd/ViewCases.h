#pragma once

#include "mainwnd/DrillView.h"
#include "platform/Types.h"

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

inline std::ostream& operator<<(std::ostream& os, const CRect& rc)
{
    return os << "(" << rc.left << "," << rc.top << "," << rc.right << "," << rc.bottom << ")";
}
