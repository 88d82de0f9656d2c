/*
 * Checks the hooks that answer in place of the user for menus, message boxes and file dialogs:
 * each Scoped hook replies from a fixed value or a function given the request, and records what it
 * was shown for the test to inspect. File-filter parsing, default extensions and the
 * single-instance lock are tested directly.
 */
#include "TestDialog.h"

#include "platform/FileDialog.h"
#include "platform/Menu.h"
#include "platform/MessageBox.h"
#include "platform/SingleInstance.h"

#include <gtest/gtest.h>

namespace {

TEST(Menu, TrackedMenuReturnsTheChosenIdAndShowsItsItems)
{
    CMenu sub;
    sub.CreatePopupMenu();
    sub.AppendMenu(MF_STRING, 166, "1 sec");
    sub.AppendMenu(MF_STRING | MF_CHECKED, 167, "2 sec");
    CMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING, 135, "Display answers");
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_POPUP, &sub, "auto play");
    // The hook sees the menu and the point; it picks 167 only at (5,6), and 0 stands for a
    // dismissed menu.
    ScopedMenuHook hook([](const CMenu&, int x, int y) { return x == 5 && y == 6 ? 167u : 0u; });
    EXPECT_EQ(menu.TrackPopupMenu(TPM_RIGHTBUTTON | TPM_RETURNCMD, 5, 6, nullptr), 167u);
    EXPECT_EQ(menu.TrackPopupMenu(TPM_RETURNCMD, 0, 0, nullptr), 0u);  // dismissed
    ASSERT_EQ(hook.Menus().size(), 2u);
    // Each tracked menu is recorded as lines: id and text, "-" for a separator, "> " for a submenu
    // whose items are indented two spaces, and a checked mark last.
    EXPECT_EQ(hook.Menus()[0], (std::vector<std::string>{"135 Display answers", "-", "> auto play", "  166 1 sec",
                                                         "  167 2 sec [checked]"}));
}

TEST(Menu, WithoutReturnCmdTheChoiceGoesToTheOwner)
{
    TestDialog dlg;
    dlg.RunWith([&] {
        CMenu menu;
        menu.CreatePopupMenu();
        menu.AppendMenu(MF_STRING, 172, "Close file");
        ScopedMenuHook hook(172u);
        // Without TPM_RETURNCMD the call returns 1 and the id goes to the owner as a command; the
        // later dismissal sends nothing, so m_commands holds only 172.
        EXPECT_EQ(menu.TrackPopupMenu(TPM_RIGHTBUTTON, 0, 0, &dlg), 1u);
        ScopedMenuHook dismiss(0u);
        EXPECT_EQ(menu.TrackPopupMenu(TPM_RIGHTBUTTON, 0, 0, &dlg), 0u);
    });
    EXPECT_EQ(dlg.m_commands, (std::vector<unsigned>{172}));
}

TEST(MessageBox, HookRecordsTheRequestAndAnswers)
{
    // Any MB_YESNOCANCEL bit gets IDNO; the first request's type has none, as its expected IDOK
    // shows.
    ScopedMessageBoxHook hook([](const ScopedMessageBoxHook::Request& r) { return r.nType & MB_YESNOCANCEL ? IDNO : IDOK; });
    EXPECT_EQ(MessageBox(nullptr, "This file is different format.        ", "TQ7", MB_ICONWARNING | MB_DEFBUTTON2), IDOK);
    EXPECT_EQ(MessageBox(nullptr, "Do you save changes to a.tq7?", "TQ7 [edit]", MB_YESNOCANCEL | MB_ICONEXCLAMATION),
              IDNO);
    ASSERT_EQ(hook.Requests().size(), 2u);
    EXPECT_EQ(hook.Requests()[0].strText, "This file is different format.        ");
    EXPECT_EQ(hook.Requests()[0].strCaption, "TQ7");
    EXPECT_EQ(hook.Requests()[0].nType, MB_ICONWARNING | MB_DEFBUTTON2);
}

TEST(MessageBox, InnermostHookAnswers)
{
    ScopedMessageBoxHook outer(IDYES);
    {
        ScopedMessageBoxHook inner(IDCANCEL);
        EXPECT_EQ(MessageBox(nullptr, "x", "TQ7", MB_YESNOCANCEL), IDCANCEL);
    }
    EXPECT_EQ(MessageBox(nullptr, "x", "TQ7", MB_YESNOCANCEL), IDYES);
    // The request the inner hook answered is not recorded by the outer one.
    EXPECT_EQ(outer.Requests().size(), 1u);
}

TEST(FileDialog, FilterParsesIntoNamePatternPairs)
{
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(CFileDialog::ParseFilter("tq7file(*.tq7)|*.tq7||"), (Pairs{{"tq7file(*.tq7)", "*.tq7"}}));
    // Entries alternate name and pattern, a pattern may hold several globs, and the closing ||
    // ends the list.
    EXPECT_EQ(CFileDialog::ParseFilter("a|*.a|b|*.b;*.c||"), (Pairs{{"a", "*.a"}, {"b", "*.b;*.c"}}));
    EXPECT_EQ(CFileDialog::ParseFilter(""), Pairs{});
}

TEST(FileDialog, SaveAddsTheDefaultExtensionOnlyWhenThereIsNone)
{
    // The extension is added only when the file name has none: the dot in "u.d" belongs to the
    // directory and does not count.
    const std::pair<std::string, std::string> cases[] = {
        {"/home/u/words", "/home/u/words.tq7"},
        {"/home/u/words.tq7", "/home/u/words.tq7"},
        {"/home/u/words.txt", "/home/u/words.txt"},
        {"/home/u.d/words", "/home/u.d/words.tq7"},
    };
    for (const auto& [path, expect] : cases)
        EXPECT_EQ(CFileDialog::WithDefaultExtension(path, "tq7"), expect) << path;
}

TEST(FileDialog, HookSeesTheDialogAndAnswers)
{
    ScopedFileDialogHook hook([](const CFileDialog& d) -> std::optional<std::string> {
        if (d.IsOpenDialog())
            return std::nullopt;
        return std::string("/tmp/new");
    });
    CFileDialog open(true, "", "", OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, "tq7file(*.tq7)|*.tq7||");
    EXPECT_EQ(open.DoModal(), IDCANCEL);
    CFileDialog save(false, "tq7", "", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, "tq7file(*.tq7)|*.tq7||");
    EXPECT_EQ(save.DoModal(), IDOK);
    // The hook's path had no extension, so the default one is added, and the title is the name
    // with it.
    EXPECT_EQ(save.GetPathName(), "/tmp/new.tq7");
    EXPECT_EQ(save.GetFileTitle(), "new.tq7");
    ASSERT_EQ(hook.Requests().size(), 2u);
    EXPECT_TRUE(hook.Requests()[0].bOpen);
    EXPECT_EQ(hook.Requests()[0].strFilter, "tq7file(*.tq7)|*.tq7||");
    EXPECT_EQ(hook.Requests()[1].strDefExt, "tq7");
    EXPECT_TRUE(hook.Requests()[1].nFlags & OFN_OVERWRITEPROMPT);
}

TEST(SingleInstance, OnlyOneHolderAtATime)
{
    SingleInstance first("TQ7-test");
    ASSERT_TRUE(first.IsFirst());
    {
        SingleInstance second("TQ7-test");
        EXPECT_FALSE(second.IsFirst());
    }
    // Only after the holder releases can a new instance become first.
    first.Release();
    SingleInstance third("TQ7-test");
    EXPECT_TRUE(third.IsFirst());
}

TEST(SingleInstance, LockLivesInTheRuntimeDirectory)
{
    const char* pRuntime = std::getenv("XDG_RUNTIME_DIR");
    ASSERT_NE(pRuntime, nullptr);
    EXPECT_EQ(SingleInstance::LockPath("TQ7"), std::string(pRuntime) + "/TQ7.lock");
}

}  // namespace
