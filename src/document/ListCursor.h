#pragma once

#include "base/ZeroArray.h"

// One drill list's cursors. Positions are 1-based list positions; the empty
// range is 1..0.
struct ListCursor {
    int nSel = 1;      // first position of the page in selection mode
    int nPos = 1;      // current position when stepping in file order
    int nStart = 1;
    int nEnd = 0;
    ZeroArray<int> pOrder;  // entries 0 .. nEnd - nStart: the range, shuffled
    int nOrderPos = 0;      // index into pOrder when stepping at random

    int RangeLength() const { return nEnd - nStart + 1; }
    void ResetCursor()
    {
        nSel = nPos = nStart = 1;
        nEnd = 0;
        nOrderPos = 0;
    }
};
