#pragma once

#include "platform/Edit.h"

// The multi-line entry box: the wheel scrolls its text by exactly one line
// per wheel message before the control's own wheel processing runs.
class CABEdit : public CEdit {
public:
    bool OnMouseWheel(unsigned nFlags, short zDelta, CPoint pt) override;
};
