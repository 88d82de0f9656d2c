#pragma once

#include "document/DrillSettings.h"

// What the images of the editor's regions depend on.
struct EditLook {
    const DrillSettings* pSet = nullptr;  // the editor's settings
    int bInsertMode = 1;
    int bSupportMode = 0;
    int nMarkA = 0;  // look of the side marks, by MarkLook
    int nMarkB = 0;
};

// A side mark's look: 1 (blue) while its entry edit had the focus last and
// shows a main entry, 2 (dark) while it shows a support entry, else 0.
int MarkLook(int nFocusedEdit, int idEntryEdit, int bSupportStep, int bSupportMode);

// The bitmap of the region with this bit for the state in `look`: its
// normal image, or its lit one (under the pointer or pressed). 0 for a bit
// that names no region.
int RegionImage(int nBit, bool bLit, const EditLook& look);

// The highlight of the current list row: the new item's place (insert
// mode) or the column being modified, in the pare or the single-entry skin,
// dark while the support entries are edited.
int RowHighlightImage(int bInsertMode, int nEntryColumn, bool bSingleEntry, int bSupportMode);
