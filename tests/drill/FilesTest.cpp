// The deck's life run by the engine against a window kept in memory: what is
// opened, saved and refused, and what the window is asked to do meanwhile.

#include "FakeDrillWindow.h"

#include "DeckBuilder.h"
#include "TempDir.h"
#include "document/DeckFile.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using E = DrillEngine;

std::string WriteDeck(const TempDir& dir, const std::string& name, int nItems)
{
    return DeckBuilder().Headings("English", "日本語").Items(nItems).WriteTo(dir.Path(name));
}

// The last text runs past the end.
std::string DamagedDeck(const TempDir& dir, const std::string& name)
{
    return DeckBuilder().Headings("a", "b").Items(5).WriteCutTo(dir.Path(name), 7);
}

int StoredMainPosition(const std::string& path)
{
    // Reads back from the saved file the main position that the tests compare with m_main.nPos.
    return DeckBuilder::GetInt(ReadFileBytes(path), 208 + 4 * 2);
}

// A window that opened `path` at start-up.
struct StartedOn {
    // OpenStartupDeck reads the path from the document, so the path is set before the call.
    explicit StartedOn(const std::string& path)
    {
        win.m_doc.m_strPath = path;
        win.OpenStartupDeck();
    }
    FakeDrillWindow win;
};

TEST(DeckLife, StartupDeckOpensWithItsTitleAndAskForOneRefresh)
{
    TempDir dir;
    StartedOn s(WriteDeck(dir, "vocabulary.tq7", 12));
    // The caption is the file title followed by " - TQ7", and opening starts a 100 ms start-up
    // timer.
    EXPECT_EQ(s.win.m_caption, "vocabulary.tq7 - TQ7");
    EXPECT_EQ(s.win.m_doc.m_nCount, 12);
    EXPECT_EQ(s.win.m_doc.m_strHeadingB, "日本語");
    EXPECT_TRUE(s.win.TimerRunning(E::kTimerStartup));
    EXPECT_EQ(s.win.TimerInterval(E::kTimerStartup), 100);
    EXPECT_TRUE(s.win.m_refusals.empty());
}

TEST(DeckLife, RefusedStartupDeckLeavesNoFile)
{
    const struct {
        const char* name;
        bool damaged;
    } cases[] = {{"WORDS.TQ7", false}, {"words.txt", false}, {"damaged.tq7", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        StartedOn s(c.damaged ? DamagedDeck(dir, c.name) : WriteDeck(dir, c.name, 3));
        // A refusal leaves the window empty: a bare caption, no path, no items, no start-up timer,
        // and exactly one report.
        EXPECT_EQ(s.win.m_caption, "TQ7");
        EXPECT_EQ(s.win.m_doc.m_strPath, "");
        EXPECT_EQ(s.win.m_doc.m_nCount, 0);
        EXPECT_FALSE(s.win.TimerRunning(E::kTimerStartup));
        ASSERT_EQ(s.win.m_refusals.size(), 1u);
        if (c.damaged)
            EXPECT_NE(s.win.m_refusals[0], kWrongFormatMessage);
        else
            EXPECT_EQ(s.win.m_refusals[0], "This file is different format.        ");
    }
}

TEST(DeckLife, ChosenDeckSavesTheOpenOneFirst)
{
    TempDir dir;
    const std::string first = WriteDeck(dir, "first.tq7", 10);
    const std::string second = WriteDeck(dir, "second.tq7", 20);
    StartedOn s(first);
    s.win.NextItem();
    s.win.NextItem();
    const int nPos = s.win.m_doc.m_main.nPos;
    // The position has to differ from the stored one first; otherwise the check after the switch
    // could pass without any save.
    ASSERT_NE(nPos, StoredMainPosition(first));
    // Loading the second deck writes the first deck's drill state before it replaces the document.
    s.win.LoadChosenFile(second);
    EXPECT_EQ(StoredMainPosition(first), nPos);
    EXPECT_EQ(s.win.m_doc.m_strPath, second);
    EXPECT_EQ(s.win.m_doc.m_nCount, 20);
    EXPECT_EQ(s.win.m_caption, "second.tq7 - TQ7");
}

TEST(DeckLife, ChoosingTheOpenDeckChangesNothing)
{
    TempDir dir;
    const std::string path = WriteDeck(dir, "same.tq7", 10);
    StartedOn s(path);
    s.win.NextItem();
    const int nPos = s.win.m_doc.m_main.nPos;
    const std::string before = ReadFileBytes(path);
    s.win.LoadChosenFile(path);
    EXPECT_EQ(s.win.m_doc.m_main.nPos, nPos);
    // Choosing the deck that is already open neither reloads nor rewrites it, so its bytes and the
    // position stay the same.
    EXPECT_EQ(ReadFileBytes(path), before);  // not even saved
    EXPECT_TRUE(s.win.m_refusals.empty());
}

TEST(DeckLife, RefusedChoiceKeepsTheOpenDeckUntouched)
{
    for (const bool damaged : {false, true}) {
        SCOPED_TRACE(damaged ? "damaged" : "not a deck's name");
        TempDir dir;
        const std::string open = WriteDeck(dir, "open.tq7", 10);
        // An upper-case name and a damaged file are the two ways a chosen deck gets refused.
        const std::string refused = damaged ? DamagedDeck(dir, "damaged.tq7") : WriteDeck(dir, "OTHER.TQ7", 3);
        StartedOn s(open);
        s.win.NextItem();
        const int nPos = s.win.m_doc.m_main.nPos;
        const std::string before = ReadFileBytes(open);
        s.win.LoadChosenFile(refused);
        EXPECT_EQ(s.win.m_doc.m_strPath, open);
        EXPECT_EQ(s.win.m_caption, "open.tq7 - TQ7");
        EXPECT_EQ(s.win.m_doc.m_nCount, 10);
        EXPECT_EQ(s.win.m_doc.m_main.nPos, nPos);
        // The refused choice does not even save the open deck: its file bytes are unchanged.
        EXPECT_EQ(ReadFileBytes(open), before);
        EXPECT_EQ(s.win.m_refusals.size(), 1u);
    }
}

TEST(DeckLife, OpenCommandAsksWhileBusyWithTheLitRegionsCleared)
{
    TempDir dir;
    const std::string first = WriteDeck(dir, "first.tq7", 10);
    StartedOn s(first);
    s.win.m_deckToOpen = WriteDeck(dir, "second.tq7", 4);
    s.win.OpenFile();
    // ChooseDeckToOpen recorded m_bBusy while the dialog was asking. It was 1 then and is cleared
    // after the load.
    EXPECT_EQ(s.win.m_busyInDialog, 1);
    EXPECT_EQ(s.win.m_hoverClears, 1);
    EXPECT_EQ(s.win.m_bBusy, 0);
    EXPECT_EQ(s.win.m_doc.m_strPath, *s.win.m_deckToOpen);
    EXPECT_EQ(s.win.m_caption, "second.tq7 - TQ7");
}

TEST(DeckLife, OpenCommandWithTheOpenDeckOrCancelKeepsThePosition)
{
    TempDir dir;
    const std::string path = WriteDeck(dir, "same.tq7", 10);
    // Choosing the same path and cancelling (an empty optional) must both keep the drill position.
    for (const std::optional<std::string>& answer : {std::optional<std::string>(path), std::optional<std::string>()}) {
        StartedOn s(path);
        s.win.m_deckToOpen = answer;
        s.win.NextItem();
        const int nPos = s.win.m_doc.m_main.nPos;
        s.win.OpenFile();
        EXPECT_EQ(s.win.m_doc.m_main.nPos, nPos);
        EXPECT_EQ(s.win.m_doc.m_strPath, path);
    }
}

// Every way a deck is left writes its drill state first; what stays open
// afterwards depends on the way.
TEST(DeckLife, EveryWayOutWritesTheDrillState)
{
    // Each way out is a member pointer of the engine, with whether the deck stays open and the
    // caption expected afterwards.
    const struct {
        const char* name;
        void (DrillEngine::*leave)();
        bool bStaysOpen;
        const char* caption;
    } cases[] = {
        {"close file", &E::CloseFile, false, "TQ7"},
        {"window closing", &E::SaveAndRelease, false, "deck.tq7 - TQ7"},
        {"session end", &E::SaveForSessionEnd, true, "deck.tq7 - TQ7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = WriteDeck(dir, "deck.tq7", 10);
        StartedOn s(path);
        s.win.NextItem();
        const int nPos = s.win.m_doc.m_main.nPos;
        (s.win.*c.leave)();
        EXPECT_EQ(StoredMainPosition(path), nPos);
        EXPECT_EQ(s.win.m_doc.m_strPath, c.bStaysOpen ? path : "");
        EXPECT_EQ(s.win.m_doc.m_nCount, c.bStaysOpen ? 10 : 0);
        // An open deck still shows a page of three; a released one shows nothing.
        EXPECT_EQ(s.win.m_nShown, c.bStaysOpen ? 3 : 0);
        EXPECT_EQ(s.win.m_caption, c.caption);
        // The session-end path must not leave m_bSessionEnding set.
        EXPECT_EQ(s.win.m_bSessionEnding, 0);
    }
}

// Input queued behind the window's close still arrives after the deck is let
// go; it must find no file, not the ranges of the released one.
TEST(DeckLife, InputAfterTheWindowLetTheDeckGoFindsNoFile)
{
    const struct {
        const char* name;
        void (*act)(DrillEngine&);
    } cases[] = {
        {"next page", [](E& e) { e.NextPage(); }},
        {"previous page", [](E& e) { e.PrevPage(); }},
        {"next item", [](E& e) { e.NextItem(); }},
        {"restart", [](E& e) { e.Restart(); }},
        {"action button", [](E& e) { e.ActionButton(); }},
        {"refresh", [](E& e) { e.Refresh(0, 0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        StartedOn s(WriteDeck(dir, "deck.tq7", 9));
        // Moving to the next page first means the released deck held a position other than the
        // start.
        s.win.NextPage();
        s.win.SaveAndRelease();
        c.act(s.win);
        EXPECT_EQ(s.win.m_nShown, 0);
        // m_pActiveCount must point at a zero count, not at the released deck's ranges.
        EXPECT_EQ(*s.win.m_pActiveCount, 0);
    }
}

// The disk filled up under the open deck: said once; a deck that vanished
// is closed quietly.
TEST(DeckLife, FailedStateWriteIsReportedAndAVanishedDeckIsNot)
{
    TempDir dir;
    const std::string full = WriteDeck(dir, "full.tq7", 10);
    StartedOn filled(full);
    filled.win.NextItem();
    std::filesystem::remove(full);
    // On Linux, writes to /dev/full fail with "no space left", so the state write at close fails
    // through the link.
    std::filesystem::create_symlink("/dev/full", full);
    filled.win.CloseFile();
    EXPECT_EQ(filled.win.m_failedWrites.size(), 1u);

    const std::string gone = WriteDeck(dir, "gone.tq7", 10);
    StartedOn vanished(gone);
    std::filesystem::remove(gone);
    // Closing a deck whose file was removed reports nothing and does not create the file again.
    vanished.win.CloseFile();
    EXPECT_TRUE(vanished.win.m_failedWrites.empty());
    EXPECT_FALSE(std::filesystem::exists(gone));
}

TEST(DeckLife, EditorRunsOnTheSavedDeckWithTheWindowBusy)
{
    TempDir dir;
    const std::string path = WriteDeck(dir, "edit.tq7", 10);
    StartedOn s(path);
    s.win.NextItem();
    int nStoredInEditor = 0;
    // The callback reads the file while the editor runs. A match with m_main.nPos shows that the
    // state was saved before the editor started.
    s.win.m_editor = [&](int) { nStoredInEditor = StoredMainPosition(path); };
    s.win.OpenEditor(0);
    EXPECT_EQ(nStoredInEditor, s.win.m_doc.m_main.nPos);
    EXPECT_EQ(s.win.m_caption, "edit.tq7 - TQ7");
    EXPECT_EQ(s.win.m_bBusy, 0);
    EXPECT_EQ(s.win.m_bEditorOpen, 0);
    // A new-file editor run has no path. After it, the window is left with no deck and a bare
    // caption.
    s.win.OpenEditor(1);
    EXPECT_EQ(s.win.m_caption, "TQ7");
    ASSERT_EQ(s.win.m_editorRuns.size(), 2u);
    const auto& edit = s.win.m_editorRuns[0];
    EXPECT_EQ(edit.newFile, 0);
    // While the editor ran, the window was busy, the editor flag was set and the caption was bare;
    // all are restored afterwards.
    EXPECT_EQ(edit.bBusy, 1);
    EXPECT_EQ(edit.bEditorOpen, 1);
    EXPECT_EQ(edit.caption, "TQ7");
    EXPECT_EQ(edit.path, path);
    EXPECT_EQ(s.win.m_editorRuns[1].newFile, 1);
    EXPECT_EQ(s.win.m_editorRuns[1].path, "");
}

// The editor may leave another deck open, or none: the window follows it.
TEST(DeckLife, AfterTheEditorTheWindowFollowsTheDeckItLeft)
{
    TempDir dir;
    const std::string other = WriteDeck(dir, "other.tq7", 7);
    StartedOn s(WriteDeck(dir, "edit.tq7", 10));
    // The editor installs another deck into the document. The window then takes that deck's
    // caption and first page.
    s.win.m_editor = [&](int) {
        DeckStatus status;
        s.win.m_doc.m_strPath = other;
        s.win.m_doc.m_strTitle = "other.tq7";
        InstallDeck(s.win.m_doc, ReadDeck(other, status));
    };
    s.win.OpenEditor(0);
    EXPECT_EQ(s.win.m_caption, "other.tq7 - TQ7");
    EXPECT_EQ(s.win.Items(), (std::vector<int>{1, 2, 3}));

    // An editor that resets the document leaves no deck, so the window shows nothing and a bare
    // caption.
    s.win.m_editor = [&](int) { s.win.m_doc.Reset(); };
    s.win.OpenEditor(0);
    EXPECT_EQ(s.win.m_caption, "TQ7");
    EXPECT_EQ(s.win.m_nShown, 0);
}

}  // namespace
