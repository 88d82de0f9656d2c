/*
 * Helpers for the editor GUI tests that read pixels against resource bitmaps and send input as a
 * user would. Every point a test passes is a canvas point, turned into a client point by
 * EditorWindow::Client before a pixel is read or a mouse event sent. The mouse helpers send the
 * same steps a pointer takes: a move to the spot, the press, a move to the release spot, then the
 * release.
 */
#include "EditorFixture.h"

#include <QImage>
#include <QPixmap>
#include <QString>
#include <QWidget>

// A zero w or h stands for the bitmap's full width or height. The comparison stops at the first
// differing pixel, and the failure gives its offset inside the bitmap.
testing::AssertionResult Shows(CDialog& dlg, int id, CPoint pt, int w, int h)
{
    CBitmap bitmap;
    if (!bitmap.LoadBitmap(id))
        return testing::AssertionFailure() << "no bitmap " << id;
    const int cx = w ? w : bitmap.GetSize().cx, cy = h ? h : bitmap.GetSize().cy;
    CClientDC dc(&dlg);
    const CPoint at = EditorWindow::Client(pt);
    for (int y = 0; y < cy; ++y)
        for (int x = 0; x < cx; ++x)
            if (dc.GetPixel(at.x + x, at.y + y) != bitmap.GetPixel(x, y))
                return testing::AssertionFailure() << "bitmap " << id << " differs at " << x << "," << y;
    return testing::AssertionSuccess();
}

COLORREF PixelAt(CDialog& dlg, CPoint pt)
{
    CClientDC dc(&dlg);
    const CPoint at = EditorWindow::Client(pt);
    return dc.GetPixel(at.x, at.y);
}

// The skin pixel is read at the same x, y as the canvas point, so the skin is laid over the canvas
// at canvas coordinates. Returns true at the first differing pixel; an empty rc gives false.
bool DrawnOver(CDialog& dlg, const CRect& rc, int idSkin)
{
    CBitmap skin;
    skin.LoadBitmap(idSkin);
    CClientDC dc(&dlg);
    for (int y = rc.top; y < rc.bottom; ++y)
        for (int x = rc.left; x < rc.right; ++x)
            if (dc.GetPixel(EditorWindow::Client({x, y}).x, EditorWindow::Client({x, y}).y) != skin.GetPixel(x, y))
                return true;
    return false;
}

bool SaveWindowPicture(CDialog& dlg, const std::string& path)
{
    // With no widget, returns false without grabbing.
    return dlg.Widget() && dlg.Widget()->grab().save(QString::fromStdString(path));
}

void Move(CEditDlg& dlg, CPoint pt, unsigned nFlags)
{
    PlatformTesting::SendMouse(dlg, PlatformTesting::Mouse::Move, EditorWindow::Client(pt), nFlags);
}

void Click(CEditDlg& dlg, CPoint down)
{
    Click(dlg, down, down);
}

// The move with the button still held lets the window see the drag to `up` before the release. The
// one-point overload passes the same point twice.
void Click(CEditDlg& dlg, CPoint down, CPoint up)
{
    using namespace PlatformTesting;
    SendMouse(dlg, Mouse::Move, EditorWindow::Client(down));
    SendMouse(dlg, Mouse::LeftDown, EditorWindow::Client(down), MK_LBUTTON);
    SendMouse(dlg, Mouse::Move, EditorWindow::Client(up), MK_LBUTTON);
    SendMouse(dlg, Mouse::LeftUp, EditorWindow::Client(up));
}

void RightClick(CEditDlg& dlg, CPoint pt)
{
    using namespace PlatformTesting;
    SendMouse(dlg, Mouse::Move, EditorWindow::Client(pt));
    SendMouse(dlg, Mouse::RightDown, EditorWindow::Client(pt), MK_RBUTTON);
    SendMouse(dlg, Mouse::RightUp, EditorWindow::Client(pt));
}

// The key goes to the focused control, or to the dialog itself when nothing has focus.
void Key(CEditDlg& dlg, unsigned vk, bool bCtrl, bool bShift, bool bAlt)
{
    CWnd* pFocus = dlg.GetFocus();
    PlatformTesting::PressKey(pFocus ? *pFocus : dlg, vk, bCtrl, bShift, bAlt);
}

void Type(CEdit& edit, const std::string& text)
{
    edit.SetFocus();
    PlatformTesting::TypeText(edit, text);
}

// Rows start at canvas y 62 and are 18 pixels high; adding 9 gives the middle. For example, Row(1,
// 2) is {560, 89}. nColumn indexes a three-entry table, so it must be 0, 1 or 2.
CPoint Row(int r, int nColumn)
{
    const int x[] = {30, 200, 560};
    return {x[nColumn], 62 + 18 * r + 9};
}
