/*
 * Drives a test dialog's edit controls as a user would, through key presses, typing, pasting and
 * input-method commits inside RunWith, then checks text, selection, focus, line counts and
 * scrolling. The tests fix rules: CRLF round-trips, change notices come only from user input,
 * limits bind the user and not the program.
 */
#include "TestDialog.h"

#include "platform/DC.h"

#include <gtest/gtest.h>

namespace {

using namespace PlatformTesting;

TEST(Edit, TextCrossesWithCrLfLineBreaks)
{
    TestDialog dlg;
    dlg.RunWith([&] {
        dlg.m_edit.SetWindowText("one\r\ntwo");
        EXPECT_EQ(dlg.m_edit.GetWindowText(), "one\r\ntwo");
        dlg.m_edit.SetSel(-1, -1);
        dlg.m_edit.SetFocus();
        // Selection positions count the line break once here: the result ends in the new line, so
        // 7 is the end of the text.
        dlg.m_edit.SetSel(7, 7);
        PressKey(dlg.m_edit, VK_RETURN);
        TypeText(dlg.m_edit, "3");
        EXPECT_EQ(dlg.m_edit.GetWindowText(), "one\r\ntwo\r\n3");
    });
}

TEST(Edit, BytesThatAreNotUtf8SurviveUntilTheUserEdits)
{
    TestDialog dlg;
    dlg.RunWith([&] {
        const std::string sjis = "\x82\xa0\x82\xa2 abc";  // written under another code page
        dlg.m_edit.SetWindowText(sjis);
        EXPECT_EQ(dlg.m_edit.GetWindowText(), sjis);
        dlg.m_edit.SetFocus();
        dlg.m_edit.SetSel(-1, 0);
        dlg.m_edit.SetSel(0, 0);
        TypeText(dlg.m_edit, "x");
        // Once the user edits, the stored bytes are not kept verbatim; only the typed x at the
        // front is certain.
        EXPECT_NE(dlg.m_edit.GetWindowText(), "x" + sjis);  // now it is the user's text
        EXPECT_EQ(dlg.m_edit.GetWindowText().substr(0, 1), "x");
    });
}

TEST(Edit, ChangeNotificationComesForTheUserOnly)
{
    TestDialog dlg;
    dlg.RunWith([&] {
        dlg.m_edit.SetWindowText("set by the program");
        dlg.m_edit.ModifyStyle(0, ES_CENTER);
        dlg.m_edit.SetReadOnly(true);
        dlg.m_edit.SetReadOnly(false);
        dlg.m_number.SetWindowText("12");
        // Program-side text, style and read-only changes, on either control, raise no
        // notification.
        EXPECT_TRUE(dlg.m_changes.empty());
        TypeText(dlg.m_edit, "a");
        PasteText(dlg.m_edit, "b");
        CommitInputMethod(dlg.m_edit, "語");
        TypeText(dlg.m_number, "3");
        // Each user input adds the id of the control it went to: three for m_edit and one for
        // m_number, whose ids the focus test shows as 1015 and 1014.
        EXPECT_EQ(dlg.m_changes, (std::vector<int>{1015, 1015, 1015, 1014}));
    });
}

TEST(Edit, SetFocusIsNotified)
{
    TestDialog dlg;
    dlg.RunWith([&] {
        dlg.m_focuses.clear();
        dlg.m_number.SetFocus();
        dlg.m_edit.SetFocus();
        EXPECT_EQ(dlg.m_focuses, (std::vector<int>{1014, 1015}));
        EXPECT_EQ(dlg.GetFocus(), &dlg.m_edit);
    });
}

enum class How { Typing, Paste, InputMethod };

// One limit case: which control, whether the limit of 5 counts bytes, the text present, the input,
// how it arrives and the result.
struct LimitCase {
    const char* name;
    bool bOneLine;
    bool bBytes;
    std::string before;
    std::string input;
    How how;
    std::string expect;
};

TEST(Edit, TextLimitHoldsForTypingPasteAndInputMethod)
{
    // With 5 characters, "abc" leaves room for two, so the CRLF fills it and d is dropped; counted
    // as bytes these characters take three each, so "ab" leaves room for one.
    const LimitCase cases[] = {
        {"typing at the limit", false, false, "abcde", "f", How::Typing, "abcde"},
        {"typing below the limit", false, false, "abcd", "e", How::Typing, "abcde"},
        {"paste is cut to the room left", false, false, "ab", "cdefgh", How::Paste, "abcde"},
        {"input method commit is cut", false, false, "abc", "日本語", How::InputMethod, "abc日本"},
        {"a line break counts two", false, false, "abc", "\r\nd", How::Paste, "abc\r\n"},
        {"a character is never split", false, false, "abcd", "😀", How::Paste, "abcd😀"},
        {"one line: typing", true, false, "abcde", "f", How::Typing, "abcde"},
        {"one line: paste", true, false, "ab", "cdefgh", How::Paste, "abcde"},
        {"one line: input method", true, false, "a", "日本語です", How::InputMethod, "a日本語で"},
        {"bytes: three-byte characters", false, true, "ab", "日本", How::Paste, "ab日"},
        {"bytes: one line", true, true, "", "日本語", How::InputMethod, "日"},
        {"bytes: typing", true, true, "abc", "語", How::Typing, "abc"},
    };
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestDialog dlg;
        CEdit& edit = c.bOneLine ? dlg.m_heading : dlg.m_edit;
        dlg.RunWith([&] {
            if (c.bBytes)
                edit.LimitTextBytes(5);
            else
                edit.LimitText(5);
            edit.SetWindowText(c.before);
            edit.SetFocus();
            // before is ASCII in every case, so its byte size is also its character count and the
            // caret starts at its end.
            edit.SetSel(static_cast<int>(c.before.size()), -1);
            if (c.how == How::Typing)
                TypeText(edit, c.input);
            else if (c.how == How::Paste)
                PasteText(edit, c.input);
            else
                CommitInputMethod(edit, c.input);
            EXPECT_EQ(edit.GetWindowText(), c.expect);
        });
    }
}

TEST(Edit, TextLimitLeavesTheProgramsOwnTextAlone)
{
    TestDialog dlg;
    dlg.RunWith([&] {
        for (CEdit* pEdit : {&dlg.m_edit, &dlg.m_heading}) {
            pEdit->LimitText(3);
            // The limit was just set to 3, yet the program's longer text stays whole in both
            // controls.
            pEdit->SetWindowText("longer than three");
            EXPECT_EQ(pEdit->GetWindowText(), "longer than three");
        }
    });
}

TEST(Edit, NumberFieldTakesDigitsOnly)
{
    TestDialog dlg;
    dlg.RunWith([&] {
        dlg.m_number.SetFocus();
        TypeText(dlg.m_number, "4");
        // The letter is dropped, so the digits before and after join as 42.
        TypeText(dlg.m_number, "x");
        TypeText(dlg.m_number, "2");
        EXPECT_EQ(dlg.m_number.GetWindowText(), "42");
    });
}

TEST(Edit, LineCountCountsWrappedLines)
{
    TestDialog dlg;
    dlg.RunWith([&] {
        CFont font;
        font.CreatePointFont(100, "MS Gothic");
        dlg.m_edit.SetFont(font);
        // With the 13-pixel font that gives six characters a line, so nine wrap into two lines;
        // empty text still counts one line.
        dlg.m_edit.MoveWindow(10, 10, 13 * 6, 13 * 8);  // six full-width characters a line
        dlg.m_edit.SetWindowText("");
        EXPECT_EQ(dlg.m_edit.GetLineCount(), 1);
        dlg.m_edit.SetWindowText("a\r\nb\r\nc");
        EXPECT_EQ(dlg.m_edit.GetLineCount(), 3);
        dlg.m_edit.SetWindowText("日本語日本語日本語");
        EXPECT_EQ(dlg.m_edit.GetLineCount(), 2);
    });
}

TEST(Edit, LineScrollStopsAtTheFirstAndLastLine)
{
    TestDialog dlg;
    dlg.RunWith([&] {
        CFont font;
        font.CreatePointFont(100, "MS Gothic");
        dlg.m_edit.SetFont(font);
        dlg.m_edit.MoveWindow(10, 10, 100, 13 * 2);  // two lines show
        dlg.m_edit.SetWindowText("1\r\n2\r\n3\r\n4\r\n5");
        EXPECT_EQ(dlg.m_edit.GetFirstVisibleLine(), 0);
        dlg.m_edit.LineScroll(-1);
        EXPECT_EQ(dlg.m_edit.GetFirstVisibleLine(), 0);
        dlg.m_edit.LineScroll(2);
        EXPECT_EQ(dlg.m_edit.GetFirstVisibleLine(), 2);
        // Five lines with two showing put the last possible first line at 3, so a scroll of 10
        // stops there and -1 at the top stays at 0; new text that fits brings it back to 0.
        dlg.m_edit.LineScroll(10);
        EXPECT_EQ(dlg.m_edit.GetFirstVisibleLine(), 3);
        dlg.m_edit.SetWindowText("fits");
        dlg.m_edit.LineScroll(1);
        EXPECT_EQ(dlg.m_edit.GetFirstVisibleLine(), 0);
    });
}

TEST(Edit, ZeroSizedControlKeepsTheFocus)
{
    TestDialog dlg;
    dlg.RunWith([&] {
        dlg.m_number.MoveWindow(0, 0, 0, 0);
        dlg.m_number.SetFocus();
        EXPECT_EQ(dlg.GetFocus(), &dlg.m_number);
        // MoveWindow takes width and height, so right and bottom are the origin plus them:
        // 207+47=254 and 194+12=206.
        EXPECT_EQ(dlg.m_number.GetWindowRect(), (CRect{0, 0, 0, 0}));
        dlg.m_number.MoveWindow(207, 194, 47, 12);
        EXPECT_EQ(dlg.m_number.GetWindowRect(), (CRect{207, 194, 254, 206}));
    });
}

TEST(Edit, SelectionAndCaret)
{
    TestDialog dlg;
    dlg.RunWith([&] {
        dlg.m_number.SetWindowText("123");
        dlg.m_number.SetSel(0, -1);
        int nStart = -1, nEnd = -1;
        dlg.m_number.GetSel(nStart, nEnd);
        EXPECT_EQ(nStart, 0);
        EXPECT_EQ(nEnd, 3);
        dlg.m_edit.SetWindowText("abc");
        dlg.m_edit.SetSel(1, 2);
        dlg.m_edit.GetSel(nStart, nEnd);
        EXPECT_EQ(nStart, 1);
        EXPECT_EQ(nEnd, 2);
        dlg.m_edit.HideCaret();
        EXPECT_FALSE(dlg.m_edit.IsCaretShown());
    });
}

}  // namespace
