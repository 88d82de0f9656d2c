#pragma once

#include "base/Accessible.h"
#include "platform/Keys.h"
#include "platform/Menu.h"
#include "platform/Types.h"
#include "platform/Wnd.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class QImage;
class DialogHost;

// A window run modally: DoModal creates it, calls OnInitDialog and runs a
// nested loop until EndDialog. The window keeps a backing image of its
// client area; paint handlers draw into it (CClientDC) and the screen shows
// it. Child controls lie over the image.
class CDialog : public CWnd {
public:
    // nIDTemplate: the template giving the caption, the client size and the
    // static texts, icons and buttons (0: none).
    explicit CDialog(int nIDTemplate = 0);
    ~CDialog() override;
    int TemplateID() const { return m_nIDTemplate; }

    int DoModal();
    // The caption; kept while the window is not shown.
    void SetWindowText(const std::string& text) override;
    std::string GetWindowText() const override;
    // Ends the modal loop with nResult; honoured even from OnInitDialog.
    void EndDialog(int nResult);
    bool IsModalRunning() const { return m_bRunning; }
    // Ended, its modal loop not yet returned: input still queued for it is
    // dropped, as for a window already gone.
    bool IsEnding() const { return m_bRunning && m_bEnded; }
    // The innermost dialog running modally, or null.
    static CDialog* ActiveModal();
    // Ends every running modal loop, innermost first (the session ends).
    static void EndAllModal();

    // Window set-up, for OnInitDialog.
    void SetClientSize(int cx, int cy);
    void CenterWindow();
    void SetForegroundWindow();
    void DragAcceptFiles(bool bAccept);
    // The colour the client area is cleared to before anything is drawn.
    void SetBackgroundColor(COLORREF cr);
    void SetIcon(int nIconID);
    // The window menu. Its first string item is also reached with F1, since
    // the window managers here show no per-application title-bar menu; the
    // whole menu opens with Alt+Space.
    CMenu* GetSystemMenu() { return &m_sysMenu; }

    // Timers by id; setting an id again restarts it.
    void SetTimer(int nIDEvent, int nElapse);
    void KillTimer(int nIDEvent);
    bool HasTimer(int nIDEvent) const;

    // Mouse capture: every mouse event comes here, wherever the pointer is.
    void SetCapture();
    void ReleaseCapture();
    bool HasCapture() const;
    // Takes the capture unless the window holds it already, or releases it:
    // the step a pointer tracker asks for after a hover update.
    void HoldCapture(bool bHold);
    // A modal window about to run takes the mouse from whichever window
    // holds the capture: kept by the window beneath, it would swallow every
    // click meant for the new one.
    static void ReleaseCaptureForModal();
    // The pointer position of the last mouse event, in client coordinates.
    CPoint GetCursorPos() const;

    // The control with the keyboard focus in this window: the control, this
    // window itself, or null when the focus is elsewhere.
    CWnd* GetFocus() const;
    CWnd* GetDlgItem(int nID) const;

    QImage* BackingImage() const { return m_pBacking.get(); }
    // Repaints the marked area of the backing image on screen.
    void FlushBacking(const CRect& rc);

    // Message handlers. Points are client coordinates except for the wheel,
    // whose point is on the screen. nFlags holds MK_ values.
    virtual bool OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    virtual void OnClose();
    virtual void OnPaint();
    virtual void OnLButtonDown(unsigned nFlags, CPoint point);
    virtual void OnLButtonUp(unsigned nFlags, CPoint point);
    virtual void OnLButtonDblClk(unsigned nFlags, CPoint point);
    virtual void OnRButtonDown(unsigned nFlags, CPoint point);
    virtual void OnRButtonUp(unsigned nFlags, CPoint point);
    virtual void OnRButtonDblClk(unsigned nFlags, CPoint point);
    virtual void OnMouseMove(unsigned nFlags, CPoint point);
    virtual bool OnMouseWheel(unsigned nFlags, short zDelta, CPoint pt);
    // A press outside the client area, where the platform reports one (the
    // window manager of X11 keeps its frame to itself); nHitTest is HTCAPTION
    // above the client area, HTBORDER elsewhere; the point is on the screen.
    virtual void OnNcLButtonDown(unsigned nHitTest, CPoint ptScreen);
    virtual void OnNcRButtonDown(unsigned nHitTest, CPoint ptScreen);
    virtual void OnTimer(int nIDEvent);
    // Local files dropped on the window, in the order given.
    virtual void OnDropFiles(const std::vector<std::string>& files);
    // The session is ending (logoff, shutdown, SIGTERM, SIGHUP); true lets it.
    virtual bool OnQueryEndSession();
    virtual void OnSysCommand(unsigned nID);
    // A menu choice tracked with this window as owner.
    virtual void OnCommand(unsigned nID);
    // Edit notifications: text changed by the user; focus gained.
    virtual void OnEditChange(int nID);
    virtual void OnEditSetFocus(int nID);
    // Screen readers: the drawn regions as they stand (none by default) and
    // a reader's action on one (bSecond: what the right button does there).
    virtual AccessibleRegions DescribeRegions() const;
    virtual void OnAccessibleAction(int nID, bool bSecond);
    // A reader sets a slider, within the range the window declared.
    virtual void OnAccessibleValue(int nID, int nValue);
    // Run a reader's action or slider value, unless the window has ended.
    // A menu the second action opens comes up at the region's middle, as
    // after a right click there, not where the mouse is.
    void RunAccessibleAction(int nID, bool bSecond);
    void RunAccessibleValue(int nID, int nValue);
    // After a repaint: a listening reader hears which regions changed (a
    // mark, a page, a value). Nothing is built while none listens.
    void NotifyAccessibleChanges();
    // Sees key presses addressed to this window or its controls before they
    // do; true swallows the key.
    virtual bool PreTranslateMessage(MSG* pMsg);

    // The dialog's own keys, after PreTranslateMessage let a key pass:
    // Enter (OK), Escape (Cancel), F1 and Alt+Space (the window menu).
    // True when the key was used.
    bool IsDialogMessage(const MSG& msg);
    void RegisterControl(CWnd* pControl);
    void UnregisterControl(CWnd* pControl);
    void NoteMouse(CPoint ptClient) { m_ptCursor = ptClient; }

private:
    friend class DialogHost;
    void CreateHost();
    void DestroyHost();
    void ClearBacking();
    void RunSystemMenu();
    bool FocusWantsReturn() const;

    int m_nIDTemplate = 0;
    std::unique_ptr<QImage> m_pBacking;
    COLORREF m_crBackground = RGB(220, 220, 220);
    CSize m_sizeClient{200, 100};
    std::string m_strCaption;
    CMenu m_sysMenu;
    std::vector<CWnd*> m_controls;
    std::map<int, int> m_timers;  // our id -> the window system's id
    CPoint m_ptCursor;
    bool m_bAcceptFiles = false;
    bool m_bRunning = false;
    bool m_bEnded = false;
    int m_nResult = 0;
    int m_nIconID = 0;
    void* m_pLoop = nullptr;
    CDialog* m_pOuter = nullptr;
};

enum : unsigned {
    SC_ABOUT = 0x0010,  // the program's own window-menu item
};

enum : unsigned {
    HTCAPTION = 2,
    HTBORDER = 18,
};
