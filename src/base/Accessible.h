#pragma once

#include "base/Geometry.h"

#include <string>
#include <vector>

// What a screen reader is told of a window drawn from bitmaps: each region
// it can act on or read, as the window declares it. The windows fill these
// without any toolkit; the platform layer publishes them.

enum class AccessibleRole { kButton, kCheckBox, kSlider, kStaticText, kList, kListItem };

enum AccessibleState : unsigned {
    kAccPressed = 1u << 0,   // held down by the mouse
    kAccChecked = 1u << 1,   // a toggle that is on
    kAccDisabled = 1u << 2,  // cannot act in this state
    kAccSelected = 1u << 3,  // the current item of a list
};

struct AccessibleRegion {
    int nID = 0;  // unique in its window and kept while the region exists
    AccessibleRole role = AccessibleRole::kButton;
    std::string strName;
    CRect rc;  // client coordinates; empty: not on screen
    unsigned nState = 0;
    // What the right button does, as a reader offers it: "show menu" for a
    // popup menu, else its own name; empty when it does nothing.
    std::string strSecondAction;
    int nValue = 0;  // sliders
    int nMin = 0;
    int nMax = 0;
    int nParent = 0;  // the list an item lies in; 0: the window itself

    bool operator==(const AccessibleRegion&) const = default;
};

using AccessibleRegions = std::vector<AccessibleRegion>;

// The second action that opens the region's popup menu.
inline constexpr const char* kShowMenuAction = "show menu";

// The drill mode button's name in both windows (drill modes 1 to 3).
inline std::string DrillModeName(int nDrillMode)
{
    static constexpr const char* kModes[] = {"LIST mode", "TEST mode", "LEARNING mode"};
    return nDrillMode >= 1 && nDrillMode <= 3 ? kModes[nDrillMode - 1] : "drill mode";
}
