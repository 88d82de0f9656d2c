#pragma once

#include "base/Geometry.h"
#include "pointer/PointerTracker.h"

#include <array>

// The main window's regions, in panel coordinates (origin at client (11, 6)).
// A clickable region owns one bit of a 32-bit mask; the same bit names it in
// the pressed state, the hover mask and the hit tables. An empty rectangle is
// off screen: neither drawn nor hit.
enum MainRegionBit : unsigned {
    kBitPrevButton = 1u << 0,
    kBitPrevArrow = 1u << 1,
    kBitAnswerButton = 1u << 2,
    kBitNextButton = 1u << 3,
    kBitNextArrow = 1u << 4,
    kBitSideAMark = 1u << 5,
    kBitSideBMark = 1u << 6,
    kBitNumberButton = 1u << 7,
    kBitRowMark0 = 1u << 8,  // rows 1..3: kBitRowMark0 << k
    kBitRowNumber0 = 1u << 11,
    kBitFirstButton = 1u << 14,
    kBitLastButton = 1u << 15,
    kBitRangeNextButton = 1u << 16,
    kBitRangePrevButton = 1u << 17,
    kBitRangeThumb = 1u << 18,
    kBitPositionThumb = 1u << 20,
    kBitModeButton = 1u << 21,
    kBitShuffleButton = 1u << 22,
    kBitPageButton0 = 1u << 23,  // page sizes 1..3: kBitPageButton0 << k
    kBitActionButton = 1u << 26,
    kBitSearchButton = 1u << 27,
    kBitOpenButton = 1u << 28,
    kBitEditButton = 1u << 29,
    kBitTextArea = 1u << 30,
    kBitExitButton = 1u << 31,
};

// The rectangles that painting, mouse input and hover share. Static regions
// hold their place; the dynamic ones (marks, rows, numbers, thumbs) are set
// by every full repaint.
struct MainRegions {
    CRect m_rcPanel{0, 0, 751, 233};
    CRect m_rcBackground{0, 0, 773, 255};  // client coordinates
    CRect m_rcTextArea{0, 21, 751, 179};
    CRect m_rcPrevArrow{0, 0, 14, 15};
    CRect m_rcPrevButton{14, 0, 54, 15};
    CRect m_rcAnswerButton{54, 0, 68, 15};
    CRect m_rcNextButton{68, 0, 108, 15};
    CRect m_rcNextArrow{108, 0, 123, 15};
    CRect m_rcSideAMark{};
    CRect m_rcSideBMark{};
    CRect m_rcNumberButton{720, 0, 751, 15};
    std::array<CRect, 3> m_rcRowMark{};
    std::array<CRect, 3> m_rcResultMark{};
    std::array<CRect, 3> m_rcRowNumber{};
    std::array<CRect, 3> m_rcRangeMark{};
    CRect m_rcFirstButton{0, 186, 16, 201};
    CRect m_rcRangePrevButton{16, 186, 30, 201};
    CRect m_rcRangeBar{30, 186, 164, 201};
    CRect m_rcRangeThumb{30, 186, 37, 201};
    CRect m_rcRangeNextButton{164, 186, 178, 201};
    CRect m_rcLastButton{178, 186, 194, 201};
    CRect m_rcPositionBox{194, 186, 249, 201};
    CRect m_rcPositionBar{254, 186, 585, 201};
    CRect m_rcPositionThumb{254, 186, 269, 201};
    CRect m_rcLoadProgress{309, 96, 442, 105};
    CRect m_rcModeButton{590, 186, 645, 201};
    CRect m_rcShuffleButton{645, 186, 690, 201};
    std::array<CRect, 3> m_rcPageButton{CRect{690, 186, 710, 201}, CRect{710, 186, 730, 201},
                                        CRect{730, 186, 751, 201}};
    CRect m_rcActionButton{0, 207, 150, 233};
    CRect m_rcSearchButton{150, 207, 300, 233};
    CRect m_rcOpenButton{300, 207, 450, 233};
    CRect m_rcEditButton{450, 207, 600, 233};
    CRect m_rcExitButton{600, 207, 751, 233};
};

// What the mouse is doing to the regions: pressed and lit bits, slider drags.
struct MainPointerState : PointerTracker {
    int m_bDragging = 0;  // a slider thumb is being dragged
    int m_nDragGrab = 0;  // pointer x minus thumb left when the drag began
};
