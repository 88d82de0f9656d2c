#include "FakeEditWindow.h"

#include <algorithm>

namespace {

struct Editor : FakeEditWindow {
    explicit Editor(int n)
    {
        AddItems(n);
        StartEditing();
    }
};

} // namespace

TEST(EditorListPosition, SetCurrentClampsAndScrollsTheLeastOrCentres)
{
    struct Case {
        int count, top, n;
        bool centre;
        int expectCurrent, expectTop;
    };
    const Case cases[] = {
        {10, 1, 0, false, 1, 1},       {10, 1, 15, false, 11, 1},   // clamped to 1 .. count + 1
        {12, 1, 13, false, 13, 1},     {13, 1, 14, false, 14, 2},   // the new-item position shows the last rows
        {100, 50, 40, false, 40, 40},  {100, 50, 70, false, 70, 59}, {100, 50, 55, false, 55, 50},
        {100, 95, 55, false, 55, 89},  // a top beyond the last page comes back first
        {100, 50, 55, true, 55, 50},   // already visible: no move
        {100, 50, 30, true, 30, 25},   {100, 50, 3, true, 3, 1},     {100, 1, 97, true, 97, 89},
        {8, 1, 5, true, 5, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " items, top " << c.top << ", to " << c.n);
        Editor e(c.count);
        e.m_nTop = c.top;
        e.SetCurrent(c.n, c.centre);
        EXPECT_EQ(e.m_nCurrent, c.expectCurrent);
        EXPECT_EQ(e.m_nTop, c.expectTop);
    }
}

TEST(EditorListPosition, TheThumbFollowsTheTopOfTheList)
{
    struct Case {
        int count, top, thumbTop;
    };
    const Case cases[] = {
        {0, 1, 76},   {12, 1, 76},   {13, 1, 76},   {13, 2, 250},  // 12 fill the list; 13 scroll by one
        {100, 1, 76}, {100, 2, 78},  {100, 89, 250}, {100, 45, 163},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " items, top " << c.top);
        Editor e(c.count);
        e.m_nTop = c.top;
        e.UpdateScrollThumb(EditorEngine::kThumbMove, 0, 0);
        EXPECT_EQ(e.m_rcScrollThumb.top, c.thumbTop);
        EXPECT_EQ(e.m_rcScrollThumb.bottom, std::min(c.thumbTop + 15, 264));
    }
}

TEST(EditorListPosition, PressesInTheTrackPageOrGrabTheThumb)
{
    struct Case {
        int top, y, expectTop, expectDragging;
    };
    const Case cases[] = {
        {1, 200, 13, 0}, {80, 260, 89, 0},  // below the thumb: a page down, at most to the last page
        {30, 80, 18, 0}, {10, 80, 1, 0},    // above it: a page up, at least to the first
        {1, 80, 1, 1},                      // on it: a drag begins
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "top " << c.top << " y " << c.y);
        Editor e(100);
        e.m_nTop = c.top;
        e.UpdateScrollThumb(EditorEngine::kThumbMove, 0, 0);
        e.UpdateScrollThumb(EditorEngine::kThumbPress, 740, c.y);
        EXPECT_EQ(e.m_nTop, c.expectTop);
        EXPECT_EQ(e.m_bDragging, c.expectDragging);
    }
}

TEST(EditorListPosition, DraggingTheThumbScrollsInProportion)
{
    Editor e(1000);
    e.m_nTop = 1;
    e.UpdateScrollThumb(EditorEngine::kThumbMove, 0, 0);
    e.UpdateScrollThumb(EditorEngine::kThumbPress, 740, 80);  // grabbed 4 pixels below its top
    e.UpdateScrollThumb(EditorEngine::kThumbMove, 740, 80 + 87);
    EXPECT_EQ(e.m_nTop, 495);  // half the track: half of the 989 tops
    EXPECT_EQ(e.m_rcScrollThumb.top, 76 + 87);
    e.UpdateScrollThumb(EditorEngine::kThumbMove, 740, 400);
    EXPECT_EQ(e.m_nTop, 989);
    EXPECT_EQ(e.m_rcScrollThumb.top, 250);
    e.UpdateScrollThumb(EditorEngine::kThumbRelease, 740, 400);
    EXPECT_EQ(e.m_bDragging, 0);
    EXPECT_EQ(e.m_rcScrollThumb.top, 250);
}
