#pragma once

#include "platform/Types.h"

#include <string>

class QWidget;

// A window: a dialog or a control. Holds the window system's object while it
// exists; every call on a window that is gone does nothing.
class CWnd {
public:
    CWnd();
    virtual ~CWnd();
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    bool IsWindow() const { return m_pWidget != nullptr; }
    int GetDlgCtrlID() const { return m_nID; }

    virtual void SetWindowText(const std::string& text);
    virtual std::string GetWindowText() const;

    // Position and size in the parent's client coordinates (a dialog: on
    // screen). A control of size 0 x 0 shows nothing but keeps its place in
    // the focus order.
    void MoveWindow(int x, int y, int cx, int cy, bool bRepaint = true);
    void MoveWindow(const CRect& rc, bool bRepaint = true);
    CRect GetWindowRect() const;
    CRect GetClientRect() const;
    void ShowWindow(bool bShow);
    bool IsWindowVisible() const;
    // The window (or the one it lies in) is minimised.
    bool IsIconic() const;
    void EnableWindow(bool bEnable);
    bool IsWindowEnabled() const;
    void SetFocus();
    bool HasFocus() const;

    // Marks the window for repainting; UpdateWindow paints what is marked now.
    void Invalidate();
    void UpdateWindow();
    void RedrawWindow();

    CPoint ClientToScreen(CPoint pt) const;
    CPoint ScreenToClient(CPoint pt) const;

    // The window system's object, for the platform's own sources.
    QWidget* Widget() const { return m_pWidget; }
    // The window that owns a window system object, or null.
    static CWnd* FromWidget(const QWidget* pWidget);

protected:
    void Attach(QWidget* pWidget, int nID);
    void DestroyWindow();

private:
    QWidget* m_pWidget = nullptr;
    int m_nID = 0;
};
