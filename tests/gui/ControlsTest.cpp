#include "MainWindowFixture.h"

#include "controls/ABEdit.h"
#include "platform/DC.h"
#include "platform/Keys.h"

#include <gtest/gtest.h>

namespace {

using namespace PlatformTesting;

// A window with a plain edit and an entry box side by side, with the same
// font, size and text, so the entry box's own rule shows as the difference.
class WheelDialog : public CDialog {
public:
    WheelDialog() { SetClientSize(400, 200); }
    bool OnInitDialog() override
    {
        m_font.CreatePointFont(100, "MS Gothic");
        std::string text;
        for (int i = 1; i <= 40; ++i)
            text += "line " + std::to_string(i) + "\r\n";
        int x = 0;
        for (CEdit* pEdit : {static_cast<CEdit*>(&m_plain), static_cast<CEdit*>(&m_entry)}) {
            pEdit->Create(this, 1015 + x, ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN);
            pEdit->SetFont(m_font);
            pEdit->MoveWindow(10 + 190 * x, 10, 150, 13 * 4);
            pEdit->SetWindowText(text);
            ++x;
        }
        return true;
    }
    // Scrolls both to `line`, sends the same wheel message to both and
    // returns how far the entry box went beyond the plain edit; `plainMoved`
    // tells whether the control's own processing scrolled at all.
    int ExtraLines(int line, int delta, bool& plainMoved)
    {
        m_plain.LineScroll(line - m_plain.GetFirstVisibleLine());
        m_entry.LineScroll(line - m_entry.GetFirstVisibleLine());
        SendWheel(m_plain, delta, {5, 5});
        SendWheel(m_entry, delta, {5, 5});
        plainMoved = m_plain.GetFirstVisibleLine() != line;
        return m_entry.GetFirstVisibleLine() - m_plain.GetFirstVisibleLine();
    }

    CFont m_font;
    CEdit m_plain;
    CABEdit m_entry;
};

TEST(EntryEdit, WheelScrollsOneLinePerMessageBeforeTheDefault)
{
    struct Case {
        int delta;
        int extra;
    };
    const Case cases[] = {
        {0, +1},     // no delta: one line down
        {-120, +1},  // one notch down
        {120, -1},   // one notch up
        {240, -1},   // two notches in one message: still one line
        {-360, +1},
    };
    WheelDialog dlg;
    PlatformTesting::RunLater(0, [&] {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "delta " << c.delta);
            bool bPlainMoved = false;
            EXPECT_EQ(dlg.ExtraLines(20, c.delta, bPlainMoved), c.extra);
            EXPECT_EQ(bPlainMoved, c.delta != 0);  // the default processing ran too
        }
        dlg.EndDialog(IDOK);
    });
    dlg.DoModal();
}

TEST(EntryEdit, WheelOnTextThatFitsMovesNothing)
{
    WheelDialog dlg;
    PlatformTesting::RunLater(0, [&] {
        dlg.m_entry.SetWindowText("short");
        SendWheel(dlg.m_entry, -120, {5, 5});
        EXPECT_EQ(dlg.m_entry.GetFirstVisibleLine(), 0);
        SendWheel(dlg.m_entry, 120, {5, 5});
        EXPECT_EQ(dlg.m_entry.GetFirstVisibleLine(), 0);
        dlg.EndDialog(IDOK);
    });
    dlg.DoModal();
}

TEST(AboutBox, F1OpensItAndEnterOrEscapeClosesIt)
{
    TestMainDlg dlg;
    std::vector<std::string> captions;
    RunMainWindow(dlg, [&] {
        for (unsigned vk : {VK_RETURN, VK_ESCAPE}) {
            PlatformTesting::RunLater(0, [&captions, vk] {
                CDialog* pBox = CDialog::ActiveModal();
                captions.push_back(pBox->GetWindowText());
                EXPECT_EQ(pBox->GetClientRect().Width(), 411);
                PressKey(*pBox, vk);
            });
            PressKey(dlg, VK_F1);
            EXPECT_EQ(CDialog::ActiveModal(), &dlg);
        }
    });
    EXPECT_EQ(captions, (std::vector<std::string>{"About TQ7", "About TQ7"}));
}

TEST(AboutBox, SystemCommandsDifferingInTheLowBitsOpenItToo)
{
    TestMainDlg dlg;
    std::vector<std::string> opened;
    RunMainWindow(dlg, [&] {
        for (unsigned nID : {16u, 17u, 31u}) {
            PlatformTesting::RunLater(0, [&] {
                opened.push_back(CDialog::ActiveModal()->GetWindowText());
                CDialog::ActiveModal()->EndDialog(IDOK);
            });
            dlg.OnSysCommand(nID);
        }
        dlg.OnSysCommand(32);  // returns at once: no box to wait for
        EXPECT_EQ(CDialog::ActiveModal(), &dlg);
    });
    EXPECT_EQ(opened, (std::vector<std::string>{"About TQ7", "About TQ7", "About TQ7"}));
}

}  // namespace
