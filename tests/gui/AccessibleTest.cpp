/*
 * Google Test cases reading the accessibility tree of the main window, the search window and the
 * about box: names, roles, checked, disabled and invisible states, and actions. Most run through
 * RunOnDeck over a nine-item deck, after the window's timers exist. The action tests check that a
 * reader's Press, ShowMenu or value setting changes the window as mouse use does, and that
 * commands needing a deck are disabled and refuse Press without one.
 */
#include "MainWindowFixture.h"

#include "controls/AboutDlg.h"
#include "search/SearchDlg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using namespace PlatformTesting;

// The first object of that name in the window's tree, or null.
const AccessibleNode* Named(const std::vector<AccessibleNode>& tree, const std::string& name)
{
    // Only the first node of a name counts; later ones of the same name are not seen.
    const auto it = std::find_if(tree.begin(), tree.end(), [&](const auto& n) { return n.strName == name; });
    return it == tree.end() ? nullptr : &*it;
}

bool Offers(const AccessibleNode& node, const std::string& action)
{
    return std::find(node.actions.begin(), node.actions.end(), action) != node.actions.end();
}

// Runs `body` in the main window over a deck of nine items, once its first
// page shows.
void RunOnDeck(const std::function<void(TestMainDlg&)>& body)
{
    // The folder outlives the whole run, so the deck stays readable while the window uses it.
    TempDir dir;
    TestMainDlg dlg;
    dlg.m_doc.m_strPath = WriteDeck(dir, "deck.tq7", 9);
    RunMainWindow(dlg, [&] {
        // Waits until a timer is set before running the body; a deck that never gets one fails
        // here.
        ASSERT_TRUE(WaitFor([&] { return !dlg.m_timers.empty(); }));
        body(dlg);
    });
}

struct NodeCase {
    const char* name;
    const char* role;
    bool bChecked;
};

// What a screen reader finds in the main window over an open deck, and a
// press on NEXT stepping the deck as a click does.
TEST(Accessible, MainWindowListsItsRegionsAndNextSteps)
{
    RunOnDeck([](TestMainDlg& dlg) {
        const std::vector<AccessibleNode> tree = AccessibleTree(dlg);
        ASSERT_FALSE(tree.empty());
        EXPECT_EQ(tree[0].strRole, "dialog");
        // Only the page check box is expected checked, and none of these may be disabled.
        const NodeCase cases[] = {
            {"NEXT", "button", false},          {"previous item", "button", false},
            {"LIST mode", "button", false},     {"shuffle", "check box", false},
            {"page of 3 items", "check box", true}, {"bookmark row 2", "check box", false},
            {"No. 2", "button", false},         {"range", "slider", false},
            {"position", "slider", false},      {"English", "static text", false},
            {"row 2, English, question", "text", false}, {"row 2, 日本語, answer", "text", false},
        };
        for (const NodeCase& c : cases) {
            SCOPED_TRACE(c.name);
            const AccessibleNode* pNode = Named(tree, c.name);
            ASSERT_NE(pNode, nullptr);
            EXPECT_EQ(pNode->strRole, c.role);
            EXPECT_EQ(pNode->bChecked, c.bChecked);
            EXPECT_FALSE(pNode->bDisabled);
        }
        EXPECT_TRUE(Offers(*Named(tree, "SEARCH"), "ShowMenu"));
        // The range slider's maximum is the deck's count, 9.
        EXPECT_EQ(Named(tree, "range")->nMax, 9);

        // With pages of three items, NEXT from the first page shows item 4 in the first row, read
        // as "a4" and as the button "No. 4".
        ASSERT_TRUE(DoAccessibleAction(dlg, "NEXT", "Press"));
        EXPECT_TRUE(WaitFor([&] { return dlg.EntryEdit(DrillEngine::kEditA1).GetWindowText() == "a4"; }));
        EXPECT_NE(Named(AccessibleTree(dlg), "No. 4"), nullptr);
    });
}

// A menu shown through a reader comes up over its region, wherever the
// mouse was left.
TEST(Accessible, AReadersMenuComesUpAtItsRegion)
{
    RunOnDeck([](TestMainDlg& dlg) {
        std::vector<CPoint> asked;
        // Records where each menu was asked for and returns 0, so no command runs.
        ScopedMenuHook menus([&](const CMenu&, int x, int y) -> unsigned {
            asked.push_back({x, y});
            return 0;
        });
        // The mouse is left at 5, 5 so the test can tell a menu placed by its region from one
        // placed at the pointer.
        SendMouse(dlg, Mouse::Move, {5, 5});
        ASSERT_TRUE(DoAccessibleAction(dlg, "SEARCH", "ShowMenu"));
        ASSERT_TRUE(WaitFor([&] { return !asked.empty(); }));
        CRect button = dlg.m_rcSearchButton;
        // The button rectangle is moved by the panel origin before its center is turned into
        // screen coordinates.
        button.OffsetRect(CTQ7Dlg::kPanelOrigin.x, CTQ7Dlg::kPanelOrigin.y);
        EXPECT_EQ(asked[0], dlg.ClientToScreen(button.CenterPoint()));
        EXPECT_EQ(dlg.GetCursorPos(), CPoint(5, 5));
    });
}

// A reader sets the position slider as a drag to that place would.
TEST(Accessible, ThePositionSliderTakesAValue)
{
    RunOnDeck([](TestMainDlg& dlg) {
        // Setting 7 brings item 7 into the first row; 99 ends up as 9, the range's maximum.
        ASSERT_TRUE(SetAccessibleValue(dlg, "position", 7));
        EXPECT_TRUE(WaitFor([&] { return dlg.EntryEdit(DrillEngine::kEditA1).GetWindowText() == "a7"; }));
        EXPECT_EQ(Named(AccessibleTree(dlg), "position")->nValue, 7);
        ASSERT_TRUE(SetAccessibleValue(dlg, "position", 99));  // kept within the range
        EXPECT_TRUE(WaitFor([&] { return Named(AccessibleTree(dlg), "position")->nValue == 9; }));
    });
}

TEST(Accessible, CommandsThatNeedADeckAreDisabledWithoutOne)
{
    // No path is set, so the window opens without a deck; OPEN must stay enabled.
    TestMainDlg dlg;
    RunMainWindow(dlg, [&] {
        const std::vector<AccessibleNode> tree = AccessibleTree(dlg);
        for (const char* name : {"NEXT", "shuffle", "SEARCH"}) {
            SCOPED_TRACE(name);
            ASSERT_NE(Named(tree, name), nullptr);
            EXPECT_TRUE(Named(tree, name)->bDisabled);
            EXPECT_FALSE(DoAccessibleAction(dlg, name, "Press"));
        }
        EXPECT_FALSE(Named(tree, "OPEN")->bDisabled);
    });
}

// A typed answer checked with Enter gives the row the mark "right".
TEST(Accessible, TheRowMarkReadsTheCheckedAnswer)
{
    RunOnDeck([](TestMainDlg& dlg) {
        // Changes the drill mode, after which row 1's mark reads "not answered" until an answer is
        // checked.
        dlg.CycleDrillMode();
        EXPECT_EQ(Named(AccessibleTree(dlg), "row 1: not answered")->strRole, "static text");
        CABEdit& answer = dlg.EntryEdit(DrillEngine::kEditB1);
        TypeText(answer, "b1");
        PressKey(answer, VK_RETURN, true);
        const std::vector<AccessibleNode> tree = AccessibleTree(dlg);
        ASSERT_NE(Named(tree, "row 1: right"), nullptr);
        EXPECT_FALSE(Named(tree, "row 1: right")->bInvisible);
    });
}

TEST(Accessible, SearchWindowNamesItsToggles)
{
    TempDir dir;
    TestMainDlg dlg;
    dlg.m_doc.m_strPath = WriteDeck(dir, "deck.tq7", 9);
    std::vector<AccessibleNode> tree;
    RunMainWindow(dlg, [&] {
        // Queued before Search opens its modal window, so it runs inside that window's loop and
        // finds it as the active modal; the tree is captured before the window is closed.
        RunLater(0, [&] {
            CDialog* pSearch = CDialog::ActiveModal();
            ASSERT_TRUE(DoAccessibleAction(*pSearch, "exact match", "Press"));
            ProcessEvents();
            tree = AccessibleTree(*pSearch);
            pSearch->EndDialog(IDCANCEL);
        });
        dlg.Search(true);
    });
    ASSERT_NE(Named(tree, "exact match"), nullptr);
    EXPECT_FALSE(Named(tree, "exact match")->bChecked);  // on when it opened, pressed off
    EXPECT_EQ(Named(tree, "bookmarked items only")->strRole, "check box");
    EXPECT_EQ(Named(tree, "switch the side searched")->actions,
              (std::vector<std::string>{"Press", "search support entries"}));
    // Exactly one SEARCH button must be found in the search window.
    EXPECT_EQ(std::count_if(tree.begin(), tree.end(),
                            [](const auto& n) { return n.strName == "SEARCH" && n.strRole == "button"; }),
              1);
    EXPECT_NE(Named(tree, "searching English"), nullptr);
    EXPECT_EQ(Named(tree, "search text")->strRole, "text");
}

TEST(Accessible, AboutBoxTextsAreReached)
{
    CAboutDlg about;
    std::vector<AccessibleNode> tree;
    // Runs inside DoModal's loop, reads the tree and then ends the dialog so DoModal returns.
    RunLater(0, [&] {
        tree = AccessibleTree(about);
        about.EndDialog(IDOK);
    });
    about.DoModal();
    ASSERT_FALSE(tree.empty());
    EXPECT_NE(Named(tree, "OK"), nullptr);
    EXPECT_TRUE(std::any_of(tree.begin(), tree.end(), [](const auto& n) {
        return n.strRole == "static text" && n.strName.find("TQ7") != std::string::npos;
    }));
}

}  // namespace
