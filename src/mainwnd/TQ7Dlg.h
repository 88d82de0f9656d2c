#pragma once

#include "controls/ABEdit.h"
#include "controls/FontWidth.h"
#include "controls/SpinPosEdit.h"
#include "document/BackgroundDeckRead.h"
#include "drill/DrillEngine.h"
#include "drill/DrillView.h"
#include "entrytext/CharWidthCache.h"
#include "mainwnd/EntryLayout.h"
#include "mainwnd/HitTest.h"
#include "mainwnd/KeyTable.h"
#include "mainwnd/MainMenus.h"
#include "mainwnd/MainRegions.h"
#include "mainwnd/PanelLayout.h"
#include "platform/DC.h"
#include "platform/Dialog.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

class CEditDlg;

// The main window: the drill's window on the platform layer. It turns window
// events into engine operations, carries out the engine's requests (texts,
// focus, timers, painting) and owns the ways a deck comes and goes.
class CTQ7Dlg : public CDialog, public DrillEngine, public MainRegions, public MainPointerState {
public:
    CTQ7Dlg();
    ~CTQ7Dlg() override;

    // The window's end: the exit command.
    void Exit();

    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnClose() override;
    bool OnQueryEndSession() override;
    void OnSysCommand(unsigned nID) override;
    void OnCommand(unsigned nID) override;
    void OnDropFiles(const std::vector<std::string>& files) override;
    void OnTimer(int nIDEvent) override;
    void OnPaint() override;

    // The entry box of a control id (1015, 1010, 1011, 1004, 1012, 1013).
    CABEdit& EntryEdit(int id);
    CSpinPosEdit& PositionEdit() { return m_editPosition; }

    // 10-point MS Gothic, for the six entry boxes.
    CFont m_font;

    // Panel coordinates have their origin at this client point.
    static constexpr CPoint kPanelOrigin{11, 6};

    // Hover, pressed images and the two sliders; points in panel coordinates.
    // flags: bit 0 button down at (x, y), bit 1 released, neither a move.
    void UpdateHover(int x, int y, bool bRestoreAll);
    void TrackRangeSlider(unsigned flags, int x, int y);
    void TrackPositionSlider(unsigned flags, int x, int y);
    void RedrawRangeBar();
    void RedrawPositionBar();

    // Mouse, keys, popup menus and commands: TQ7DlgMouse.cpp, TQ7DlgKeys.cpp,
    // TQ7DlgMenus.cpp, TQ7DlgCommands.cpp. The decisions are the plain
    // functions of HitTest, KeyTable and MainMenus.
    void OnLButtonDown(unsigned nFlags, CPoint point) override;
    void OnLButtonDblClk(unsigned nFlags, CPoint point) override;
    void OnLButtonUp(unsigned nFlags, CPoint point) override;
    void OnRButtonDown(unsigned nFlags, CPoint point) override;
    void OnRButtonDblClk(unsigned nFlags, CPoint point) override;
    void OnRButtonUp(unsigned nFlags, CPoint point) override;
    void OnMouseMove(unsigned nFlags, CPoint point) override;
    bool OnMouseWheel(unsigned nFlags, short zDelta, CPoint pt) override;
    void OnNcLButtonDown(unsigned nHitTest, CPoint ptScreen) override;
    void OnNcRButtonDown(unsigned nHitTest, CPoint ptScreen) override;
    bool PreTranslateMessage(MSG* pMsg) override;
    // Screen readers (TQ7DlgAccessible.cpp; the regions as MainAccessible
    // describes them).
    AccessibleRegions DescribeRegions() const override;
    void OnAccessibleAction(int nID, bool bSecond) override;
    void OnAccessibleValue(int nID, int nValue) override;
    // Builds and tracks a popup menu; bAtMark: a shortcut opened a side
    // menu, which then stands at its mark instead of the pointer.
    void ShowMenu(MainMenu menu, bool bAtMark = false);
    // Painting, entry boxes, sliders and hover (TQ7DlgPaint, TQ7DlgEntries,
    // TQ7DlgHover). The boxes are chosen by flag bits: 1015, 1010, 1011,
    // 1004, 1012, 1013 from bit 0.
    static constexpr COLORREF kDarkFrame = RGB(70, 70, 70);  // marks an active setting
    void LayoutEntryBoxes(unsigned flags);
    void OnEditChange(int nID) override;
    void OnEditSetFocus(int nID) override;
    // Straight into the panel on screen, at panel coordinates: a bitmap cut
    // to w x h with an optional dark frame around it; the frame alone; a
    // bitmap with the bracket overlay (black when dark, else grey).
    void DrawBitmapAt(int id, int x, int y, int w, int h, bool frame);
    void DrawFrameAt(int x, int y, int w, int h);
    void DrawMarkedBitmapAt(int id, int x, int y, int w, int h, bool frame, bool dark);

protected:
    // DrillEngine's window.
    void PushTexts() override;
    void PushText(int id) override;
    void PullTexts() override;
    void SetReadOnly(int id, int readOnly) override;
    int FocusedControl() const override;
    void FocusControl(int id) override;
    void PlaceCaretAtEnd(int id) override;
    void PaintMain(int bRepaintOnly) override;
    void SetTimer(int id, int ms) override;
    void KillTimer(int id) override;
    void PlacePositionField(int visible, int repaint) override;
    int RunSearchWindow(SearchRequest& request) override;
    // The deck's life (TQ7DlgFiles.cpp).
    void SetCaption(const std::string& caption) override;
    DeckImagePtr ReadDeckFile(const std::string& path, DeckStatus& status) override;
    void PrepareControls() override;
    void ClearHover() override;
    std::optional<std::string> ChooseDeckToOpen() override;
    void RunEditor(int newFile) override;
    void ReportRefusedDeck(const std::string& message) override;
    void ReportFailedWrite(const std::string& message) override;

private:
    static bool IsEditID(int id);
    CEdit* EditByID(int id);
    void CreateEdits();
    void DrawLoadProgress(int i, int count);
    void DrawBitmapAt(CDC& dc, int id, int x, int y);

    // Input, by concern.
    static CPoint PanelPoint(CPoint ptClient);
    void LeftPress(CPoint pt);
    void PressRangeBar(const Press& press, CPoint pt);
    void PressPositionBar(const Press& press, CPoint pt);
    void LeftRelease(unsigned code, CPoint pt);
    bool EndDrag(unsigned code, CPoint pt);
    void RunLeftAction(unsigned code);
    void RightPress(CPoint pt, bool bForeground);
    void RunRightAction(unsigned code);
    void DragThumb(CPoint pt);
    void EndButton(CPoint pt);
    bool StepOutOfLine(int d);
    void RunKeyAction(const KeyAction& action);

    // Painting, entry boxes, sliders and hover.
    // Bitmap `id` from source column srcX, cut to rc.
    static void DrawBitmapPart(CDC& dc, int id, const CRect& rc, int srcX = 0);
    static void DrawBracketOverlay(CDC& dc, int nOverlay, int x, int y);
    // The full repaint, step by step, into the offscreen panel.
    void ShowBackground();
    void ShowPanel(CDC& dcPanel);
    void PaintHeadingBar(CDC& dc, const DrillView& v);
    void PaintSideMark(CDC& dc, const DrillView& v, int side, const CRect& rc);
    // What can be hit, placed before the pixels are drawn.
    void LayoutPanel(const DrillView& v, int bRepaintOnly);
    void PlaceRows(const DrillView& v);
    void PlaceNumberLabels(const DrillView& v);
    void PlaceThumbs(const DrillView& v);
    void PaintRowMarkers(CDC& dc, const DrillView& v);
    void PaintRowMarks(CDC& dc, const DrillView& v);
    void PaintNumberLabels(CDC& dc, const DrillView& v);
    void PaintBottomRow(CDC& dc, const DrillView& v);
    void PaintRangeBar(CDC& dc, const DrillView& v);
    void PaintPositionBar(CDC& dc, const DrillView& v);
    void PaintActionButton(CDC& dc, const DrillView& v);
    void UpdatePositionText(int bRepaintOnly);
    void RedrawBar(const CRect& bar, void (CTQ7Dlg::*paint)(CDC&, const DrillView&));
    // Hover: a region's face straight to the screen.
    void DrawHoverFace(const CRect& rc, const Face& face);
    void RestoreHover(const DrillView& v, int bits);
    // Entry boxes and the position field.
    void KeepHundredLines(int id);
    void PlaceEntryBox(int id, const BoxPlace& place);
    void NameEntryBoxes(const DrillView& v);

    std::array<CABEdit, 3> m_editA;  // 1015, 1010, 1011
    std::array<CABEdit, 3> m_editB;  // 1004, 1012, 1013
    CSpinPosEdit m_editPosition;     // 1014
    std::unique_ptr<BackgroundDeckRead> m_pStartupRead;  // the command line's deck, while start-up goes on
    CDC m_dcLoadSkin;                // the skin under the loading strip
    CEditDlg* m_pEditor = nullptr;   // the editor while it runs, for the session's end
    CharWidthCache m_entryWidths{FontWidth(m_font)};  // the entry font, for wrap predictions
};
