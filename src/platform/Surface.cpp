/*
 * Converts between program pixels and device pixels at the screen's scale, and combines blocks of
 * RGB32 pixels between images by copy, AND or OR. For one axis, MapSpan finds which destination
 * device pixels a program span covers and which source pixel feeds each. CombineSurfaces runs it
 * on both axes and writes row by row, gathering pixels first when the source columns skip or
 * repeat. ArtworkForPlace renders each id once per sub-pixel phase of its position and keeps the
 * image in a static map that never erases, so the pointers it returns stay valid. DeviceScale is
 * read from the application once and then fixed.
 */
#include "platform/Surface.h"

#include "platform/DC.h"

#include "res/Artwork.h"

#include <QGuiApplication>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <tuple>
#include <vector>

namespace {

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
    // Any rop other than SRCAND and SRCPAINT is a plain copy.
    default:
        std::memcpy(pDst, pSrc, static_cast<size_t>(n) * sizeof(QRgb));
        break;
    }
}

// The device columns (or rows) from d0 on that a span of n program pixels
// at `dst` covers, each with the source column at the same program point
// of the span at `src`; only those inside both surfaces.
struct SpanMap {
    int d0 = 0;
    std::vector<int> from;
    bool bContiguous = true;
};

SpanMap MapSpan(int dst, int src, int n, int nDstLimit, int nSrcLimit)
{
    const double s = DeviceScale();
    SpanMap map;
    // Only device pixels inside [0, nDstLimit) are visited, which clips to the destination.
    for (int d = std::max(ToDevice(dst), 0); d < std::min(ToDevice(dst + n), nDstLimit); ++d) {
        // The device pixel's centre, as a program point of the span.
        const double u = (d + 0.5) / s - dst;
        // The small nudge keeps an exact product from flooring one too low through rounding: at
        // scale 1.5 with dst 1 and src 2, d 2 gives u = 2.5/1.5 - 1 ≈ 0.667 and (2 + 0.667) * 1.5
        // ≈ 4.0, which must give 4, not 3.
        const int from = static_cast<int>(std::floor((src + u) * s + 1e-9));
        if (from < 0 || from >= nSrcLimit)
            continue;
        if (map.from.empty())
            map.d0 = d;
        // Stays true only while each source column is one past the previous, which lets the caller
        // read straight from the scanline. Because `from` never decreases as d grows, skipped
        // pixels lie only at the ends, so the kept ones are consecutive from d0.
        map.bContiguous = map.bContiguous && (map.from.empty() || from == map.from.back() + 1);
        map.from.push_back(from);
    }
    return map;
}

// Where program coordinate v falls inside a device pixel, in 1/4096ths:
// a drawing depends on its place only through this.
int Phase(int v)
{
    // At scale 1.5, v = 3 lands at 4.5 and gives phase 2048, while v = 2 lands at 3.0 and gives 0.
    // Places with equal phase render identically, which is why the artwork cache keys on it.
    const double at = v * DeviceScale();
    return static_cast<int>(std::lround((at - std::floor(at)) * 4096.0));
}

QImage ImageOf(const Bitmap& art)
{
    QImage image(art.nWidth, art.nHeight, QImage::Format_RGB32);
    for (int y = 0; y < art.nHeight; ++y) {
        auto* pLine = reinterpret_cast<QRgb*>(image.scanLine(y));
        const std::uint32_t* pArt = art.pixels.data() + static_cast<size_t>(y) * art.nWidth;
        for (int x = 0; x < art.nWidth; ++x)
            pLine[x] = pArt[x] | 0xFF000000u;
    }
    image.setDevicePixelRatio(DeviceScale());
    return image;
}

}  // namespace

double DeviceScale()
{
    // The first non-zero ratio is stored for the process's life. Before the QGuiApplication
    // exists, 1 is returned but not stored, so a later call still reads the screen.
    static double scale = 0.0;
    if (scale == 0.0 && qGuiApp)
        scale = qGuiApp->devicePixelRatio();
    return scale > 0.0 ? scale : 1.0;
}

int ToDevice(int v)
{
    // Rounds half up: at scale 1.5, v = 1 gives floor(1.5 + 0.5) = 2.
    return static_cast<int>(std::floor(v * DeviceScale() + 0.5));
}

CRect ToDevice(const CRect& rc)
{
    return {ToDevice(rc.left), ToDevice(rc.top), ToDevice(rc.right), ToDevice(rc.bottom)};
}

CRect FromDevice(const CRect& rc)
{
    // Left and top round down and right and bottom round up, so the result covers every device
    // pixel of rc: at 1.5, device (2, 0, 5, 3) gives (1, 0, 4, 2).
    const double s = DeviceScale();
    return {static_cast<int>(std::floor(rc.left / s)), static_cast<int>(std::floor(rc.top / s)),
            static_cast<int>(std::ceil(rc.right / s)), static_cast<int>(std::ceil(rc.bottom / s))};
}

QImage NewSurface(int cx, int cy)
{
    // At least one device pixel per side, so a zero or negative size still yields a usable image.
    QImage image(std::max(ToDevice(cx), 1), std::max(ToDevice(cy), 1), QImage::Format_RGB32);
    image.setDevicePixelRatio(DeviceScale());
    image.fill(qRgb(0, 0, 0));
    return image;
}

const QImage* ArtworkForPlace(int nID, int x, int y)
{
    static std::map<std::tuple<int, int, int>, QImage> cache;
    const auto key = std::make_tuple(nID, Phase(x), Phase(y));
    if (const auto it = cache.find(key); it != cache.end())
        return &it->second;
    Bitmap art;
    // A failed render is not cached, so an unknown id is looked up again on every call.
    if (!RenderBitmap(nID, art, DeviceScale(), x, y) || art.nWidth <= 0 || art.nHeight <= 0)
        return nullptr;
    return &cache.emplace(key, ImageOf(art)).first->second;
}

CRect CombineSurfaces(QImage& dst, int x, int y, int cx, int cy, const QImage& src, int xSrc, int ySrc, unsigned rop)
{
    const SpanMap cols = MapSpan(x, xSrc, cx, dst.width(), src.width());
    const SpanMap rows = MapSpan(y, ySrc, cy, dst.height(), src.height());
    if (cols.from.empty() || rows.from.empty())
        return {};
    const int n = static_cast<int>(cols.from.size());
    // The gather buffer is sized only when columns are not contiguous; otherwise rows are read in
    // place.
    std::vector<QRgb> gathered(cols.bContiguous ? 0 : n);
    for (size_t i = 0; i < rows.from.size(); ++i) {
        const auto* pLine = reinterpret_cast<const QRgb*>(src.constScanLine(rows.from[i]));
        const QRgb* pFrom = pLine + cols.from.front();
        if (!cols.bContiguous) {
            std::transform(cols.from.begin(), cols.from.end(), gathered.begin(), [pLine](int c) { return pLine[c]; });
            pFrom = gathered.data();
        }
        CombineRow(reinterpret_cast<QRgb*>(dst.scanLine(rows.d0 + static_cast<int>(i))) + cols.d0, pFrom, n, rop);
    }
    return {cols.d0, rows.d0, cols.d0 + n, rows.d0 + static_cast<int>(rows.from.size())};
}

CRect CombineInPlace(QImage& dst, int dx, int dy, const QImage& src, unsigned rop)
{
    // Works purely in device pixels with no scaling: the source placed at (dx, dy), intersected
    // with the destination.
    const CRect rc{std::max(dx, 0), std::max(dy, 0), std::min(dx + src.width(), dst.width()),
                   std::min(dy + src.height(), dst.height())};
    if (rc.IsRectEmpty())
        return {};
    for (int y = rc.top; y < rc.bottom; ++y) {
        const auto* pFrom = reinterpret_cast<const QRgb*>(src.constScanLine(y - dy)) + (rc.left - dx);
        CombineRow(reinterpret_cast<QRgb*>(dst.scanLine(y)) + rc.left, pFrom, rc.Width(), rop);
    }
    return rc;
}
