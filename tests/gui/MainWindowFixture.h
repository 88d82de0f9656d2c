#pragma once

#include "DeckBuilder.h"
#include "TempDir.h"
#include "mainwnd/TQ7Dlg.h"
#include "platform/PlatformTesting.h"

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

// The main window with its timers and editor runs recorded.
class TestMainDlg : public CTQ7Dlg {
public:
    void OnTimer(int nIDEvent) override
    {
        m_timers.push_back(nIDEvent);
        CTQ7Dlg::OnTimer(nIDEvent);
    }
    void RunEditor(int newFile) override
    {
        m_editorRuns.push_back({newFile, m_bBusy, m_bEditorOpen, GetWindowText(), m_doc.m_strPath});
        if (m_bRunEditor)
            CTQ7Dlg::RunEditor(newFile);
    }

    struct EditorRun {
        int newFile, bBusy, bEditorOpen;
        std::string caption, path;
    };
    std::vector<int> m_timers;
    std::vector<EditorRun> m_editorRuns;
    // The real editor runs only for tests that answer it; the others only
    // see that it was asked for.
    bool m_bRunEditor = false;
};

// Runs the main window modally, with `body` inside its loop; the window
// exits afterwards unless the body ended it.
inline void RunMainWindow(TestMainDlg& dlg, const std::function<void()>& body)
{
    PlatformTesting::RunLater(0, [&dlg, body] {
        body();
        if (dlg.IsModalRunning())
            dlg.Exit();
    });
    dlg.DoModal();
}

// Processes events until `done` holds, for at most two seconds.
inline bool WaitFor(const std::function<bool()>& done)
{
    for (int i = 0; i < 200 && !done(); ++i)
        PlatformTesting::ProcessEvents(10);
    return done();
}

inline std::string WriteDeck(const TempDir& dir, const std::string& name, int nItems)
{
    return DeckBuilder().Headings("English", "日本語").Items(nItems).WriteTo(dir.Path(name));
}

// The stored main position of a deck file.
inline int StoredMainPosition(const std::string& path)
{
    return DeckBuilder::GetInt(ReadFileBytes(path), 208 + 4 * 2);
}

// A picture of the window in the folder TQ7_SHOTS names, to look at.
inline void Shot(CDialog& dlg, const char* name)
{
    if (const char* dir = std::getenv("TQ7_SHOTS"))
        PlatformTesting::SaveWindowImage(dlg, std::string(dir) + "/" + name + ".png");
}
