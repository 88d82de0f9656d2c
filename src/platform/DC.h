#pragma once

#include "platform/Types.h"

#include <memory>
#include <string>

class QFont;
class QImage;
class CWnd;

// Raster operations of BitBlt: copy, AND and OR of the pixels.
enum : unsigned {
    SRCCOPY = 0x00CC0020,
    SRCAND = 0x008800C6,
    SRCPAINT = 0x00EE0086,
};

enum : int {
    TRANSPARENT = 1,
    OPAQUE = 2,
};

// A font by point size (in tenths of a point) and face name. The entry font
// and the dialog font faces are mapped to the installed Japanese Gothic
// faces; sizes become whole pixels at 96 dpi.
class CFont {
public:
    CFont();
    ~CFont();
    CFont(const CFont&) = delete;
    CFont& operator=(const CFont&) = delete;

    bool CreatePointFont(int nPointSize, const std::string& faceName);
    bool IsCreated() const { return m_pFont != nullptr; }
    int PixelSize() const;
    // The installed family that draws this font.
    std::string ResolvedFamily() const;
    const QFont* Font() const { return m_pFont.get(); }

private:
    std::unique_ptr<QFont> m_pFont;
};

// The dialog font: 9-point MS PGothic, for labels and the number fields.
const CFont& DialogFont();

// An image in the window system's native pixel format.
class CBitmap {
public:
    CBitmap();
    ~CBitmap();
    CBitmap(CBitmap&&) noexcept;
    CBitmap& operator=(CBitmap&&) noexcept;

    // The artwork with this resource number; false when there is none.
    bool LoadBitmap(int nID);
    bool CreateBitmap(int cx, int cy, COLORREF crFill = RGB(0, 0, 0));
    bool IsLoaded() const { return m_pImage != nullptr; }
    CSize GetSize() const;
    COLORREF GetPixel(int x, int y) const;
    QImage* Image() const { return m_pImage.get(); }

private:
    friend class CDC;

    // Held at the screen's resolution; the size is in program pixels.
    std::unique_ptr<QImage> m_pImage;
    CSize m_size;
    // The artwork it holds untouched (0 once it may have been drawn on), so
    // that it can be drawn afresh for the place it is drawn at.
    int m_nArtworkID = 0;
};

// A drawing surface: a bitmap of its own (memory DC), a bitmap selected into
// it, or a window's backing image (CClientDC). Drawing is clipped to the
// surface. The viewport origin shifts every coordinate given to it.
class CDC {
public:
    CDC();
    virtual ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    // A memory surface of its own, cx x cy, filled with black.
    bool CreateCompatibleDC(int cx, int cy);
    // Draws into `pBitmap` from now on (it must outlive the drawing).
    void SelectObject(CBitmap* pBitmap);
    void SelectObject(const CFont* pFont);
    void SetViewportOrg(int x, int y) { m_ptOrigin = {x, y}; }
    CPoint GetViewportOrg() const { return m_ptOrigin; }

    void BitBlt(int x, int y, int cx, int cy, const CDC* pSrc, int xSrc, int ySrc, unsigned rop);
    // A whole bitmap at (x, y).
    void DrawBitmap(const CBitmap& bitmap, int x, int y, unsigned rop = SRCCOPY);
    void FillSolidRect(const CRect& rc, COLORREF cr);
    // A one-pixel frame inside the rectangle.
    void FrameRect(const CRect& rc, COLORREF cr);
    void SetTextColor(COLORREF cr) { m_crText = cr; }
    void SetBkColor(COLORREF cr) { m_crBk = cr; }
    void SetBkMode(int nMode) { m_nBkMode = nMode; }
    // UTF-8 text with its top-left at (x, y).
    void TextOut(int x, int y, const std::string& text);
    CSize GetTextExtent(const std::string& text) const;
    COLORREF GetPixel(int x, int y) const;

    QImage* Image() const { return m_pTarget; }

protected:
    void SetTarget(QImage* pImage) { m_pTarget = pImage; }
    // Called with each changed rectangle, in surface coordinates.
    virtual void Touched(const CRect&) {}

private:
    // The device pixels of the surface that (x, y, cx, cy) covers.
    CRect DeviceRect(int x, int y, int cx, int cy) const;
    // Reports a changed device rectangle to Touched, in program pixels.
    void Changed(const CRect& rcDevice);

    std::unique_ptr<QImage> m_pOwn;
    QImage* m_pTarget = nullptr;
    const CFont* m_pFont = nullptr;
    CPoint m_ptOrigin;
    COLORREF m_crText = RGB(0, 0, 0);
    COLORREF m_crBk = RGB(255, 255, 255);
    int m_nBkMode = OPAQUE;
};

// Draws into a window's backing image; what it changes shows on screen when
// the window next paints (at once for UpdateWindow).
class CClientDC : public CDC {
public:
    explicit CClientDC(CWnd* pWnd);
    ~CClientDC() override;

protected:
    void Touched(const CRect& rc) override;

private:
    CWnd* m_pWnd;
    CRect m_rcDirty;
};
