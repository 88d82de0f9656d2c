// Writes a contact sheet of the program's artwork, so that the whole set can
// be looked at at once:
//   tq7_contactsheet sheet.png [--scale N] [--width PIXELS] [ID...]
// Without ids, every bitmap and the icon are on the sheet.
#include "ContactSheet.h"
#include "PngWriter.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Options
{
    std::string path;
    int scale = 1;
    int width = 1560;
    std::vector<int> ids;
};

bool ParseOptions(int argc, char** argv, Options& opt)
{
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--scale" || arg == "--width") && i + 1 < argc)
            (arg == "--scale" ? opt.scale : opt.width) = std::atoi(argv[++i]);
        else if (opt.path.empty())
            opt.path = arg;
        else
            opt.ids.push_back(std::atoi(arg.c_str()));
    }
    return !opt.path.empty() && opt.scale >= 1 && opt.scale <= 16 && opt.width > 0;
}

} // namespace

int main(int argc, char** argv)
{
    Options opt;
    if (!ParseOptions(argc, argv, opt)) {
        std::fprintf(stderr, "usage: %s sheet.png [--scale N] [--width PIXELS] [ID...]\n", argv[0]);
        return 2;
    }
    if (opt.ids.empty())
        opt.ids = BitmapIds();
    if (!WritePng(MakeContactSheet(opt.ids, opt.width, opt.scale), opt.path)) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], opt.path.c_str());
        return 1;
    }
    return 0;
}
