#include "EditorFixture.h"

#include <QImage>
#include <QPixmap>
#include <QString>
#include <QWidget>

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
    return dlg.Widget() && dlg.Widget()->grab().save(QString::fromStdString(path));
}
