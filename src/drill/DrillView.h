#pragma once

#include "document/DrillSettings.h"

#include <array>

// Rules the engine and the window's view both read, each written once.
// The column typed into: the one side shown alone, else the side opposite
// the question.
bool AnswerColumnIsA(const DrillSettings& s);
// Row 1..3 is wrong or not answered yet.
bool RowPending(int row, int nCircleRows, int nCrossRows, int nDashRows);
// Every row of the page is answered right (or shown and then typed right).
inline bool PageComplete(int nCircleRows, int nDashRows) { return (nCircleRows | nDashRows) == 7; }

// What the main window draws from: the drill settings and the page state of
// the engine, copied by the engine (DrillEngine::View) into one plain value so
// that the geometry, the keys and the choice of images are functions of it
// alone and are tested without a window.
struct DrillView {
    DrillSettings set{};
    int bFileOpen = 0;  // a deck path is set
    int bTitle = 0;     // the deck has a title (range fill, position field)
    int bSearchList = 0;
    int nActiveCount = 0;
    int nSel = 1;
    int nPos = 1;
    int nStart = 1;
    int nEnd = 0;
    int nOrderPos = 0;
    int nSearchEnd = 0;
    int nShown = 0;
    int nRevealed = 1;
    int nAnswerShownRows = 0;
    int nSupportShownRows = 0;
    int bAnswersShown = 0;
    int bSupportsShown = 0;
    int nCircleRows = 0;
    int nCrossRows = 0;
    int nDashRows = 0;
    int bPositionSlider = 0;
    int bAutoPlay = 0;
    int bAutoPlaySuspended = 0;
    int bAutoAlternate = 0;
    int nBmSel = 1;                  // the bookmark list's selection cursor
    std::array<int, 3> aShown{};     // item numbers of the rows
    std::array<int, 3> aBookmarked{};  // the row's item carries a bookmark

    bool Selecting() const { return set.m_bSelectionMode != 0; }
    int Mode() const { return set.m_nDrillMode; }
    bool List() const { return set.m_nDrillMode == 1; }
    // Side A (1) or B (2) is shown alone, outside selection mode.
    bool OnlySide(int side) const;
    bool AnswerColumnIsA() const { return ::AnswerColumnIsA(set); }
    bool RowPending(int row) const { return ::RowPending(row, nCircleRows, nCrossRows, nDashRows); }
    // The range walked: the hits while searching, else the active list's.
    int S0() const { return bSearchList ? 1 : nStart; }
    int S1() const { return bSearchList ? nSearchEnd : nEnd; }
    int RangeLength() const { return S1() - S0() + 1; }
    // Learning shows one item at a time whatever the page size.
    int EffectivePage() const { return set.m_nDrillMode == 3 ? 1 : set.m_nPageSize; }
    bool PageComplete() const { return ::PageComplete(nCircleRows, nDashRows); }
    bool RowFilled(int k) const { return nShown > k; }
    // Line memorization in TEST grows the page one row per step.
    bool PageGrows() const { return set.AnyLineMemorization() && Mode() == 2 && !Selecting(); }
    int GrownRows() const
    {
        const int grown = nPos - S0() + 1;
        return grown < 1 ? 1 : grown < set.m_nPageSize ? grown : set.m_nPageSize;
    }
};
