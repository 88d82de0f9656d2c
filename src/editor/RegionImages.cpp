/*
 * Chooses the bitmaps of the editor's regions. Each row of kRows names a region by its bit, along
 * with a function that turns the EditLook into a variant index; that index picks from the row's
 * normal and lit arrays, and RegionImage scans the rows for the bit. MarkLook gives the side
 * marks' variant that EditLook carries, and RowHighlightImage picks the list row highlight from a
 * table of its own.
 */
#include "editor/RegionImages.h"

#include "editor/EditRegions.h"
#include "res/Resource.h"

#include <algorithm>
#include <array>

namespace {

using R = EditRegions;

// A region's images: which variant the state picks, and the normal and lit
// image of each variant.
struct RegionRow {
    // Matched by equality; the second and third page buttons are the first page bit shifted by 1
    // and 2.
    int nBit;
    // The variant must index an image given in both arrays; the unlisted places of the six are
    // zero.
    int (*pVariant)(const EditLook&);
    std::array<int, 6> normal;
    std::array<int, 6> lit;
};

// For regions with a single image.
int One(const EditLook&) { return 0; }

// Returns 1 when the settings member that the pointer names is nonzero, which picks the blue
// image.
template <int DrillSettings::*pFlag>
int Flag(const EditLook& look)
{
    return look.pSet->*pFlag ? 1 : 0;
}

// A page button is blue only while the page size equals its own number.
template <int k>
int PageSizeIs(const EditLook& look)
{
    return look.pSet->m_nPageSize == k ? 1 : 0;
}

template <int side>
int QuestionSideIs(const EditLook& look)
{
    return look.pSet->m_nQuestionSide == side ? 1 : 0;
}

// Insert mode shows the insert image, and modify mode the modify image.
int InsertOrModify(const EditLook& look) { return look.bInsertMode ? 0 : 1; }
int EntryKind(const EditLook& look) { return look.bSupportMode ? 1 : 0; }
// The mark's look from MarkLook, 0 to 2, indexes the plain, blue and dark images.
int MarkA(const EditLook& look) { return look.nMarkA; }
int MarkB(const EditLook& look) { return look.nMarkB; }

// LIST, TEST, LEARNING, each plain or in selection mode.
int Mode(const EditLook& look)
{
    // The drill mode is clamped to 1..3, and each mode takes two places: mode 2 in selection mode
    // gives (2 - 1) * 2 + 1 = 3, IDB_MODE_TEST, while plain mode 2 gives 2, its blue image.
    return (std::clamp(look.pSet->m_nDrillMode, 1, 3) - 1) * 2 + (look.pSet->m_bSelectionMode ? 1 : 0);
}

const RegionRow kRows[] = {
    {R::kBitNumberButton, &Flag<&DrillSettings::m_bNumbering>, {IDB_NUMBERING, IDB_NUMBERING_BLUE},
     {IDB_NUMBERING_HOVER, IDB_NUMBERING_BLUE_HOVER}},
    {R::kBitClearButton, &One, {IDB_CLEAR}, {IDB_CLEAR_HOVER}},
    {R::kBitSideAMark, &MarkA, {IDB_SIDE_A, IDB_SIDE_A_BLUE, IDB_SIDE_A_DARK},
     {IDB_SIDE_A_HOVER, IDB_SIDE_A_BLUE_HOVER, IDB_SIDE_A_DARK_HOVER}},
    {R::kBitSideBMark, &MarkB, {IDB_SIDE_B, IDB_SIDE_B_BLUE, IDB_SIDE_B_DARK},
     {IDB_SIDE_B_HOVER, IDB_SIDE_B_BLUE_HOVER, IDB_SIDE_B_DARK_HOVER}},
    {R::kBitBookmarkButton, &One, {IDB_BOOKMARK}, {IDB_BOOKMARK_HOVER}},
    {R::kBitReverseButton, &Flag<&DrillSettings::m_bReverse>, {IDB_REVERSE, IDB_REVERSE_BLUE},
     {IDB_REVERSE_HOVER, IDB_REVERSE_BLUE_HOVER}},
    {R::kBitPageButton0, &PageSizeIs<1>, {IDB_PAGE_1, IDB_PAGE_1_BLUE}, {IDB_PAGE_1_HOVER, IDB_PAGE_1_BLUE_HOVER}},
    {R::kBitPageButton0 << 1, &PageSizeIs<2>, {IDB_PAGE_2, IDB_PAGE_2_BLUE},
     {IDB_PAGE_2_HOVER, IDB_PAGE_2_BLUE_HOVER}},
    {R::kBitPageButton0 << 2, &PageSizeIs<3>, {IDB_PAGE_3, IDB_PAGE_3_BLUE},
     {IDB_PAGE_3_HOVER, IDB_PAGE_3_BLUE_HOVER}},
    {R::kBitAssistAButton, &Flag<&DrillSettings::m_bSupportAssistA>, {IDB_ASSIST, IDB_ASSIST_BLUE},
     {IDB_ASSIST_HOVER, IDB_ASSIST_BLUE_HOVER}},
    {R::kBitAlignAButton, &Flag<&DrillSettings::m_bAlignLeftA>, {IDB_ALIGN, IDB_ALIGN_BLUE},
     {IDB_ALIGN_HOVER, IDB_ALIGN_BLUE_HOVER}},
    {R::kBitAssistBButton, &Flag<&DrillSettings::m_bSupportAssistB>, {IDB_ASSIST, IDB_ASSIST_BLUE},
     {IDB_ASSIST_HOVER, IDB_ASSIST_BLUE_HOVER}},
    {R::kBitAlignBButton, &Flag<&DrillSettings::m_bAlignLeftB>, {IDB_ALIGN, IDB_ALIGN_BLUE},
     {IDB_ALIGN_HOVER, IDB_ALIGN_BLUE_HOVER}},
    {R::kBitQuestionAButton, &QuestionSideIs<1>, {IDB_SIDE_A, IDB_SIDE_A_BLUE},
     {IDB_SIDE_A_HOVER, IDB_SIDE_A_BLUE_HOVER}},
    {R::kBitQuestionBButton, &QuestionSideIs<2>, {IDB_SIDE_B, IDB_SIDE_B_BLUE},
     {IDB_SIDE_B_HOVER, IDB_SIDE_B_BLUE_HOVER}},
    {R::kBitScrollDown, &One, {IDB_SCROLL_DOWN}, {IDB_SCROLL_DOWN_HOVER}},
    {R::kBitScrollUp, &One, {IDB_SCROLL_UP}, {IDB_SCROLL_UP_HOVER}},
    {R::kBitScrollThumb, &One, {IDB_THUMB}, {IDB_THUMB_HOVER}},
    {R::kBitModeButton, &Mode,
     {IDB_MODE_LIST_BLUE, IDB_MODE_LIST, IDB_MODE_TEST_BLUE, IDB_MODE_TEST, IDB_MODE_LEARNING_BLUE, IDB_MODE_LEARNING},
     {IDB_MODE_LIST_BLUE_HOVER, IDB_MODE_LIST_HOVER, IDB_MODE_TEST_BLUE_HOVER, IDB_MODE_TEST_HOVER,
      IDB_MODE_LEARNING_BLUE_HOVER, IDB_MODE_LEARNING_HOVER}},
    {R::kBitShuffleButton, &Flag<&DrillSettings::m_bRandom>, {IDB_SHUFFLE, IDB_SHUFFLE_BLUE},
     {IDB_SHUFFLE_HOVER, IDB_SHUFFLE_BLUE_HOVER}},
    {R::kBitInsertButton, &InsertOrModify, {IDB_INSERT, IDB_MODIFY}, {IDB_INSERT_HOVER, IDB_MODIFY_HOVER}},
    {R::kBitCutButton, &One, {IDB_CUT}, {IDB_CUT_HOVER}},
    {R::kBitCopyButton, &One, {IDB_COPY}, {IDB_COPY_HOVER}},
    {R::kBitPasteButton, &One, {IDB_PASTE}, {IDB_PASTE_HOVER}},
    {R::kBitDeleteButton, &One, {IDB_DELETE}, {IDB_DELETE_HOVER}},
    {R::kBitUndoButton, &One, {IDB_UNDO}, {IDB_UNDO_HOVER}},
    {R::kBitRedoButton, &One, {IDB_REDO}, {IDB_REDO_HOVER}},
    {R::kBitEntryKindButton, &EntryKind, {IDB_SENTRY, IDB_MENTRY}, {IDB_SENTRY_HOVER, IDB_MENTRY_HOVER}},
    {R::kBitSearchButton, &One, {IDB_SEARCH}, {IDB_SEARCH_HOVER}},
    {R::kBitOpenButton, &One, {IDB_OPEN}, {IDB_OPEN_HOVER}},
    {R::kBitSaveButton, &One, {IDB_SAVE}, {IDB_SAVE_HOVER}},
    {R::kBitExitButton, &One, {IDB_EXIT}, {IDB_EXIT_HOVER}},
};

}  // namespace

int MarkLook(int nFocusedEdit, int idEntryEdit, int bSupportStep, int bSupportMode)
{
    if (nFocusedEdit != idEntryEdit)
        return 0;
    // Either support state darkens the mark; the mark of the other edit stays 0.
    return bSupportStep || bSupportMode ? 2 : 1;
}

int RegionImage(int nBit, bool bLit, const EditLook& look)
{
    // The first row with the bit is used.
    for (const RegionRow& row : kRows) {
        if (row.nBit == nBit) {
            const int nVariant = row.pVariant(look);
            // Lit picks the hover image of the same variant.
            return bLit ? row.lit[nVariant] : row.normal[nVariant];
        }
    }
    return 0;
}

int RowHighlightImage(int bInsertMode, int nEntryColumn, bool bSingleEntry, int bSupportMode)
{
    // [insert, number, side A, side B][pare, single][main, support]
    static constexpr int kImages[4][2][2] = {
        {{IDB_ROW_INSERT, IDB_ROW_INSERT_SUPPORT}, {IDB_ROW_INSERT_SINGLE, IDB_ROW_INSERT_SINGLE_SUPPORT}},
        {{IDB_ROW_NUMBER, IDB_ROW_NUMBER_SUPPORT}, {IDB_ROW_NUMBER, IDB_ROW_NUMBER_SUPPORT}},
        {{IDB_ROW_A, IDB_ROW_A_SUPPORT}, {IDB_ROW_SINGLE, IDB_ROW_SINGLE_SUPPORT}},
        {{IDB_ROW_B, IDB_ROW_B_SUPPORT}, {IDB_ROW_SINGLE, IDB_ROW_SINGLE_SUPPORT}},
    };
    // Insert mode takes row 0 whatever the column; otherwise the column, clamped to 0..2, picks
    // rows 1 to 3. Modifying column 2 in single entry while support texts are edited gives
    // kImages[3][1][1], IDB_ROW_SINGLE_SUPPORT.
    const int nState = bInsertMode ? 0 : 1 + std::clamp(nEntryColumn, 0, 2);
    return kImages[nState][bSingleEntry ? 1 : 0][bSupportMode ? 1 : 0];
}
