#pragma once

#include "base/Geometry.h"
#include "pointer/PointerTracker.h"

#include <array>

// The editor window's regions, in canvas coordinates (origin at client
// (12, 6)). A clickable region owns one bit of a 32-bit mask; the same bit
// names it in the pressed state, the hover mask and the image table. An
// empty rectangle is off screen: neither drawn nor hit. The scroll track and
// thumb are the engine's, since its scrolling arithmetic moves the thumb.
constexpr int EditRegionBit(int n)
{
    return static_cast<int>(1u << n);
}

struct EditRegions {
    static constexpr int kBitNumberButton = EditRegionBit(0);
    static constexpr int kBitClearButton = EditRegionBit(1);
    static constexpr int kBitSideAMark = EditRegionBit(2);
    static constexpr int kBitSideBMark = EditRegionBit(3);
    static constexpr int kBitBookmarkButton = EditRegionBit(4);
    static constexpr int kBitReverseButton = EditRegionBit(5);
    static constexpr int kBitPageButton0 = EditRegionBit(6);  // page sizes 1..3: kBitPageButton0 << k
    static constexpr int kBitAssistAButton = EditRegionBit(9);
    static constexpr int kBitAlignAButton = EditRegionBit(10);
    static constexpr int kBitAssistBButton = EditRegionBit(11);
    static constexpr int kBitAlignBButton = EditRegionBit(12);
    static constexpr int kBitQuestionAButton = EditRegionBit(13);
    static constexpr int kBitQuestionBButton = EditRegionBit(14);
    static constexpr int kBitScrollDown = EditRegionBit(15);
    static constexpr int kBitScrollUp = EditRegionBit(16);
    static constexpr int kBitScrollThumb = EditRegionBit(17);
    static constexpr int kBitModeButton = EditRegionBit(18);
    static constexpr int kBitShuffleButton = EditRegionBit(19);
    static constexpr int kBitInsertButton = EditRegionBit(20);
    static constexpr int kBitCutButton = EditRegionBit(21);
    static constexpr int kBitCopyButton = EditRegionBit(22);
    static constexpr int kBitPasteButton = EditRegionBit(23);
    static constexpr int kBitDeleteButton = EditRegionBit(24);
    static constexpr int kBitUndoButton = EditRegionBit(25);
    static constexpr int kBitRedoButton = EditRegionBit(26);
    static constexpr int kBitEntryKindButton = EditRegionBit(27);
    static constexpr int kBitSearchButton = EditRegionBit(28);
    static constexpr int kBitOpenButton = EditRegionBit(29);
    static constexpr int kBitSaveButton = EditRegionBit(30);
    static constexpr int kBitExitButton = EditRegionBit(31);

    static constexpr int kRowHeight = 18;  // of a list row

    CRect m_rcCanvas{0, 0, 751, 332};
    CRect m_rcNumberHeader{0, 21, 64, 62};
    CRect m_rcEntryHeaderA{64, 21, 400, 62};
    CRect m_rcEntryHeaderB{400, 21, 736, 62};
    CRect m_rcList{0, 62, 736, 279};
    CRect m_rcListNumbers{0, 62, 64, 279};
    CRect m_rcListA{64, 62, 400, 279};
    CRect m_rcListB{400, 62, 751, 279};
    CRect m_rcScrollUp{736, 62, 751, 76};
    CRect m_rcScrollDown{736, 264, 751, 279};
    CRect m_rcNumberButton{0, 2, 31, 17};
    CRect m_rcSideAMark{64, 2, 79, 17};
    CRect m_rcSideBMark{400, 2, 415, 17};
    CRect m_rcSideAMarkHome{64, 2, 79, 17};
    CRect m_rcSideBMarkHome{400, 2, 415, 17};
    CRect m_rcClearButton{736, 2, 751, 17};
    CRect m_rcBookmarkButton{736, 21, 751, 62};
    CRect m_rcInsertButton{0, 285, 56, 300};
    CRect m_rcCutButton{56, 285, 112, 300};
    CRect m_rcCopyButton{112, 285, 168, 300};
    CRect m_rcPasteButton{168, 285, 224, 300};
    CRect m_rcDeleteButton{224, 285, 280, 300};
    CRect m_rcUndoButton{280, 285, 336, 300};
    CRect m_rcRedoButton{336, 285, 393, 300};
    CRect m_rcModeButton{399, 285, 454, 300};
    CRect m_rcShuffleButton{454, 285, 499, 300};
    CRect m_rcReverseButton{499, 285, 529, 300};
    std::array<CRect, 3> m_rcPageButton{CRect{529, 285, 549, 300}, CRect{549, 285, 569, 300},
                                        CRect{569, 285, 590, 300}};
    CRect m_rcQuestionAButton{596, 285, 610, 300};
    CRect m_rcAssistAButton{610, 285, 640, 300};
    CRect m_rcAlignAButton{640, 285, 671, 300};
    CRect m_rcQuestionBButton{676, 285, 690, 300};
    CRect m_rcAssistBButton{690, 285, 720, 300};
    CRect m_rcAlignBButton{720, 285, 751, 300};
    CRect m_rcEntryKindButton{0, 306, 150, 332};
    CRect m_rcSearchButton{150, 306, 300, 332};
    CRect m_rcOpenButton{300, 306, 450, 332};
    CRect m_rcSaveButton{450, 306, 600, 332};
    CRect m_rcExitButton{600, 306, 751, 332};

    // The side marks for the entry mode: in single entry B side B's mark
    // takes side A's place and side A has none; in single entry A side B
    // has none.
    void PlaceSideMarks(int bSingleEntryA, int bSingleEntryB);

    // The regions with a bit, in the order hover tests them, and when they
    // light while a button is held. The thumb has no rectangle here (null):
    // it is the engine's.
    struct Place {
        int nBit;
        const CRect& (*pRect)(const EditRegions&);
        PressLight light = PressLight::kLeft;
    };
    static const std::array<Place, 32> kHoverOrder;
    // The table as the pointer tracker sees it, the thumb at rcThumb.
    std::array<PointerPlace, 32> HoverPlaces(const CRect& rcThumb) const;
    // The bit of the region at `pt`, 0 for none; rcThumb: where the thumb is.
    int RegionAt(CPoint pt, const CRect& rcThumb) const;
    // The rectangle of the region with this bit; rcThumb for the thumb.
    CRect RegionRect(int nBit, const CRect& rcThumb) const;
    CRect PlaceRect(const Place& place, const CRect& rcThumb) const;
};
