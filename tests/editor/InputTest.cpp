#include "FakeEditWindow.h"

namespace {

constexpr int A = EditorEngine::kEntryEditA;
constexpr int B = EditorEngine::kEntryEditB;
constexpr int kNumber = EditorEngine::kNumberField;

struct Editor : FakeEditWindow {
    explicit Editor(int n)
    {
        AddItems(n);
        StartEditing();
    }
};

// n lines "line1" ... joined by CR LF, as an edit control holds them.
std::string Lines(int n)
{
    std::string text;
    for (int i = 1; i <= n; ++i)
        text += (i > 1 ? "\r\n" : "") + ("line" + std::to_string(i));
    return text;
}

} // namespace

TEST(EditorInput, AutomaticSupportEntryOnBothSidesTakesFourEnters)
{
    Editor e(1);
    e.ToggleAutoSupport(1);
    e.ToggleAutoSupport(2);
    e.TypeEnter(A, "main A");
    EXPECT_EQ(e.m_bSupportStep, 1);
    EXPECT_EQ(e.Shown(A), "");
    e.TypeEnter(A, "support A");
    EXPECT_EQ(e.m_focus, B);
    EXPECT_EQ(e.Shown(A), "main A");
    e.TypeEnter(B, "main B");
    EXPECT_EQ(e.m_bSupportStep, 1);
    EXPECT_EQ(e.Doc().m_nEditCount, 1);
    e.TypeEnter(B, "support B");
    EXPECT_EQ(e.Doc().m_nEditCount, 2);
    EXPECT_EQ(e.ItemText(2), "main A/main B/support A/support B/0");
    EXPECT_EQ(e.m_nCurrent, 3);
    EXPECT_EQ(e.m_focus, A);
}

TEST(EditorInput, PlainEnterMovesFromAToBAndCommitsFromB)
{
    Editor e(0);
    e.TypeEnter(A, "dog");
    EXPECT_EQ(e.m_focus, B);
    e.TypeEnter(B, "犬");
    EXPECT_EQ(e.ItemText(1), "dog/犬///0");
}

TEST(EditorInput, LeavingTheSupportStepKeepsTheTypedSupportEntry)
{
    Editor e(1);
    e.ToggleAutoSupport(1);
    e.TypeEnter(A, "main A");
    e.Type(A, "half a support");
    e.Click(B);
    EXPECT_EQ(e.Shown(A), "main A");
    EXPECT_EQ(e.m_strCurSupportA, "half a support");
    EXPECT_EQ(e.m_bSupportStep, 0);
    e.TypeEnter(B, "main B");
    EXPECT_EQ(e.ItemText(2), "main A/main B/half a support//0");
}

// Switching to support entries in the middle of the support step keeps
// both entries of the side where they belong.
TEST(EditorInput, SwitchingEntryKindInTheSupportStepKeepsTheMainEntry)
{
    Editor e(0);
    e.ToggleAutoSupport(1);
    e.TypeEnter(A, "main A");
    e.Type(A, "support A");
    e.SwitchEntryKind();
    EXPECT_EQ(e.Shown(A), "support A");
    e.SwitchEntryKind();
    EXPECT_EQ(e.Shown(A), "main A");
    e.Click(B);
    e.TypeEnter(B, "main B");
    EXPECT_EQ(e.ItemText(1), "main A/main B/support A//0");
}

TEST(EditorInput, EnterKeysByEdit)
{
    Editor e(3);
    e.Type(A, "typed");
    EXPECT_FALSE(e.EnterKey(false, true));  // a line break, for the edit
    EXPECT_TRUE(e.EnterKey(true, false));   // the typed item is dropped
    EXPECT_EQ(e.Shown(A), "");
    EXPECT_EQ(e.Doc().m_nEditCount, 3);

    e.Click(kNumber);
    e.Type(kNumber, "2");
    EXPECT_TRUE(e.EnterKey(false, true));  // Shift: to the entry, nothing loaded
    EXPECT_EQ(e.m_focus, A);
    EXPECT_EQ(e.m_bInsertMode, 1);
    e.Click(kNumber);
    e.Enter();
    EXPECT_EQ(e.m_bInsertMode, 0);
    EXPECT_EQ(e.Shown(A), "a2");
}

TEST(EditorInput, TheNumberFieldTakesItemNumbersOnly)
{
    struct Case {
        const char* typed;
        const char* shown;
        int current;
    };
    const Case cases[] = {
        {"007", "7", 7}, {"11", "11", 11},  // the new-item position is a number too
        {"12", "4", 4},  {"0", "4", 4},    {"4x", "4", 4}, {"99999999999999", "4", 4},
        {"", "", 4},     // an empty field stays empty
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Editor e(10);
        e.Modify(4);
        e.Type(kNumber, c.typed);
        EXPECT_EQ(e.Shown(kNumber), c.shown);
        EXPECT_EQ(e.m_nCurrent, c.current);
        const bool moved = c.current != 4;
        EXPECT_EQ(e.m_bInsertMode, moved ? 1 : 0);
        EXPECT_EQ(e.Shown(A), moved ? "" : "a4");
    }
}

TEST(EditorInput, HeadingsAreEditedInPlaceAndKept)
{
    Editor e(1);
    e.EditHeading(1);
    EXPECT_EQ(e.m_focus, EditorEngine::kHeadingEditA);
    EXPECT_TRUE(e.m_selectAll);
    EXPECT_EQ(e.m_nHeadingEdit, 1);
    e.Type(EditorEngine::kHeadingEditA, "English");
    e.Enter();
    EXPECT_EQ(e.Doc().m_strEditHeadingA, "English");
    EXPECT_EQ(e.m_nHeadingEdit, 0);
    EXPECT_EQ(e.m_focus, A);

    e.EditHeading(2);
    e.Type(EditorEngine::kHeadingEditB, "日本語");
    e.Click(A);  // leaving for an entry edit keeps the heading too
    EXPECT_EQ(e.Doc().m_strEditHeadingB, "日本語");
    EXPECT_EQ(e.m_nHeadingEdit, 0);
    EXPECT_EQ(e.Doc().m_strHeadingB, "");  // the main window's, until the editor hands back
}

TEST(EditorInput, TypingKeepsAnEntryWithinOneHundredLines)
{
    Editor e(0);
    e.Type(A, Lines(150));
    EXPECT_EQ(e.Shown(A), Lines(100));
    EXPECT_EQ(e.m_bEntryChanged, 1);
    e.Type(A, Lines(100) + "\r\n");
    EXPECT_EQ(e.Shown(A), Lines(100));
}

// An item that arrived longer than the limit is shown whole and stays whole
// unless the user commits it; typing into it cannot make it longer.
TEST(EditorInput, ALongerStoredEntryIsNeverCutByOpeningIt)
{
    Editor e(0);
    e.AddItem(Lines(150), "b");
    e.StartEditing();
    e.Modify(1);
    EXPECT_EQ(e.Shown(A), Lines(150));
    e.Type(A, "x" + Lines(150));
    EXPECT_EQ(e.Shown(A), "x" + Lines(150));
    e.Type(A, "x" + Lines(151));
    EXPECT_EQ(e.Shown(A), "x" + Lines(150));
    e.Modify(1);
    EXPECT_EQ(e.ItemText(1), Lines(150) + "/b///0");
    e.CommitEntry();
    EXPECT_EQ(e.ItemText(1), Lines(150) + "/b///0");
}
