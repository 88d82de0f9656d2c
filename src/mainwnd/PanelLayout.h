#pragma once

#include "drill/DrillView.h"
#include "base/Geometry.h"

#include <array>

// Where the full repaint puts the heading marks and the row marks, and which
// face each button shows: plain functions of the drill's view.

struct HeadingMarks {
    CRect rcA;  // empty when the side's mark is absent
    CRect rcB;
};
HeadingMarks HeadingMarkRects(const DrillView& v);

// Whether the side's mark (1 = A, 2 = B) is drawn at all.
bool SideMarkDrawn(const DrillView& v, int side);

// A face drawn from one bitmap with what goes over it.
struct Face {
    int nImage = 0;
    int nOverlay = 0;  // 0, or the bracket colour ORed over mask 200
    int nDot = 0;      // the bookmark dot of a row marker
    bool bFrame = false;
};
Face SideMarkFace(const DrillView& v, int side, bool hover);
Face RowMarkerFace(const DrillView& v, int k, bool hover);

// The number of rows laid out on the page.
int LaidOutRows(const DrillView& v);

struct RowRects {
    std::array<CRect, 3> marker;
    std::array<CRect, 3> result;
    std::array<CRect, 3> number;
    std::array<CRect, 3> range;
};
// The rows' rectangles with every shift applied; rows that are not filled
// have empty markers and number labels.
RowRects RowRectangles(const DrillView& v);

// Faces: normal, or hover / pressed.
int AnswerButtonFace(const DrillView& v, bool hover);
int NumberButtonFace(const DrillView& v, bool hover);
int ActionButtonFace(const DrillView& v, bool hover);
// The mode button as the full repaint shows it: grey in selection mode.
int ModeButtonPaintFace(const DrillView& v);
// As a hover shows and restores it: blue whenever a file is open.
int ModeButtonFace(const DrillView& v, bool hover);
int ShuffleButtonFace(const DrillView& v, bool hover);
int PageButtonFace(const DrillView& v, int k, bool hover);
