#pragma once

#include "drill/DrillView.h"

// The main window's shortcuts as a plain function of the key, the focus and
// the drill; the window carries out the answer.

enum class KeyOp {
    kPass,     // the key goes on to the focused control
    kSwallow,  // consumed without action
    kCommand,  // the menu command `arg`
    kPrevPage,
    kNextPage,
    kPrevItem,
    kNextItem,
    kLineStep,  // step by `arg` items unless the focused box holds several lines
    kNumbering,
    kPageSize,  // page size `arg`, one by one `arg2`
    kActionButton,
    kSideMenu,   // the side `arg` menu at its mark
    kCycleMode,  // cycle the drill mode `arg` times
    kRevealRow,  // row `arg`, form `arg2` (0 main, 1 support)
    kSideMark,   // the side `arg` mark's action
    kToggleRandom,
    kHideSupports,
    kSetRangeStart,
    kSetRangeEnd,
    kReopenRow,  // row `arg` back to typing
    kFocus,      // the focus to control `arg`
    kCheckAnswers,
    kMoveSelection,
    kRestartPage,  // a finished one-by-one page starts again
    kToggleBookmark,
};

struct KeyAction {
    KeyOp op = KeyOp::kPass;
    int arg = 0;
    int arg2 = 0;
    bool operator==(const KeyAction&) const = default;
};

struct KeyInput {
    unsigned message = 0;  // WM_KEYDOWN or WM_SYSKEYDOWN
    unsigned vk = 0;
    bool bCtrl = false;
    bool bShift = false;
    int nFocus = 0;  // a control id, DrillEngine::kFocusNone or kFocusOther
    bool bButtonHeld = false;
};

KeyAction KeyActionFor(const KeyInput& key, const DrillView& v);

// Where Tab and Shift+Tab move the focus from `focus`.
int TabTarget(int focus, bool bShift, const DrillView& v);
// Where Enter moves the focus in TEST and LEARNING; 0 when nowhere (the
// action button runs then).
int EnterTarget(int focus, const DrillView& v);
