// Reads back what a real display shows, for the end-to-end scenarios:
//   tq7_e2e_screen crop DUMP.xwd X Y W H OUT.png   the region as a picture
//   tq7_e2e_screen match DUMP.xwd X Y ID INSET [OUT.png]
//       exit 0 when the region at (X, Y) shows bitmap ID pixel for pixel,
//       leaving out a border INSET pixels wide (where a neighbour may
//       overlap); 1, and the region as OUT.png, when it does not
// Coordinates are screen pixels of the dump (`xwd -root`).
#include "PngWriter.h"
#include "XwdImage.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

int Usage()
{
    std::fprintf(stderr,
                 "usage: tq7_e2e_screen crop DUMP.xwd X Y W H OUT.png\n"
                 "       tq7_e2e_screen match DUMP.xwd X Y ID INSET [OUT.png]\n");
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

}  // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    const bool bCrop = args.size() == 7 && args[0] == "crop";
    const bool bMatch = (args.size() == 6 || args.size() == 7) && args[0] == "match";
    if (!bCrop && !bMatch)
        return Usage();
    Bitmap screen;
    std::string error;
    if (!ReadXwd(args[1], screen, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    return bCrop ? Crop(screen, args) : Match(screen, args);
}
