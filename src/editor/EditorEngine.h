#pragma once

#include "base/Geometry.h"
#include "document/DeckFile.h"
#include "document/DrillDocument.h"
#include "drill/SearchRequest.h"

#include <array>
#include <optional>
#include <string>

// The editor: entering, changing, copying, cutting, pasting and deleting
// items of the document's working list, the undo and redo history, search,
// the list position and the file commands. It holds the editor window's
// state under its own names and reaches the window only through the hooks
// below, so the rules run and are tested without any display.
//
// Left to the window: geometry, painting, hover and capture, the entry
// layout, the menus and the key and mouse tables, which call the operations
// here. The window reports every focus change of its five edits through
// OnEditFocus (also those that FocusControl causes) and every typed change
// of an entry edit through EntryTyped; `m_nFocusedEdit` is the edit that
// last had the focus as those reports left it.
class EditorEngine {
public:
    // The five edits.
    static constexpr int kNumberField = 1002;
    static constexpr int kEntryEditA = 1003;
    static constexpr int kEntryEditB = 1005;
    static constexpr int kHeadingEditA = 1006;
    static constexpr int kHeadingEditB = 1007;
    // Buttons of the save question, as the message box returns them.
    static constexpr int kIdCancel = 2;
    static constexpr int kIdYes = 6;
    static constexpr int kIdNo = 7;
    // SetEntryMode.
    static constexpr int kPareEntry = 0;
    static constexpr int kSingleEntryA = 1;
    static constexpr int kSingleEntryB = 2;
    // History record kinds.
    static constexpr int kDeleted = 0;
    static constexpr int kInserted = 1;
    static constexpr int kModified = 2;
    static constexpr int kHistorySize = 100;
    // UpdateScrollThumb flags.
    static constexpr int kThumbMove = 0;
    static constexpr int kThumbPress = 1;
    static constexpr int kThumbRelease = 2;
    // Rows of the item list.
    static constexpr int kListRows = 12;
    static constexpr const char* kEditCaption = " - TQ7 [edit]";
    static constexpr const char* kEditCaptionModified = "* - TQ7 [edit]";

    // pDoc: the main window's document; bNewFile: the editor starts on a new
    // file (the main window has already reset the document).
    EditorEngine(DrillDocument* pDoc, int bNewFile);
    virtual ~EditorEngine() = default;
    EditorEngine(const EditorEngine&) = delete;
    EditorEngine& operator=(const EditorEngine&) = delete;

    // The window's life: its initialisation (after the geometry is set and
    // before it shows), the shut-down query (returns 1 when the session may
    // end) and its destruction (the document's settings, headings and title
    // go back to the main window).
    void StartEditing();
    int QueryEndSession();
    void HandBack();

    // Items.
    void BeginNewEntry(bool clear, bool focusEntry);
    void LoadCurrentItem();
    void CommitEntry();
    void ModifyNext();
    void CopyItem();
    void CutItem();
    void PasteItem();
    void DeleteCurrentItem();
    void ToggleBookmark(bool entryOnly);
    void SwitchEntryKind();
    void SetEntryMode(int mode);    // kPareEntry, kSingleEntryA, kSingleEntryB
    void ToggleAutoSupport(int side);  // 1 = side A, 2 = side B
    void SearchItems();

    // History.
    void RecordAction(int kind);
    void FinishRecord();
    void Undo();
    void Redo();
    // The items are as last saved: no record to take back since then.
    bool AtSavedState() const { return m_nHistPos == 0 && m_nHistWraps == 0; }

    // List position and scroll bar (canvas point x, y). MaxTop: the last
    // item the list can start at.
    void SetCurrent(int n, bool centre);
    int MaxTop() const;
    void UpdateScrollThumb(int flags, int x, int y);

    // Input the window passes on. EnterKey returns false when the key
    // belongs to the edit (Shift+Enter in an entry edit: a line break).
    bool EnterKey(bool ctrl, bool shift);
    void OnEditFocus(int id);
    void EntryTyped(int id);
    void NumberTyped();
    void EditHeading(int side);    // 1 = side A, 2 = side B
    void CommitHeading(int side);  // 0 = both, without moving the focus

    // Files. OpenFile and SaveFile return 1 when a file was opened / saved;
    // CloseEditor returns 1 when the editor may end its modal run (with OK).
    // OpenFile(0) is the open command; a dropped file goes through DropFile,
    // which opens it without a dialog (fromDrop 1 only leaves out the
    // settings write that DropFile has made).
    void InitEditState();
    void NewFile();
    int OpenFile(int fromDrop);
    void DropFile(const std::string& path);
    int SaveFile(int askName);
    int CloseEditor();
    // Items or bookmarks changed since the last save.
    bool HasUnsavedChanges() const { return m_bModified || m_pDoc->m_bBookmarkDirty; }

    // The state of the editor window.
    DrillDocument* m_pDoc;
    int m_bNewFile;
    int m_bModified = 0;
    int m_bSupportMode = 0;
    int m_bSupportStep = 0;
    int m_bSingleEntryA = 0;
    int m_bSingleEntryB = 0;
    int m_bInsertMode = 1;
    int m_bClipboardFull = 0;
    int m_bWholeRange = 1;
    int m_bModal = 0;
    int m_nCurrent = 1;
    int m_nTop = 1;
    int m_nSearchFrom = 1;
    int m_nEntryColumn = 0;
    std::string m_strCurMainA;
    std::string m_strCurSupportA;
    std::string m_strCurMainB;
    std::string m_strCurSupportB;
    int m_bCurBookmark = 0;
    std::string m_strSearchText;
    int m_bDragging = 0;
    int m_nDragGrab = 0;
    int m_nFocusedEdit = kEntryEditA;
    int m_nHeadingEdit = 0;
    int m_bEntryChanged = 0;

    // The scroll bar: the track is fixed, the thumb moves in it.
    static constexpr CRect m_rcScrollTrack{736, 76, 751, 264};
    CRect m_rcScrollThumb{736, 76, 751, 91};

    // The five edit texts, exchanged with the controls by PushTexts and
    // PullTexts.
    std::string m_strText1002;
    std::string m_strText1003;
    std::string m_strText1005;
    std::string m_strText1006;
    std::string m_strText1007;

    // The copy-and-paste buffer and the history ring.
    struct HistPos {
        int nPos = 0;  // the item's position (or m_nCurrent), then m_nTop
        int nTop = 0;
    };
    Item m_clipItem;
    std::array<int, kHistorySize> m_aHistKind{};
    std::array<HistPos, kHistorySize> m_aHistPos{};
    std::array<HistPos, kHistorySize> m_aHistPosAfter{};
    std::array<Item, kHistorySize> m_aHistOld;
    std::array<Item, kHistorySize> m_aHistNew;
    int m_nHistPos = 0;
    int m_nHistEnd = 0;
    int m_nHistWraps = 0;
    int m_bCanUndo = 0;
    int m_bCanRedo = 0;
    int m_bSearchWhole = 1;
    int m_bSearchBookmarked = 0;

    // The text member of an edit by its control id.
    std::string& EditText(int id);

protected:
    // What the editor needs of its window; the editor window implements
    // these on the platform layer, tests in memory.
    virtual void PushTexts() = 0;  // the five texts into the controls
    virtual void PullTexts() = 0;  // the five texts from the controls
    // Moves the keyboard focus; selectAll selects the edit's whole text.
    virtual void FocusControl(int id, bool selectAll) = 0;
    // A message box with the caption "TQ7 [edit]" and the exclamation icon:
    // OK only, or the save question's Yes / No / Cancel (returns kIdYes,
    // kIdNo or kIdCancel; closing the box is Cancel).
    virtual void ShowMessage(const std::string& text) = 0;
    virtual int AskQuestion(const std::string& text) = 0;
    // The open and save dialogs with the deck filter; a path, or nothing
    // when cancelled. The save dialog proposes `fileName`, adds the ".tq7"
    // extension and asks before overwriting.
    virtual std::optional<std::string> RunOpenDialog() = 0;
    virtual std::optional<std::string> RunSaveDialog(const std::string& fileName) = 0;
    virtual void SetCaption(const std::string& caption) = 0;
    // Draws the window for the new state (after the number field and the
    // controls were refreshed from the members).
    virtual void Repaint() = 0;
    // The main window repaints after the editor opened (or refused) a file.
    virtual void RepaintOwner() = 0;
    // Runs the search window modally; returns 1 when it ends with OK.
    virtual int RunSearchWindow(SearchRequest& request) = 0;
    // Lets a test put a failing writer under the full save.
    virtual SinkFilter SaveFilter() const { return {}; }

private:
    // Every operation the window calls first takes the texts the user typed
    // into the members; the operations it runs in turn (and the focus
    // reports they cause) work on those members.
    class Action {
    public:
        explicit Action(EditorEngine& e);
        ~Action() { --m_e.m_nActionDepth; }
        Action(const Action&) = delete;
        Action& operator=(const Action&) = delete;

    private:
        EditorEngine& m_e;
    };
    enum class Saved { Done, Cancelled, Failed };

    int ItemCount() const { return m_pDoc->m_nEditCount; }
    bool AtNewItem() const { return m_nCurrent == ItemCount() + 1; }
    Item ItemAt(int p) const;
    Item CurrentItem() const;
    void Paint();
    void UpdateCaption();
    void Tell(const std::string& text);
    int Ask(const std::string& text);
    bool NumberFieldEmpty(const char* message);
    void FocusEntryEdit();
    void MarkModified();

    // The scroll bar.
    void PressInTrack(int x, int y);
    void FollowThumb(int y);
    void PlaceThumb(int y);

    // Items.
    void ClearEntry();
    void StoreEdits();
    void ShowEntries();
    void LeaveSupportStep(int edit);
    void RemoveCurrentItem();
    void ReplaceItem(int p, Item item);
    void EnterInEntryA();
    void EnterInEntryB();
    void StoreHeadings(int side);

    // History.
    void ClearHistory();
    void StepBack();
    void StepForward();
    void ShowSavedState();

    // Search.
    SearchRequest SearchRequestFor() const;
    int SearchStart(const SearchRequest& request) const;
    void ShowSearchResult(const SearchRequest& request, int item);
    int FindItem(const SearchRequest& request, int start) const;
    void ShowFoundItem(int item, int side, int support);

    // Files.
    void ResetSearch();
    void SaveSettings();
    Saved SaveTo(int askName);
    bool AskToSave();
    int OpenPath(const std::string* dropped);
    std::optional<std::string> ChooseDeck(const std::string* dropped);
    int EditLoadFile(const std::string& path, DeckStatus& status);

    int m_nActionDepth = 0;
};
