#pragma once

#include "document/DeckFile.h"
#include "document/DrillDocument.h"
#include "drill/DrillView.h"
#include "drill/SearchRequest.h"

#include <array>
#include <optional>
#include <string>

// The main window's drill: which list is walked, which page is shown, which
// texts go into the entry boxes, the answers, auto play, ranges and search.
// It holds the window's document and state under their own names and reaches
// the window only through the hooks below, so the rules run and are tested
// without any display.
//
// Left to the window: the edit limits and fonts, the painting, the menus,
// the dialogs the hooks run, and keeping the texts current: its change
// handlers pull the texts and report a typed row (NoteTyped), and its timer
// handler calls TimerTick. The operations that reveal answers push the texts but do
// not repaint; the window repaints after the input that ran them if the row
// marks should change at once.
class DrillEngine {
public:
    // Controls: the entry boxes by column and row, and the position field.
    static constexpr int kEditA1 = 1015, kEditA2 = 1010, kEditA3 = 1011;
    static constexpr int kEditB1 = 1004, kEditB2 = 1012, kEditB3 = 1013;
    static constexpr int kPositionField = 1014;
    static constexpr std::array<int, 3> kColumnA = {kEditA1, kEditA2, kEditA3};
    static constexpr std::array<int, 3> kColumnB = {kEditB1, kEditB2, kEditB3};
    // What FocusedControl answers besides a control id.
    static constexpr int kFocusNone = 0;
    static constexpr int kFocusOther = -1;
    // Timers: auto play, and the one-shot first refresh after a start-up load.
    static constexpr int kTimerAutoPlay = 1;
    static constexpr int kTimerStartup = 2;
    // Refresh flags.
    static constexpr int kSelectionMode = 1;
    static constexpr int kAdvance = 2;
    // Drill modes.
    static constexpr int kList = 1, kTest = 2, kLearning = 3;
    // AdvanceIfPageDone variants.
    enum AdvanceVariant { kAdvanceFull, kAdvanceLine, kAdvancePare };

    DrillEngine();
    virtual ~DrillEngine() = default;
    DrillEngine(const DrillEngine&) = delete;
    DrillEngine& operator=(const DrillEngine&) = delete;

    // Around loading, closing and the editor; and before each state save.
    void InitState(int reset);
    void PrepareSave();

    // The deck's life (DrillFiles.cpp): the deck named at start-up, the open
    // command, drops, closing, the editor and the window's end. The drill
    // state of the open deck is written back before it goes, without asking.
    void OpenStartupDeck();
    int LoadFile(int hadFile, const std::string& oldPath);
    void LoadChosenFile(const std::string& path);
    DeckStatus SaveState();
    DeckStatus SaveDrillState();  // PrepareSave, then SaveState
    void OpenFile();
    void CloseFile();
    void OpenEditor(int newFile);
    void SaveAndRelease();
    void SaveForSessionEnd();

    // Lists and stepping.
    void SelectList(int bookmark);
    void SetPageSize(int n, int oneByOne, int refresh);
    void NoteNewPage();
    void Restart();
    void PrevPage();
    void PrevItem();
    void NextPage();
    void NextItem();
    void CheckAllBookmarks();    // command 110
    void UncheckAllBookmarks();  // command 109

    // The page.
    void Refresh(int flags, int paintArg);
    // What the window draws and decides from, as of now.
    DrillView View() const;

    // Answers and line memorization.
    void RevealRow(int row, int form);
    void AnswerButton(int form);
    void DisplayAnswers();   // commands 135, 189
    void ClearAnswers();     // command 130
    void SupportsDisplay();  // command 190
    void HideSupports();
    void CheckAnswers(int row);
    void ActionButton();
    void ToggleRowBookmark(int row);
    void SideMark(int side);  // 1 = side A mark, 2 = side B mark
    void CycleDrillMode();
    void LineMemorization(int command);  // commands 156 to 159
    void AdvanceIfPageDone(AdvanceVariant variant);
    bool PageComplete() const { return ::PageComplete(m_nCircleRows, m_nDashRows); }
    // Display commands the side marks run as well.
    void SingleDisplay(int side);     // commands 160 (A), 161 (B)
    void SupportReference(int side);  // commands 113 (A), 114 (B)

    // Auto play and alternate display.
    void TimerTick(int id);
    void SideFlip();
    void SideFlipBack();  // command 179
    void ResumeAutoPlay();
    // Before the side A (1) or B (2) menu is built: the menu's items read
    // the alternation and suspension as this leaves them.
    void SuspendAutoPlay(int side);
    void ToggleAutoPlay();                    // the action button in list mode
    void StartAutoPlay(int ms);               // commands 166 to 168
    void AutoPlayWithoutAlternation(int ms);  // commands 180 to 182
    void AutoPlayAlternately(int ms);         // commands 186 to 188
    void DisplayAlternately(int side);        // commands 169 (A), 170 (B)
    void ExitAutoPlay();                      // command 173
    void ToggleSolid();                       // command 171
    void DisplayAlternatelyBlank();           // command 174

    // Ranges, selection mode and bookmark selection.
    void EnterSelectionMode();
    void ExitSelectionMode();
    void SetRangeStart();
    void SetRangeEnd();
    // Returns 1 when the window should open its auto-play menu instead.
    int RowNumberClick(int row, int left);
    void MoveSelection(int d);
    void SelectAll();
    void PreviousRange();
    void NextRange();
    void ToTop();
    void ToRangeTop();
    void ToNextRangeTop();
    void ToEnd();
    void BookmarkSelection();
    void ExitBookmarkSelection();
    void ToggleRandom();

    // Search.
    void Search(bool wholeList);
    void ExitSearch();

    // Display commands of the main window's menus, and the pointer and key
    // actions that are drill rules (DrillCommands.cpp). side: 1 = A, 2 = B.
    void ToggleSupportAssist(int side);  // commands 102, 103
    void ToggleSupportDisplay(int side); // commands 104, 105
    void ToggleSupportList(int side);    // commands 111, 112
    void ToggleAlign(int side);          // commands 136, 137
    void PareDisplay();                  // command 144
    void Retry();                        // command 149
    void ExchangeItems();                // command 150
    void MoveFocus();                    // command 165
    void Rev();                          // command 191
    void ToggleNumbering();
    void ToggleSelectionMode();
    void ActionButtonClick();
    void WheelStep(int delta);
    void FollowSelection();
    void NoteSliderPosition();
    // The controls' input (DrillInput.cpp): a row typed into, the position
    // field typed into, a slider's new value.
    void NoteTyped(int id);
    void JumpToTypedNumber();
    void SlideSelection(int value);
    void SlidePosition(int value);
    void ReopenRow(int row);
    void RestartRevealedPage();

    // The main window's document.
    DrillDocument m_doc;

    // A modal child (file dialog, editor, search window) is up.
    int m_bBusy = 0;
    int m_bEditorOpen = 0;
    // Logoff or shutdown is under way: no message box may wait now.
    int m_bSessionEnding = 0;
    // Why the last LoadFile refused its deck.
    std::string m_strLoadError;

    // Active list.
    int* m_pActiveCount;
    int m_nBookmarkCount = 0;
    int* m_pSel;
    int* m_pPos;
    int* m_pStart;
    int* m_pEnd;
    int* m_pOrderPos;
    int m_nRangeLen = 0;
    int m_bRandomSaved = 0;
    int m_bOneByOneSaved = 0;
    int m_nShownNumber = 0;
    int m_nRevealed = 1;

    // The page.
    std::array<int, 3> m_aShown{};
    int m_nShown = 0;
    std::array<std::string, 3> m_strTyped;
    int m_nAnswerShownRows = 0;
    int m_nSupportShownRows = 0;
    int m_bAnswersShown = 0;
    int m_bSupportsShown = 0;
    int m_nCircleRows = 0;
    int m_nCrossRows = 0;
    int m_nDashRows = 0;
    int m_nRowChord = 0;
    int m_bPositionSlider = 0;

    // The seven edit texts, exchanged with the controls by PushTexts and
    // PullTexts.
    std::string m_strText1015;
    std::string m_strText1010;
    std::string m_strText1011;
    std::string m_strText1004;
    std::string m_strText1012;
    std::string m_strText1013;
    std::string m_strText1014;

    // Auto play.
    int m_nAutoPlayInterval = 1000;
    int m_bAutoPlay = 0;
    int m_bAutoPlaySuspended = 0;
    int m_bAutoAlternate = 0;

    // The text member of an edit by its control id.
    std::string& EditText(int id);

protected:
    // What the drill needs of its window; the main window implements these on
    // the platform layer, tests in memory.
    virtual void PushTexts() = 0;  // the seven texts into the controls
    virtual void PushText(int id) = 0;  // one of them
    virtual void PullTexts() = 0;  // the seven texts from the controls
    virtual void SetReadOnly(int id, int readOnly) = 0;
    // The control holding the keyboard focus: a control id, kFocusNone, or
    // kFocusOther for any other window.
    virtual int FocusedControl() const = 0;
    virtual void FocusControl(int id) = 0;
    // Puts the caret of an entry box behind its last character.
    virtual void PlaceCaretAtEnd(int id) = 0;
    virtual void PaintMain(int bRepaintOnly) = 0;
    virtual void SetTimer(int id, int ms) = 0;
    virtual void KillTimer(int id) = 0;
    // Shows the position field at its place with its caret, or hides it (an
    // empty rectangle, no caret); repaint says whether to redraw at once.
    virtual void PlacePositionField(int visible, int repaint) = 0;
    // Runs the search window modally; returns 1 when it ends with OK.
    virtual int RunSearchWindow(SearchRequest& request) = 0;

    // What the deck's life needs of its window.
    virtual void SetCaption(const std::string& caption) = 0;
    // Reads a deck the user chose; the window may show the reading's
    // progress, or hand over a deck it has read already.
    virtual DeckImagePtr ReadDeckFile(const std::string& path, DeckStatus& status);
    // The controls are made with the first deck.
    virtual void PrepareControls() {}
    // The regions lit under the pointer go back to normal: a modal child
    // comes up.
    virtual void ClearHover() = 0;
    // The open dialog; nothing when the user cancels.
    virtual std::optional<std::string> ChooseDeckToOpen() = 0;
    // Runs the editor modally on m_doc; newFile: it starts on a new deck.
    virtual void RunEditor(int newFile) = 0;
    // A deck refused (not a deck, damaged) and a failed write of the state.
    virtual void ReportRefusedDeck(const std::string& message) = 0;
    virtual void ReportFailedWrite(const std::string& message) = 0;

private:
    bool FileOpen() const { return !m_doc.m_strPath.empty(); }
    bool LineMemorizationOn() const { return m_doc.m_set.AnyLineMemorization(); }
    // The range being walked: the hits while searching, else the active list's.
    int RangeStart() const;
    int RangeEnd() const;
    ListCursor& ActiveCursor();
    // The item number at a 1-based position of the active list.
    int ItemAt(int position) const;
    int CurrentShownNumber() const;
    void PointListCursors(int bookmark);
    void StopAutoPlay();
    void StepAndShow(int direction, int flags);
    void DropDeck();
    void ResetAutoPlay();
    void SetUpPositionField(int reset);
    void InitDeckState(int reset);

    // Refresh, step by step.
    void ApplySelectionMode(int flags);
    void ClampPosition(int start, int end);
    void AdvanceAfterPage(int start, int end);
    int AdvanceOneByOne(int start, int end, bool atEnd);
    void AdvancePastRangeEnd(int start, int end, int newMode);
    void RestartAtRangeStart(int start);
    void ComputePageItems(int start, int end);
    void ComputeShuffledPage(int start, int end);
    void ComputeOrderedPage(int start, int end);
    void KeepSelectionPageInList();
    void SetEditsReadOnly();
    int WritableRowsOfColumn(int columnA) const;
    const ByteString& SideText(int item, int columnA, int support) const;
    std::string AssistText(int item, int columnA) const;
    std::string RowText(int item, int columnA) const;
    void FillEditTexts();
    void FillRowEdits(int row, bool last);
    void FillListRow(int row);
    void FillTestRow(int row, bool last);
    void FillLearningRow();
    void FocusAfterRefresh();
    void ResetAnswerState();
    void ResetAnswerVisibility();
    int ListShowsSupports() const;
    void ResetLineAnswerVisibility();

    // Answers.
    bool AnswerColumnIsA() const;
    int AnswerBox(int row) const;
    const ByteString& ExpectedAnswer(int row) const;
    bool ToggleRowReveal(int row, int form);
    void FocusRevealedRow(int row);
    void ShowAnswerInRow(int row, int form);
    void HideAnswerInRow(int row);
    int CheckRow(int row);
    void CloseRow(int row);
    bool RowPending(int row) const;
    int FocusTargetAfterClosing(int row) const;
    bool AtLastItemOfRange(bool byPositionOnly) const;
    void SideMarkActions(int side);

    // Ranges.
    void LeaveSearchList();
    void FocusFirstAnswerBox();
    void FinishRangeEdit(bool staySelecting);
    void FinishRangeMove();
    void JumpSelection(int value);
    void KeepBookmarkBlockLength();

    // Search.
    int SearchedSide() const;
    SearchRequest SearchRequestFor(bool wholeList) const;
    int CollectHits(const SearchRequest& request, int first, int last);
    void ShowSearchResult(int side, int support);
};
