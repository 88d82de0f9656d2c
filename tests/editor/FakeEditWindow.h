#pragma once

#include "StoredItems.h"
#include "document/DeckFile.h"
#include "editor/EditorEngine.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

// The document the main window owns, built before the editor that points
// at it.
struct FakeMainDocument {
    FakeMainDocument()
    {
        m_doc.AllocateArrays();
        m_doc.Reset();
        m_doc.ResetEditCopy();
        m_doc.m_random.Seed(1);
    }
    DrillDocument m_doc;
};

// An editor window kept in memory: the controls' texts and focus, the
// messages, questions and file dialogs with scripted answers, the caption and
// the repaints, so tests drive the engine and look at what the user would see.
class FakeEditWindow : private FakeMainDocument, public EditorEngine {
public:
    explicit FakeEditWindow(int newFile = 0) : EditorEngine(&m_doc, newFile) {}

    DrillDocument& Doc() { return m_doc; }

    // Stored items "a<n>" / "b<n>", with supports "sa<n>" / "sb<n>" when
    // asked, as a loaded deck with the whole deck as its range.
    void AddItems(int n, bool supports = false)
    {
        AppendStoredItems(m_doc, n, supports);
        OpenAsLoaded();
    }
    void AddItem(const std::string& mainA, const std::string& mainB, const std::string& supportA = "",
                 const std::string& supportB = "", int bookmark = 0)
    {
        AppendStoredItem(m_doc, mainA, mainB, supportA, supportB, bookmark);
        OpenAsLoaded();
    }
    void OpenAsLoaded()
    {
        m_doc.m_main.nEnd = m_doc.m_nCount;
        m_doc.m_strPath = "/decks/test.tq7";
        m_doc.m_strTitle = "test.tq7";
    }
    // As the main window loads a deck before it hands it to the editor.
    void LoadDeck(const std::string& path)
    {
        DeckStatus status;
        DeckImagePtr image = ReadDeck(path, status);
        ASSERT_TRUE(image) << status.message;
        m_doc.m_strPath = path;
        m_doc.m_strTitle = FileTitle(path);
        InstallDeck(m_doc, std::move(image));
    }

    // The user types into an edit, or clicks into it.
    void Type(int id, const std::string& text)
    {
        m_controls[id] = text;
        if (id == kNumberField)
            NumberTyped();
        else if (id == kEntryEditA || id == kEntryEditB)
            EntryTyped(id);
    }
    void Click(int id)
    {
        m_focus = id;
        OnEditFocus(id);
    }
    void Enter() { EnterKey(false, false); }
    // Types an entry and presses Enter.
    void TypeEnter(int id, const std::string& text)
    {
        Type(id, text);
        Enter();
    }
    // Goes to item n as typing its number does, and loads it.
    void Modify(int n)
    {
        Click(kNumberField);
        Type(kNumberField, std::to_string(n));
        Enter();
    }
    // A new item typed into both entry edits and committed.
    void Insert(const std::string& a, const std::string& b)
    {
        Click(kEntryEditA);
        Type(kEntryEditA, a);
        Click(kEntryEditB);
        Type(kEntryEditB, b);
        CommitEntry();
    }

    std::string Shown(int id) const { return m_controls.count(id) ? m_controls.at(id) : ""; }
    // The working list's main entries, "a1|a2|x|a3".
    std::string List() const
    {
        std::string out;
        for (int p = 1; p <= m_doc.m_nEditCount; ++p)
            out.append(p > 1 ? "|" : "").append(m_doc.GetItem(p).mainA.View());
        return out;
    }
    // One item whole: "mainA/mainB/supportA/supportB/bookmark".
    std::string ItemText(int p) const
    {
        const ItemView v = m_doc.GetItem(p);
        return v.mainA.Str() + "/" + v.mainB.Str() + "/" + v.supportA.Str() + "/" + v.supportB.Str() + "/" +
               std::to_string(v.bookmark);
    }
    std::string LastMessage() const { return m_messages.empty() ? "" : m_messages.back(); }

    // Public for tests to set and read.
    int m_focus = 0;
    bool m_selectAll = false;
    int m_paints = 0;
    int m_ownerPaints = 0;
    std::string m_caption;
    std::vector<std::string> m_messages;
    std::vector<std::string> m_questions;
    std::deque<int> m_answers;  // Cancel when none is left
    std::vector<std::string> m_dialogs;  // "open", or "save:" and the proposed name
    std::deque<std::optional<std::string>> m_paths;  // Cancel when none is left
    std::vector<SearchRequest> m_searchRequests;
    std::function<int(SearchRequest&)> m_searchAnswer;
    SinkFilter m_saveFilter;
    std::vector<int> m_modalDuringHooks;

protected:
    void PushTexts() override
    {
        for (int id : kEdits)
            m_controls[id] = EditText(id);
    }
    void PullTexts() override
    {
        for (int id : kEdits)
            EditText(id) = m_controls[id];
    }
    // Focus notifications come only when the focus moves.
    void FocusControl(int id, bool selectAll) override
    {
        m_selectAll = selectAll;
        if (m_focus == id)
            return;
        m_focus = id;
        OnEditFocus(id);
    }
    void ShowMessage(const std::string& text) override
    {
        m_modalDuringHooks.push_back(m_bModal);
        m_messages.push_back(text);
    }
    int AskQuestion(const std::string& text) override
    {
        m_modalDuringHooks.push_back(m_bModal);
        m_questions.push_back(text);
        return Next(m_answers, kIdCancel);
    }
    std::optional<std::string> RunOpenDialog() override
    {
        m_dialogs.push_back("open");
        return Next(m_paths, std::optional<std::string>());
    }
    std::optional<std::string> RunSaveDialog(const std::string& fileName) override
    {
        m_dialogs.push_back("save:" + fileName);
        return Next(m_paths, std::optional<std::string>());
    }
    void SetCaption(const std::string& caption) override { m_caption = caption; }
    void Repaint() override { ++m_paints; }
    void RepaintOwner() override { ++m_ownerPaints; }
    int RunSearchWindow(SearchRequest& request) override
    {
        m_searchRequests.push_back(request);
        return m_searchAnswer ? m_searchAnswer(request) : 0;
    }
    SinkFilter SaveFilter() const override { return m_saveFilter; }

private:
    template <class T>
    static T Next(std::deque<T>& queue, T none)
    {
        if (queue.empty())
            return none;
        T next = queue.front();
        queue.pop_front();
        return next;
    }

    static constexpr int kEdits[5] = {kNumberField, kEntryEditA, kEntryEditB, kHeadingEditA, kHeadingEditB};
    std::map<int, std::string> m_controls;
};
