/*
 * Checks the context menus built by RowMenu and SideMenu. Outline flattens each returned row list
 * into "id text" strings, which are compared with the expected rows in order.
 */
#include "editor/EditMenus.h"

#include <gtest/gtest.h>

namespace {

// Joining each row's command id with its text lets a whole menu compare as one vector, and a
// mismatch prints every row.
std::vector<std::string> Outline(const MenuRows& rows)
{
    std::vector<std::string> lines;
    for (const auto& [id, text] : rows)
        lines.push_back(std::to_string(id) + " " + text);
    return lines;
}

TEST(EditMenus, RowMenuFollowsBookmarkEntryKindModeAndColumn)
{
    // These four clipboard rows sit between the bookmark row and the entry-kind row in every case,
    // in this order.
    const std::vector<std::string> common = {"132 cut", "131 copy", "145 paste", "133 delete"};
    const struct {
        int bBookmarked, bSupport, bSingle, nColumn;
        const char* first;
        const char* kind;
        const char* last;  // nullptr: no entry-mode row
    } cases[] = {
        {0, 0, 0, 1, "118 Check a bookmark", "115 support entry", "106 single entry"},
        {1, 1, 0, 2, "118 Uncheck a bookmark", "115 main entry", "107 single entry"},
        {0, 0, 0, 0, "118 Check a bookmark", "115 support entry", nullptr},
        {0, 0, 1, 1, "118 Check a bookmark", "115 support entry", "146 pare entry"},
        {0, 1, 1, 0, "118 Check a bookmark", "115 main entry", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bSingle << " column " << c.nColumn);
        std::vector<std::string> expect = {c.first};
        expect.insert(expect.end(), common.begin(), common.end());
        expect.push_back(c.kind);
        if (c.last)
            expect.push_back(c.last);
        EXPECT_EQ(Outline(RowMenu(c.bBookmarked, c.bSupport, c.bSingle, c.nColumn)), expect);
    }
}

TEST(EditMenus, SideMenusOfferAutomaticSupportAndTheEntryMode)
{
    // Side 1 uses id 154 and side 2 uses 155. With both other flags set, the rows offer switching
    // automatic support off and returning to pare entry.
    EXPECT_EQ(Outline(SideMenu(1, 0, 0)),
              (std::vector<std::string>{"154 Enter a support automatically", "106 single entry"}));
    EXPECT_EQ(Outline(SideMenu(1, 1, 1)),
              (std::vector<std::string>{"154 Do not enter a support automatically", "146 pare entry"}));
    EXPECT_EQ(Outline(SideMenu(2, 0, 0)),
              (std::vector<std::string>{"155 Enter a support automatically", "107 single entry"}));
    EXPECT_EQ(Outline(SideMenu(2, 1, 1)),
              (std::vector<std::string>{"155 Do not enter a support automatically", "146 pare entry"}));
}

}  // namespace
