#include "platform/DC.h"
#include "platform/Dialog.h"

#include "res/Artwork.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

namespace {

// The faces the windows ask for, and the installed faces that stand in.
struct FaceSubstitute {
    const char* pFace;
    const char* pInstalled;
};
constexpr FaceSubstitute kFaceSubstitutes[] = {
    {"MS Gothic", "IPAGothic"},
    {"MS ゴシック", "IPAGothic"},
    {"ＭＳ ゴシック", "IPAGothic"},
    {"MS PGothic", "IPAPGothic"},
    {"ＭＳ Ｐゴシック", "IPAPGothic"},
};

void InstallFaceSubstitutes()
{
    static bool bInstalled = false;
    if (bInstalled)
        return;
    bInstalled = true;
    for (const FaceSubstitute& s : kFaceSubstitutes)
        QFont::insertSubstitution(QString::fromUtf8(s.pFace), QString::fromUtf8(s.pInstalled));
}

QRgb PixelOf(COLORREF cr)
{
    return qRgb(GetRValue(cr), GetGValue(cr), GetBValue(cr));
}

COLORREF ColorOf(QRgb px)
{
    return RGB(qRed(px), qGreen(px), qBlue(px));
}

// The raster operations on a row of 0xFFRRGGBB pixels; alpha stays set.
void CombineRow(QRgb* pDst, const QRgb* pSrc, int n, unsigned rop)
{
    switch (rop) {
    case SRCAND:
        for (int i = 0; i < n; ++i)
            pDst[i] = (pDst[i] & pSrc[i]) | 0xFF000000u;
        break;
    case SRCPAINT:
        for (int i = 0; i < n; ++i)
            pDst[i] |= pSrc[i] | 0xFF000000u;
        break;
    default:
        std::memcpy(pDst, pSrc, static_cast<size_t>(n) * sizeof(QRgb));
        break;
    }
}

// The artwork drawn once per id; images are shared until written to.
const QImage* CachedArtwork(int nID)
{
    static std::map<int, QImage> cache;
    if (const auto it = cache.find(nID); it != cache.end())
        return &it->second;
    Bitmap art;
    if (!RenderBitmap(nID, art) || art.nWidth <= 0 || art.nHeight <= 0)
        return nullptr;
    QImage image(art.nWidth, art.nHeight, QImage::Format_RGB32);
    for (int y = 0; y < art.nHeight; ++y) {
        auto* pLine = reinterpret_cast<QRgb*>(image.scanLine(y));
        const std::uint32_t* pArt = art.pixels.data() + static_cast<size_t>(y) * art.nWidth;
        for (int x = 0; x < art.nWidth; ++x)
            pLine[x] = pArt[x] | 0xFF000000u;
    }
    return &cache.emplace(nID, std::move(image)).first->second;
}

}  // namespace

CFont::CFont() = default;
CFont::~CFont() = default;

bool CFont::CreatePointFont(int nPointSize, const std::string& faceName)
{
    InstallFaceSubstitutes();
    m_pFont = std::make_unique<QFont>(QString::fromUtf8(faceName.c_str()));
    // Points at 96 dpi, rounded to whole pixels.
    m_pFont->setPixelSize(static_cast<int>(std::lround(nPointSize / 10.0 * 96.0 / 72.0)));
    m_pFont->setHintingPreference(QFont::PreferFullHinting);
    m_pFont->setStyleStrategy(QFont::NoSubpixelAntialias);
    return true;
}

int CFont::PixelSize() const
{
    return m_pFont ? m_pFont->pixelSize() : 0;
}

std::string CFont::ResolvedFamily() const
{
    return m_pFont ? QFontInfo(*m_pFont).family().toStdString() : std::string();
}

const CFont& DialogFont()
{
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
    const QImage* pArt = CachedArtwork(nID);
    if (!pArt)
        return false;
    m_pImage = std::make_unique<QImage>(*pArt);
    return true;
}

bool CBitmap::CreateBitmap(int cx, int cy, COLORREF crFill)
{
    m_pImage = std::make_unique<QImage>(std::max(cx, 1), std::max(cy, 1), QImage::Format_RGB32);
    m_pImage->fill(PixelOf(crFill));
    return true;
}

CSize CBitmap::GetSize() const
{
    return m_pImage ? CSize{m_pImage->width(), m_pImage->height()} : CSize{};
}

COLORREF CBitmap::GetPixel(int x, int y) const
{
    return m_pImage && m_pImage->valid(x, y) ? ColorOf(m_pImage->pixel(x, y)) : 0;
}

CDC::CDC() : m_pFont(&DialogFont()) {}
CDC::~CDC() = default;

bool CDC::CreateCompatibleDC(int cx, int cy)
{
    m_pOwn = std::make_unique<QImage>(std::max(cx, 1), std::max(cy, 1), QImage::Format_RGB32);
    m_pOwn->fill(qRgb(0, 0, 0));
    m_pTarget = m_pOwn.get();
    return true;
}

void CDC::SelectObject(CBitmap* pBitmap)
{
    m_pTarget = pBitmap ? pBitmap->Image() : nullptr;
}

void CDC::SelectObject(const CFont* pFont)
{
    m_pFont = (pFont && pFont->IsCreated()) ? pFont : &DialogFont();
}

CRect CDC::ClipToSurface(int& x, int& y, int& cx, int& cy) const
{
    x += m_ptOrigin.x;
    y += m_ptOrigin.y;
    CRect rc{std::max(x, 0), std::max(y, 0), std::min(x + cx, m_pTarget->width()), std::min(y + cy, m_pTarget->height())};
    if (rc.IsRectEmpty())
        rc.SetRectEmpty();
    return rc;
}

void CDC::BitBlt(int x, int y, int cx, int cy, const CDC* pSrc, int xSrc, int ySrc, unsigned rop)
{
    if (!m_pTarget || !pSrc || !pSrc->m_pTarget)
        return;
    const QImage& src = *pSrc->m_pTarget;
    xSrc += pSrc->m_ptOrigin.x;
    ySrc += pSrc->m_ptOrigin.y;
    // Clip the destination, then the source, keeping both in step.
    CRect rc = ClipToSurface(x, y, cx, cy);
    rc.left = std::max(rc.left, x - xSrc);
    rc.top = std::max(rc.top, y - ySrc);
    rc.right = std::min(rc.right, x - xSrc + src.width());
    rc.bottom = std::min(rc.bottom, y - ySrc + src.height());
    if (rc.IsRectEmpty())
        return;
    const int nWidth = rc.Width();
    for (int ty = rc.top; ty < rc.bottom; ++ty) {
        auto* pDst = reinterpret_cast<QRgb*>(m_pTarget->scanLine(ty)) + rc.left;
        const auto* pFrom = reinterpret_cast<const QRgb*>(src.constScanLine(ySrc + ty - y)) + (xSrc + rc.left - x);
        CombineRow(pDst, pFrom, nWidth, rop);
    }
    Touched(rc);
}

void CDC::DrawBitmap(const CBitmap& bitmap, int x, int y, unsigned rop)
{
    if (!bitmap.IsLoaded())
        return;
    CDC src;
    src.SelectObject(const_cast<CBitmap*>(&bitmap));
    const CSize size = bitmap.GetSize();
    BitBlt(x, y, size.cx, size.cy, &src, 0, 0, rop);
}

void CDC::FillSolidRect(const CRect& rcFill, COLORREF cr)
{
    if (!m_pTarget)
        return;
    int x = rcFill.left, y = rcFill.top, cx = rcFill.Width(), cy = rcFill.Height();
    const CRect rc = ClipToSurface(x, y, cx, cy);
    const QRgb px = PixelOf(cr);
    for (int ty = rc.top; ty < rc.bottom; ++ty) {
        auto* pLine = reinterpret_cast<QRgb*>(m_pTarget->scanLine(ty));
        std::fill(pLine + rc.left, pLine + rc.right, px);
    }
    Touched(rc);
}

void CDC::FrameRect(const CRect& rc, COLORREF cr)
{
    if (rc.IsRectEmpty())
        return;
    FillSolidRect({rc.left, rc.top, rc.right, rc.top + 1}, cr);
    FillSolidRect({rc.left, rc.bottom - 1, rc.right, rc.bottom}, cr);
    FillSolidRect({rc.left, rc.top, rc.left + 1, rc.bottom}, cr);
    FillSolidRect({rc.right - 1, rc.top, rc.right, rc.bottom}, cr);
}

void CDC::TextOut(int x, int y, const std::string& text)
{
    if (!m_pTarget || text.empty())
        return;
    const CSize extent = GetTextExtent(text);
    if (m_nBkMode == OPAQUE)
        FillSolidRect({x, y, x + extent.cx, y + extent.cy}, m_crBk);
    const QFontMetrics metrics(*m_pFont->Font());
    QPainter painter(m_pTarget);
    painter.setFont(*m_pFont->Font());
    painter.setPen(QColor(GetRValue(m_crText), GetGValue(m_crText), GetBValue(m_crText)));
    painter.drawText(QPoint(x + m_ptOrigin.x, y + m_ptOrigin.y + metrics.ascent()), QString::fromUtf8(text.c_str()));
    int tx = x, ty = y, cx = extent.cx, cy = extent.cy;
    Touched(ClipToSurface(tx, ty, cx, cy));
}

CSize CDC::GetTextExtent(const std::string& text) const
{
    const QFontMetrics metrics(*m_pFont->Font());
    const QString s = QString::fromUtf8(text.c_str());
    return {metrics.horizontalAdvance(s), metrics.height()};
}

COLORREF CDC::GetPixel(int x, int y) const
{
    x += m_ptOrigin.x;
    y += m_ptOrigin.y;
    return m_pTarget && m_pTarget->valid(x, y) ? ColorOf(m_pTarget->pixel(x, y)) : 0;
}

CClientDC::CClientDC(CWnd* pWnd) : m_pWnd(pWnd)
{
    if (auto* pDialog = dynamic_cast<CDialog*>(pWnd))
        SetTarget(pDialog->BackingImage());
}

CClientDC::~CClientDC()
{
    if (auto* pDialog = dynamic_cast<CDialog*>(m_pWnd))
        pDialog->FlushBacking(m_rcDirty);
}

void CClientDC::Touched(const CRect& rc)
{
    if (rc.IsRectEmpty())
        return;
    if (m_rcDirty.IsRectEmpty()) {
        m_rcDirty = rc;
        return;
    }
    m_rcDirty = {std::min(m_rcDirty.left, rc.left), std::min(m_rcDirty.top, rc.top), std::max(m_rcDirty.right, rc.right),
                 std::max(m_rcDirty.bottom, rc.bottom)};
}
