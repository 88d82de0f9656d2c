#pragma once

#include "StoredItems.h"
#include "drill/DrillEngine.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

// A main window kept in memory: the controls' texts, read-only flags and
// focus, the running timers and the repaints, so tests drive the engine and
// look at what the window would show.
class FakeDrillWindow : public DrillEngine {
public:
    FakeDrillWindow()
    {
        m_doc.AllocateArrays();
        m_doc.Reset();
        m_doc.m_random.Seed(1);
    }

    // Items "a<n>" / "b<n>", with supports "sa<n>" / "sb<n>" when asked.
    void AddItems(int n, bool supports = false) { AppendStoredItems(m_doc, n, supports); }
    void AddItem(const std::string& mainA, const std::string& mainB, const std::string& supportA = "",
                 const std::string& supportB = "", int bookmark = 0)
    {
        AppendStoredItem(m_doc, mainA, mainB, supportA, supportB, bookmark);
    }
    // As a load does: the file is open with the whole deck as its range and
    // the bookmarked items as the bookmark range; then the window's state is
    // set up and the first page drawn.
    void Open()
    {
        m_doc.m_strPath = "/decks/test.tq7";
        m_doc.m_strTitle = "test.tq7";
        m_doc.m_main.nStart = 1;
        m_doc.m_main.nEnd = m_doc.m_nCount;
        m_doc.Reshuffle(m_doc.m_main);
        m_doc.m_bm.nEnd = 0;
        for (int slot = 0; slot < m_doc.m_nCount; ++slot)
            m_doc.m_bm.nEnd += m_doc.m_pBookmark[slot] != 0;
        m_doc.Reshuffle(m_doc.m_bm);
        m_focus = kPositionField;
        InitState(0);
        Refresh(m_doc.m_set.m_bSelectionMode, 0);
    }

    // The user types into a box: the change handler keeps the row's text.
    void Type(int id, const std::string& text)
    {
        m_controls[id] = text;
        PullTexts();
        NoteTyped(id);
    }

    std::string Shown(int id) const { return m_controls.count(id) ? m_controls.at(id) : ""; }
    bool IsReadOnly(int id) const { return m_readOnly.count(id) ? m_readOnly.at(id) : false; }
    std::vector<int> Items() const { return {m_aShown.begin(), m_aShown.begin() + m_nShown}; }
    bool TimerRunning(int id) const { return m_timers.count(id) != 0; }
    int TimerInterval(int id) const { return m_timers.count(id) ? m_timers.at(id) : 0; }

    // Public for tests to set and read.
    int m_focus = kFocusNone;
    int m_paints = 0;
    int m_lastPaintArg = -1;
    std::vector<int> m_caretAtEnd;  // boxes whose caret went behind the text
    bool m_positionFieldVisible = true;
    std::vector<SearchRequest> m_searchRequests;
    std::function<int(SearchRequest&)> m_searchAnswer;
    // The deck's life: the caption, the open dialog's answer, the editor's
    // runs (with what it does to the document), the messages.
    struct EditorRun {
        int newFile, bBusy, bEditorOpen;
        std::string caption, path;
    };
    std::string m_caption;
    std::optional<std::string> m_deckToOpen;
    int m_openDialogs = 0;
    int m_busyInDialog = 0;
    int m_hoverClears = 0;
    std::vector<EditorRun> m_editorRuns;
    std::function<void(int newFile)> m_editor;
    std::vector<std::string> m_refusals;
    std::vector<std::string> m_failedWrites;

protected:
    void PushTexts() override
    {
        for (int id : kAllEdits)
            PushText(id);
    }
    void PushText(int id) override { m_controls[id] = EditText(id); }
    void PullTexts() override
    {
        for (int id : kAllEdits)
            EditText(id) = m_controls[id];
    }
    void SetReadOnly(int id, int readOnly) override { m_readOnly[id] = readOnly != 0; }
    int FocusedControl() const override { return m_focus; }
    void FocusControl(int id) override { m_focus = id; }
    void PlaceCaretAtEnd(int id) override { m_caretAtEnd.push_back(id); }
    void PaintMain(int bRepaintOnly) override
    {
        ++m_paints;
        m_lastPaintArg = bRepaintOnly;
    }
    void SetTimer(int id, int ms) override { m_timers[id] = ms; }
    void KillTimer(int id) override { m_timers.erase(id); }
    void PlacePositionField(int visible, int) override { m_positionFieldVisible = visible != 0; }
    int RunSearchWindow(SearchRequest& request) override
    {
        m_searchRequests.push_back(request);
        return m_searchAnswer ? m_searchAnswer(request) : 0;
    }
    void SetCaption(const std::string& caption) override { m_caption = caption; }
    void ClearHover() override { ++m_hoverClears; }
    std::optional<std::string> ChooseDeckToOpen() override
    {
        ++m_openDialogs;
        m_busyInDialog = m_bBusy;
        return m_deckToOpen;
    }
    void RunEditor(int newFile) override
    {
        m_editorRuns.push_back({newFile, m_bBusy, m_bEditorOpen, m_caption, m_doc.m_strPath});
        if (m_editor)
            m_editor(newFile);
    }
    void ReportRefusedDeck(const std::string& message) override { m_refusals.push_back(message); }
    void ReportFailedWrite(const std::string& message) override { m_failedWrites.push_back(message); }

private:
    static constexpr int kAllEdits[7] = {kEditA1, kEditA2, kEditA3, kEditB1, kEditB2, kEditB3, kPositionField};
    std::map<int, std::string> m_controls;
    std::map<int, bool> m_readOnly;
    std::map<int, int> m_timers;
};
