#pragma once

#include "document/DrillSettings.h"

class DrillEngine;

// What the main window's input decisions read of the drill: the settings and
// the few counters beside them. A plain copy, so hit tests, key tables and
// menus are tested as tables without a window.
struct DrillView {
    DrillSettings set{};
    bool bFileOpen = false;
    bool bSearchList = false;
    bool bAutoPlay = false;
    bool bAutoPlaySuspended = false;
    bool bAutoAlternate = false;
    bool bAnswersShown = false;
    bool bSupportsShown = false;
    bool bPositionSlider = false;
    int nShown = 0;
    int nCircleRows = 0;
    int nCrossRows = 0;
    int nDashRows = 0;

    bool List() const { return set.m_nDrillMode == 1; }
    bool Selecting() const { return set.m_bSelectionMode != 0; }
    bool PageComplete() const { return (nCircleRows | nDashRows) == 7; }
    // Side A (1) or B (2) is shown alone, outside selection mode.
    bool OnlySide(int side) const;
    // Column A answers: line memorization of A, or side B asks.
    bool AnswerColumnIsA() const;
    // Row 1..3 is wrong or not yet answered.
    bool RowPending(int row) const;
};

DrillView ViewOf(const DrillEngine& engine);
