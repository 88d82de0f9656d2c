// Reads back what a real display shows, for the end-to-end scenarios:
//   tq7_e2e_screen crop DUMP.xwd X Y W H OUT.png   the region as a picture
//   tq7_e2e_screen match DUMP.xwd X Y ID INSET [OUT.png]
//       exit 0 when the region at (X, Y) shows bitmap ID pixel for pixel,
//       leaving out a border INSET pixels wide (where a neighbour may
//       overlap); 1, and the region as OUT.png, when it does not
//   tq7_e2e_screen changed BEFORE AFTER [X Y W H]
//       prints "X Y W H", the smallest rectangle holding every pixel that
//       differs between two dumps of one screen (inside the given region);
//       exit 1 when none does
// Coordinates are screen pixels of the dump: `xwd -root` (.xwd) or
// `grim -t ppm` (.ppm).
#include "PngWriter.h"
#include "PpmImage.h"
#include "XwdImage.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

int Usage()
{
    std::fprintf(stderr,
                 "usage: tq7_e2e_screen crop DUMP.xwd X Y W H OUT.png\n"
                 "       tq7_e2e_screen match DUMP.xwd X Y ID INSET [OUT.png]\n"
                 "       tq7_e2e_screen changed BEFORE.xwd AFTER.xwd [X Y W H]\n");
    return 2;
}

int Crop(const Bitmap& screen, const std::vector<std::string>& args)
{
    const Bitmap part = CropBitmap(screen, std::atoi(args[2].c_str()), std::atoi(args[3].c_str()),
                                   std::atoi(args[4].c_str()), std::atoi(args[5].c_str()));
    if (WritePng(part, args[6]))
        return 0;
    std::fprintf(stderr, "cannot write %s\n", args[6].c_str());
    return 2;
}

// Counts the differing pixels inside the border `inset` pixels wide and
// reports the first one.
int CountDifferences(const Bitmap& shown, const Bitmap& expected, int inset)
{
    int differences = 0;
    for (int y = inset; y < shown.nHeight - inset; ++y)
        for (int x = inset; x < shown.nWidth - inset; ++x) {
            const std::size_t i = std::size_t(y) * shown.nWidth + x;
            if (shown.pixels[i] != expected.pixels[i] && differences++ == 0)
                std::fprintf(stderr, "first difference at (%d, %d): shown #%06X, bitmap #%06X\n", x, y,
                             shown.pixels[i] & 0xFFFFFF, expected.pixels[i] & 0xFFFFFF);
        }
    return differences;
}

int Match(const Bitmap& screen, const std::vector<std::string>& args)
{
    const int id = std::atoi(args[4].c_str());
    Bitmap expected;
    if (!RenderBitmap(id, expected)) {
        std::fprintf(stderr, "no bitmap %d\n", id);
        return 2;
    }
    const Bitmap shown = CropBitmap(screen, std::atoi(args[2].c_str()), std::atoi(args[3].c_str()),
                                    expected.nWidth, expected.nHeight);
    const int differences = CountDifferences(shown, expected, std::atoi(args[5].c_str()));
    if (differences == 0)
        return 0;
    std::fprintf(stderr, "bitmap %d (%d x %d) differs from the screen in %d pixels\n", id, expected.nWidth,
                 expected.nHeight, differences);
    if (args.size() > 6)
        WritePng(shown, args[6]);
    return 1;
}

// What a popup brought onto the screen, or took away: the bounds of the
// pixels that differ inside the region x0, y0, w, h.
int Changed(const Bitmap& before, const Bitmap& after, int x0, int y0, int w, int h)
{
    if (before.nWidth != after.nWidth || before.nHeight != after.nHeight) {
        std::fprintf(stderr, "the dumps differ in size\n");
        return 2;
    }
    int left = after.nWidth, top = after.nHeight, right = -1, bottom = -1;
    for (int y = std::max(y0, 0); y < std::min(y0 + h, after.nHeight); ++y)
        for (int x = std::max(x0, 0); x < std::min(x0 + w, after.nWidth); ++x)
            if (before.pixels[std::size_t(y) * after.nWidth + x] != after.pixels[std::size_t(y) * after.nWidth + x]) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < 0)
        return 1;
    std::printf("%d %d %d %d\n", left, top, right - left + 1, bottom - top + 1);
    return 0;
}

bool ReadDump(const std::string& path, Bitmap& out)
{
    std::string error;
    const bool bPpm = path.size() > 4 && path.compare(path.size() - 4, 4, ".ppm") == 0;
    if (bPpm ? ReadPpm(path, out, error) : ReadXwd(path, out, error))
        return true;
    std::fprintf(stderr, "%s\n", error.c_str());
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    const bool bCrop = args.size() == 7 && args[0] == "crop";
    const bool bMatch = (args.size() == 6 || args.size() == 7) && args[0] == "match";
    const bool bChanged = (args.size() == 3 || args.size() == 7) && args[0] == "changed";
    if (!bCrop && !bMatch && !bChanged)
        return Usage();
    Bitmap screen;
    if (!ReadDump(args[1], screen))
        return 2;
    if (bChanged) {
        Bitmap after;
        if (!ReadDump(args[2], after))
            return 2;
        if (args.size() == 3)
            return Changed(screen, after, 0, 0, screen.nWidth, screen.nHeight);
        return Changed(screen, after, std::atoi(args[3].c_str()), std::atoi(args[4].c_str()),
                       std::atoi(args[5].c_str()), std::atoi(args[6].c_str()));
    }
    return bCrop ? Crop(screen, args) : Match(screen, args);
}
