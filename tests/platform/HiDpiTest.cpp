// The windows at the screen's scale. CTest runs these at 1, 2 and 1.5
// (QT_SCALE_FACTOR): geometry stays in program pixels, the window holds
// that many device pixels to each, the artwork is drawn for the device
// grid from its drawing code, texts at full resolution, and pieces drawn
// separately meet without a gap.
#include "TestDialog.h"

#include "platform/DC.h"
#include "res/Artwork.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace {

constexpr COLORREF kMagenta = RGB(255, 0, 255);
constexpr int kButton = 202;  // a 15 x 15 button with a glyph
constexpr int kBox = 208;     // a 15 x 15 box
constexpr int kRing = 260;    // the round mark, 17 x 17
constexpr int kPanel = 186;   // the search window's panel, 389 x 43

double Scale()
{
    return qGuiApp->devicePixelRatio();
}

int Device(int v)
{
    return static_cast<int>(std::floor(v * Scale() + 0.5));
}

// What the window shows, one image pixel to one device pixel.
QImage Shot(CDialog& dialog)
{
    return dialog.Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QRgb PixelOf(COLORREF cr)
{
    return qRgb(GetRValue(cr), GetGValue(cr), GetBValue(cr));
}

// Runs `draw` on the window's client area, then returns what it shows.
QImage DrawAndShoot(const std::function<void(CDC& dc)>& draw)
{
    TestDialog dialog;
    QImage shot;
    dialog.RunWith([&] {
        {
            CClientDC dc(&dialog);
            dc.FillSolidRect({0, 0, 300, 200}, kMagenta);
            draw(dc);
        }
        shot = Shot(dialog);
    });
    return shot;
}

// How many pixels of the artwork `id` placed at (x, y) the shot shows
// otherwise than the artwork drawn for that place at the device scale.
int Mismatches(const QImage& shot, int id, int x, int y)
{
    Bitmap art;
    if (!RenderBitmap(id, art, Scale(), x, y))
        return -1;
    int mismatches = 0;
    for (int py = 0; py < art.nHeight; ++py) {
        for (int px = 0; px < art.nWidth; ++px) {
            const QPoint at(Device(x) + px, Device(y) + py);
            if (shot.valid(at) && shot.pixel(at) != (art.pixels[static_cast<size_t>(py) * art.nWidth + px] | 0xFF000000u))
                ++mismatches;
        }
    }
    return mismatches;
}

TEST(HiDpi, RunsAtTheScaleAsked)
{
    const char* pFactor = std::getenv("QT_SCALE_FACTOR");
    EXPECT_DOUBLE_EQ(Scale(), pFactor ? std::atof(pFactor) : 1.0);
}

TEST(HiDpi, WindowHoldsItsSizeInDevicePixels)
{
    TestDialog dialog;
    QSize shown, size;
    dialog.RunWith([&] {
        shown = Shot(dialog).size();
        size = dialog.Widget()->size();
    });
    EXPECT_EQ(shown, QSize(Device(300), Device(200)));
    EXPECT_EQ(size, QSize(300, 200)) << "geometry stays in program pixels";
}

// Beside the test dialog's edits. The panel is clipped by the window; the
// others lie side by side at places that fall in the middle of a device
// pixel at 1.5.
TEST(HiDpi, ArtworkShowsAsDrawnForTheDeviceGrid)
{
    const struct { int id, x, y; } placed[] = {
        {kButton, 143, 7}, {kBox, 158, 7}, {kRing, 173, 7}, {kButton, 190, 8}, {kPanel, 141, 31},
    };
    const QImage shot = DrawAndShoot([&](CDC& dc) {
        for (const auto& p : placed) {
            CBitmap bitmap;
            bitmap.LoadBitmap(p.id);
            dc.DrawBitmap(bitmap, p.x, p.y);
        }
    });
    for (const auto& p : placed)
        EXPECT_EQ(Mismatches(shot, p.id, p.x, p.y), 0) << "bitmap " << p.id << " at " << p.x << "," << p.y;
}

// Glyph edges fall inside program pixels: the text is not drawn at one
// pixel in the program's geometry and then enlarged.
TEST(HiDpi, TextIsDrawnAtFullResolution)
{
    if (Scale() < 2.0)
        GTEST_SKIP() << "a program pixel must hold several device pixels";
    CSize extent;
    const QImage shot = DrawAndShoot([&](CDC& dc) {
        dc.SetBkColor(RGB(255, 255, 255));
        dc.SetTextColor(RGB(0, 0, 0));
        dc.TextOut(10, 150, "Wing 翼 Qg");
        extent = dc.GetTextExtent("Wing 翼 Qg");
    });
    int split = 0;
    for (int y = 150; y < 150 + extent.cy; ++y) {
        for (int x = 10; x < 10 + extent.cx; ++x) {
            const QRgb first = shot.pixel(Device(x), Device(y));
            bool uniform = true;
            for (int dy = Device(y); dy < Device(y + 1); ++dy)
                for (int dx = Device(x); dx < Device(x + 1); ++dx)
                    uniform = uniform && shot.pixel(dx, dy) == first;
            split += uniform ? 0 : 1;
        }
    }
    EXPECT_GT(split, 20);
}

// A composition in a memory surface copied to a place that falls
// differently on the device grid, next to fills and bitmaps: no device
// pixel between them is left undrawn, and the one-pixel edges survive.
TEST(HiDpi, PiecesMeetWithoutSeams)
{
    CBitmap button;
    button.LoadBitmap(kButton);
    const COLORREF edge = button.GetPixel(7, 14);
    const QImage shot = DrawAndShoot([&](CDC& dc) {
        CDC memory;
        memory.CreateCompatibleDC(61, 23);
        memory.DrawBitmap(button, 0, 0);
        memory.FillSolidRect({15, 0, 61, 23}, RGB(200, 200, 200));
        memory.FrameRect({15, 0, 61, 23}, RGB(20, 20, 20));
        dc.BitBlt(141, 77, 61, 23, &memory, 0, 0, SRCCOPY);
        dc.FillSolidRect({202, 77, 225, 100}, RGB(90, 90, 90));
        for (int x = 225; x < 270; x += 15)
            dc.DrawBitmap(button, x, 77 + (x & 1));
        dc.FillSolidRect({225, 92, 270, 100}, RGB(90, 90, 90));
        dc.FillSolidRect({225, 77, 270, 78}, RGB(90, 90, 90));
    });
    for (int y = Device(77); y < Device(100); ++y)
        for (int x = Device(141); x < Device(270); ++x)
            ASSERT_NE(shot.pixel(x, y), PixelOf(kMagenta)) << "device pixel " << x << "," << y;
    EXPECT_EQ(shot.pixel(Device(141 + 7), Device(77 + 14)), PixelOf(edge)) << "the button's bottom edge";
    EXPECT_EQ(shot.pixel(Device(141 + 60), Device(77 + 5)), qRgb(20, 20, 20)) << "the frame's right edge";
    EXPECT_EQ(shot.pixel(Device(141 + 30), Device(77 + 22)), qRgb(20, 20, 20)) << "the frame's bottom edge";
}

} // namespace
