/*
 * Draws the program's pixel graphics onto QImage surfaces held at screen resolution, while callers
 * work in program pixels. A CDC draws into one of three targets: an image of its own, a selected
 * CBitmap's image, or a dialog's backing image. It shifts every coordinate by the viewport origin,
 * clips to the target, and reports each changed device rectangle back in program pixels through
 * Touched. CClientDC merges those reports into one dirty rectangle and hands it to the dialog when
 * it is destroyed, so only that area repaints. CBitmap remembers untouched artwork by its ID, so
 * DrawBitmap can render it afresh for the place it is drawn at.
 */
#include "platform/DC.h"
#include "platform/Dialog.h"
#include "platform/Surface.h"

#include "res/ArtworkTable.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// The faces the windows ask for, and the installed faces that stand in.
struct FaceSubstitute {
    // The face name a window may request; it is matched as a family name when a QFont looks it up.
    const char* pFace;
    const char* pInstalled;
};
// The ASCII, Japanese and full-width spellings of the Gothic face all lead to the same installed
// family.
constexpr FaceSubstitute kFaceSubstitutes[] = {
    {"MS Gothic", "IPAGothic"},
    {"MS ゴシック", "IPAGothic"},
    {"ＭＳ ゴシック", "IPAGothic"},
    {"MS PGothic", "IPAPGothic"},
    {"ＭＳ Ｐゴシック", "IPAPGothic"},
};

void InstallFaceSubstitutes()
{
    // Substitutions are process-wide in QFont, so they are installed once, on the first
    // CreatePointFont call.
    static bool bInstalled = false;
    if (bInstalled)
        return;
    bInstalled = true;
    for (const FaceSubstitute& s : kFaceSubstitutes)
        QFont::insertSubstitution(QString::fromUtf8(s.pFace), QString::fromUtf8(s.pInstalled));
}

// qRgb makes the pixel fully opaque; ColorOf drops the alpha again on the way back.
QRgb PixelOf(COLORREF cr)
{
    return qRgb(GetRValue(cr), GetGValue(cr), GetBValue(cr));
}

COLORREF ColorOf(QRgb px)
{
    return RGB(qRed(px), qGreen(px), qBlue(px));
}

}  // namespace

CFont::CFont() = default;
CFont::~CFont() = default;

bool CFont::CreatePointFont(int nPointSize, const std::string& faceName)
{
    InstallFaceSubstitutes();
    // The requested face name becomes the family; any substitution installed above applies when Qt
    // resolves it.
    m_pFont = std::make_unique<QFont>(QString::fromUtf8(faceName.c_str()));
    // Points at 96 dpi, rounded to whole pixels.
    m_pFont->setPixelSize(static_cast<int>(std::lround(nPointSize / 10.0 * 96.0 / 72.0)));
    m_pFont->setHintingPreference(QFont::PreferFullHinting);
    // Glyph edges stay greyscale-smoothed on the surface rather than colour-fringed per subpixel.
    m_pFont->setStyleStrategy(QFont::NoSubpixelAntialias);
    return true;
}

int CFont::PixelSize() const
{
    // An uncreated font reports size 0 and an empty family.
    return m_pFont ? m_pFont->pixelSize() : 0;
}

std::string CFont::ResolvedFamily() const
{
    return m_pFont ? QFontInfo(*m_pFont).family().toStdString() : std::string();
}

const CFont& DialogFont()
{
    // Created on the first call and shared by every CDC as the default and fallback font. The
    // value 90 is tenths of a point: 90 / 10 * 96 / 72 = 12 pixels.
    static CFont* pFont = [] {
        auto* p = new CFont;
        p->CreatePointFont(90, "ＭＳ Ｐゴシック");
        return p;
    }();
    return *pFont;
}

CBitmap::CBitmap() = default;
CBitmap::~CBitmap() = default;
CBitmap::CBitmap(CBitmap&&) noexcept = default;
CBitmap& CBitmap::operator=(CBitmap&&) noexcept = default;

bool CBitmap::LoadBitmap(int nID)
{
    const QImage* pArt = ArtworkForPlace(nID, 0, 0);
    if (!pArt)
        return false;
    // The image is copied from the artwork, so drawing on the bitmap leaves the shared artwork
    // untouched.
    m_pImage = std::make_unique<QImage>(*pArt);
    const ArtworkEntry* pEntry = FindArtwork(nID);
    m_size = {pEntry->nWidth, pEntry->nHeight};
    m_nArtworkID = nID;
    return true;
}

bool CBitmap::CreateBitmap(int cx, int cy, COLORREF crFill)
{
    // Sizes below 1 become 1, so a zero or negative request still yields a 1x1 image.
    m_size = {std::max(cx, 1), std::max(cy, 1)};
    m_pImage = std::make_unique<QImage>(NewSurface(m_size.cx, m_size.cy));
    m_pImage->fill(PixelOf(crFill));
    // A created bitmap holds no artwork, so DrawBitmap always copies its image.
    m_nArtworkID = 0;
    return true;
}

CSize CBitmap::GetSize() const
{
    return m_pImage ? m_size : CSize{};
}

COLORREF CBitmap::GetPixel(int x, int y) const
{
    // The bounds are checked in program pixels; the point is then scaled to the device grid, and
    // anything outside reads as 0.
    if (!m_pImage || x < 0 || y < 0 || x >= m_size.cx || y >= m_size.cy)
        return 0;
    const QPoint at(ToDevice(x), ToDevice(y));
    return m_pImage->valid(at) ? ColorOf(m_pImage->pixel(at)) : 0;
}

CDC::CDC() : m_pFont(&DialogFont()) {}
CDC::~CDC() = default;

bool CDC::CreateCompatibleDC(int cx, int cy)
{
    // The surface is never smaller than 1x1; it becomes the target until another bitmap is
    // selected.
    m_pOwn = std::make_unique<QImage>(NewSurface(std::max(cx, 1), std::max(cy, 1)));
    m_pTarget = m_pOwn.get();
    return true;
}

void CDC::SelectObject(CBitmap* pBitmap)
{
    m_pTarget = pBitmap ? pBitmap->Image() : nullptr;
    // It may be drawn on from now on: it is no longer the artwork alone.
    if (pBitmap)
        pBitmap->m_nArtworkID = 0;
}

void CDC::SelectObject(const CFont* pFont)
{
    // A null or uncreated font falls back to the dialog font, so m_pFont is never null.
    m_pFont = (pFont && pFont->IsCreated()) ? pFont : &DialogFont();
}

CRect CDC::DeviceRect(int x, int y, int cx, int cy) const
{
    // The origin-shifted rectangle is scaled to device pixels and then clipped to the target. For
    // example, a negative left edge becomes 0, and a rectangle wholly outside becomes empty.
    CRect rc = ToDevice(CRect{x + m_ptOrigin.x, y + m_ptOrigin.y, x + m_ptOrigin.x + cx, y + m_ptOrigin.y + cy});
    rc = {std::max(rc.left, 0), std::max(rc.top, 0), std::min(rc.right, m_pTarget->width()),
          std::min(rc.bottom, m_pTarget->height())};
    if (rc.IsRectEmpty())
        rc.SetRectEmpty();
    return rc;
}

void CDC::Changed(const CRect& rcDevice)
{
    // Empty rectangles are never reported, so Touched sees only real changes.
    if (!rcDevice.IsRectEmpty())
        Touched(FromDevice(rcDevice));
}

void CDC::BitBlt(int x, int y, int cx, int cy, const CDC* pSrc, int xSrc, int ySrc, unsigned rop)
{
    if (!m_pTarget || !pSrc || !pSrc->m_pTarget)
        return;
    // Both origins apply: this surface's to the destination point and the source's to the source
    // point.
    Changed(CombineSurfaces(*m_pTarget, x + m_ptOrigin.x, y + m_ptOrigin.y, cx, cy, *pSrc->m_pTarget,
                            xSrc + pSrc->m_ptOrigin.x, ySrc + pSrc->m_ptOrigin.y, rop));
}

// Untouched artwork is drawn afresh for its place, so that its edges fall
// on the surface's device grid at fractional scales too.
void CDC::DrawBitmap(const CBitmap& bitmap, int x, int y, unsigned rop)
{
    if (!m_pTarget || !bitmap.IsLoaded())
        return;
    x += m_ptOrigin.x;
    y += m_ptOrigin.y;
    // A bitmap that still holds its artwork is rendered afresh for the absolute place; otherwise
    // its stored image is copied.
    const QImage* pArt = bitmap.m_nArtworkID ? ArtworkForPlace(bitmap.m_nArtworkID, x, y) : nullptr;
    if (pArt)
        Changed(CombineInPlace(*m_pTarget, ToDevice(x), ToDevice(y), *pArt, rop));
    else
        Changed(CombineSurfaces(*m_pTarget, x, y, bitmap.m_size.cx, bitmap.m_size.cy, *bitmap.Image(), 0, 0, rop));
}

void CDC::FillSolidRect(const CRect& rcFill, COLORREF cr)
{
    if (!m_pTarget)
        return;
    const CRect rc = DeviceRect(rcFill.left, rcFill.top, rcFill.Width(), rcFill.Height());
    const QRgb px = PixelOf(cr);
    // Each clipped scanline is filled directly with the opaque pixel, in device pixels.
    for (int ty = rc.top; ty < rc.bottom; ++ty) {
        auto* pLine = reinterpret_cast<QRgb*>(m_pTarget->scanLine(ty));
        std::fill(pLine + rc.left, pLine + rc.right, px);
    }
    Changed(rc);
}

void CDC::FrameRect(const CRect& rc, COLORREF cr)
{
    if (rc.IsRectEmpty())
        return;
    // The top, bottom, left and right strips are each one program pixel wide and overlap at the
    // corners. Each strip is clipped on its own by FillSolidRect.
    FillSolidRect({rc.left, rc.top, rc.right, rc.top + 1}, cr);
    FillSolidRect({rc.left, rc.bottom - 1, rc.right, rc.bottom}, cr);
    FillSolidRect({rc.left, rc.top, rc.left + 1, rc.bottom}, cr);
    FillSolidRect({rc.right - 1, rc.top, rc.right, rc.bottom}, cr);
}

// The painter works in program pixels on the surface and draws the glyphs
// at its full resolution; the text starts on the surface's device grid.
void CDC::TextOut(int x, int y, const std::string& text)
{
    if (!m_pTarget || text.empty())
        return;
    const CSize extent = GetTextExtent(text);
    // In OPAQUE mode the background covers the full text extent before the glyphs are drawn on
    // top.
    if (m_nBkMode == OPAQUE)
        FillSolidRect({x, y, x + extent.cx, y + extent.cy}, m_crBk);
    const QFontMetrics metrics(*m_pFont->Font());
    const double scale = DeviceScale();
    QPainter painter(m_pTarget);
    painter.setFont(*m_pFont->Font());
    painter.setPen(QColor(GetRValue(m_crText), GetGValue(m_crText), GetBValue(m_crText)));
    // Drawing starts at the baseline, so the ascent is added to the top edge.
    const QPointF at(ToDevice(x + m_ptOrigin.x) / scale, ToDevice(y + m_ptOrigin.y) / scale + metrics.ascent());
    painter.drawText(at, QString::fromUtf8(text.c_str()));
    Changed(DeviceRect(x, y, extent.cx, extent.cy));
}

CSize CDC::GetTextExtent(const std::string& text) const
{
    const QFontMetrics metrics(*m_pFont->Font());
    const QString s = QString::fromUtf8(text.c_str());
    // The width is the advance of the whole string and the height is the font's line height, in
    // the font's pixels.
    return {metrics.horizontalAdvance(s), metrics.height()};
}

COLORREF CDC::GetPixel(int x, int y) const
{
    const QPoint at(ToDevice(x + m_ptOrigin.x), ToDevice(y + m_ptOrigin.y));
    return m_pTarget && m_pTarget->valid(at) ? ColorOf(m_pTarget->pixel(at)) : 0;
}

CClientDC::CClientDC(CWnd* pWnd) : m_pWnd(pWnd)
{
    // Only a CDialog has a backing image; for any other window the target stays null and every
    // drawing call does nothing.
    if (auto* pDialog = dynamic_cast<CDialog*>(pWnd))
        SetTarget(pDialog->BackingImage());
}

CClientDC::~CClientDC()
{
    // All changes made through this DC reach the screen as one update of their union.
    if (auto* pDialog = dynamic_cast<CDialog*>(m_pWnd))
        pDialog->FlushBacking(m_rcDirty);
}

void CClientDC::Touched(const CRect& rc)
{
    if (rc.IsRectEmpty())
        return;
    // The first change becomes the dirty rectangle itself; later ones grow it to the bounding box
    // of both.
    if (m_rcDirty.IsRectEmpty()) {
        m_rcDirty = rc;
        return;
    }
    m_rcDirty = {std::min(m_rcDirty.left, rc.left), std::min(m_rcDirty.top, rc.top), std::max(m_rcDirty.right, rc.right),
                 std::max(m_rcDirty.bottom, rc.bottom)};
}
