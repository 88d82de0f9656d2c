#pragma once

#include "controls/ABEdit.h"
#include "controls/FontWidth.h"
#include "editor/EditMenus.h"
#include "editor/EditRegions.h"
#include "editor/EditorEngine.h"
#include "editor/RegionImages.h"
#include "entrytext/CharWidthCache.h"
#include "platform/DC.h"
#include "platform/Dialog.h"
#include "platform/Edit.h"

#include <cstddef>
#include <optional>
#include <string>

// The editor window: the editor's engine on the platform layer. It turns
// window events into engine operations, carries out the engine's requests
// (texts, focus, messages, dialogs, painting) and draws the canvas: the
// entry area, the twelve list rows, the scroll bar and the button bars.
class CEditDlg : public CDialog, public EditorEngine, public EditRegions, public PointerTracker {
public:
    // pDoc: the main window's document; pOwner: the main window, repainted
    // when the editor opens another deck; bNewFile: start on a new deck.
    CEditDlg(DrillDocument* pDoc, CWnd* pOwner, int bNewFile);
    ~CEditDlg() override;

    // The canvas (picture control 1001) in client coordinates.
    static constexpr CPoint kCanvasOrigin{12, 6};
    static constexpr CSize kClientSize{775, 352};

    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnClose() override;
    bool OnQueryEndSession() override;
    void OnPaint() override;
    void OnLButtonDown(unsigned nFlags, CPoint point) override;
    void OnLButtonUp(unsigned nFlags, CPoint point) override;
    void OnLButtonDblClk(unsigned nFlags, CPoint point) override;
    void OnRButtonDown(unsigned nFlags, CPoint point) override;
    void OnRButtonUp(unsigned nFlags, CPoint point) override;
    void OnRButtonDblClk(unsigned nFlags, CPoint point) override;
    void OnMouseMove(unsigned nFlags, CPoint point) override;
    bool OnMouseWheel(unsigned nFlags, short zDelta, CPoint pt) override;
    void OnDropFiles(const std::vector<std::string>& files) override;
    void OnCommand(unsigned nID) override;
    void OnEditChange(int nID) override;
    void OnEditSetFocus(int nID) override;
    bool PreTranslateMessage(MSG* pMsg) override;
    // Screen readers (EditDlgAccessible.cpp).
    AccessibleRegions DescribeRegions() const override;
    void OnAccessibleAction(int nID, bool bSecond) override;
    void OnAccessibleValue(int nID, int nValue) override;

    // Painting; bFromPaint: called for the window's paint message.
    void Paint(bool bFromPaint);
    // Sizes the entry edits to their text: bit 1 side A, bit 2 side B.
    void LayoutEntryEdits(int nSides);
    // Hover and pressed images at canvas point pt; bClearAll restores all.
    void UpdateHover(CPoint pt, bool bClearAll);
    // Straight to the screen, in canvas coordinates.
    void DrawBitmapAt(int id, int x, int y, int w, int h, bool bFrame);
    void FrameAt(int x, int y, int w, int h);

    CEdit m_editNumber;    // 1002
    CABEdit m_editEntryA;  // 1003
    CABEdit m_editEntryB;  // 1005
    CEdit m_editHeadingA;  // 1006
    CEdit m_editHeadingB;  // 1007
    CFont m_font;          // 10-point entry font
    CWnd* m_pOwner;

    // What a row of the key table asks of Ctrl and Shift.
    enum class KeyMod { Any, Ctrl, CtrlNoShift, CtrlShift };

    // The entry holds a new item the user has not typed into.
    bool InUntouchedInsertMode() const { return m_bInsertMode && !m_bEntryChanged; }

protected:
    // EditorEngine's window.
    void PushTexts() override;
    void PullTexts() override;
    void FocusControl(int id, bool selectAll) override;
    void ShowMessage(const std::string& text) override;
    int AskQuestion(const std::string& text) override;
    std::optional<std::string> RunOpenDialog() override;
    std::optional<std::string> RunSaveDialog(const std::string& fileName) override;
    void SetCaption(const std::string& caption) override;
    void Repaint() override;
    void RepaintOwner() override;
    int RunSearchWindow(SearchRequest& request) override;

private:
    // The input tables (EditDlgMouse.cpp, EditDlgKeys.cpp).
    struct RegionAction {
        int nBit;
        void (*pRun)(CEditDlg&);
    };
    static const RegionAction kLeftActions[];
    static const RegionAction kRightActions[];
    template <std::size_t N>
    static const RegionAction* FindAction(const RegionAction (&actions)[N], int nBit);
    void RunRegionAction(int nBit, bool bRight);
    struct KeyRow {
        unsigned vk;
        KeyMod mod;
        bool (*pWhen)(const CEditDlg&);  // null: always
        void (*pRun)(CEditDlg&);
    };
    static const KeyRow kKeyTable[];

    // The five edits by control id.
    CEdit* EditByID(int id);
    void CreateEdits();
    CRect ThumbRect() const;
    EditLook Look() const;
    static CPoint ToCanvas(CPoint ptClient);
    CPoint CursorInCanvas() const;
    // Around a message box, dialog or search window: no hover, no capture.
    void BeginModal();
    void EndModal();
    void Warn(const std::string& text);
    void CloseWhenAllowed();
    // A repaint of the window's own: the typed texts stay, the number field
    // shows the current item.
    void RepaintState();

    // Painting.
    void DrawCanvas(CDC& dc);
    void DrawBackground(CDC& dc);
    void DrawSideMarks(CDC& dc);
    void DrawRowHighlight(CDC& dc);
    void DrawRows(CDC& dc);
    void DrawRowTexts(CDC& dc, int nItem, int y);
    void DrawScrollBar(CDC& dc);
    void DrawBars(CDC& dc);
    void DrawHeadings(CDC& dc);
    void DrawHeading(CDC& dc, CEdit& edit, const CRect& rcMark, int nSide);
    void DrawRegion(CDC& dc, int nBit, bool bLit);
    void DrawSettingFrames(CDC& dc);
    void ShowCanvas(CDC& dc, const CRect& rc);
    void RefreshNumberField();
    void LayoutEntryEdit(CEdit& edit, int x0, bool bSingle, bool bOtherSingle);

    // Screen readers.
    void DescribeList(AccessibleRegions& regions) const;
    std::string ListRowName(int nItem) const;

    // Mouse.
    void OnPress(CPoint pt);
    void OnRelease(unsigned nFlags, CPoint pt);
    void OnRightPress(unsigned nFlags, CPoint pt);
    void OnRightRelease(unsigned nFlags, CPoint pt);
    bool RefuseWhileTyping(CPoint pt);
    int RowItemAt(CPoint pt) const;
    void ClickRow(CPoint pt, int nItem);
    void ClickSameRowSingle(bool bNumberColumn);
    void ClickSameRowPare(bool bNumberColumn, int nColumn);
    bool FocusHeaderEdit(CPoint pt);
    void ScrollBy(int nLines);
    void ShowRowMenu(CPoint pt, int nItem);
    void ShowSideMenu(int nSide, CPoint ptCanvas);
    void TrackMenu(const MenuRows& rows, CPoint ptCanvas, bool bClearHover);

    // Settings of the bottom bar.
    void FlipSetting(int DrillSettings::*pField);
    void CycleDrillMode();
    void SetPageButton(int nSize, bool bOneByOne);
    void SetQuestionSide(int nSide);
    void SwitchQuestionSide();

    // Keys.
    bool OnTab();
    void PageList(int nDirection);
    void ListToEnd();
    void ListToTop();
    void StepCurrent(int nDirection);
    void LoadColumn(int nColumn);
    void ShowSideMenuAtMark(int nSide);
    void PasteIntoFocus();

    CharWidthCache m_entryWidths{FontWidth(m_font)};       // the entry font, for the entry layout
    CharWidthCache m_rowWidths{FontWidth(DialogFont())};   // the dialog font, for the list rows
    std::optional<std::string> m_strSessionSavePath;           // the save dialog's answer at session end
    int m_bStarted = 0;
    int m_bSessionEnding = 0;
    int m_bHandedBack = 0;
};
