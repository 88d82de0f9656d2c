// Build tool: the desktop icons, drawn by the artwork code at every size.
//   tq7_iconset FOLDER
// writes FOLDER/NxN/apps/tq7.png and FOLDER/NxN/mimetypes/application-x-tq7-deck.png
// for each icon size, the layout of an icon theme such as hicolor.
#include "PngWriter.h"

#include "res/Artwork.h"

#include <filesystem>
#include <iostream>
#include <string>

namespace {

struct IconFile
{
    IconKind kind;
    const char* folder;
    const char* name;
};

constexpr IconFile kFiles[] = {
    {IconKind::Program, "apps", "tq7.png"},
    {IconKind::Deck, "mimetypes", "application-x-tq7-deck.png"},
};

bool WriteIcon(const std::filesystem::path& root, const IconFile& file, int size)
{
    const std::string sizeName = std::to_string(size) + "x" + std::to_string(size);
    const std::filesystem::path folder = root / sizeName / file.folder;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    Bitmap icon;
    return RenderIcon(file.kind, size, icon) && WritePng(icon, (folder / file.name).string());
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: tq7_iconset FOLDER\n";
        return 2;
    }
    for (const IconFile& file : kFiles) {
        for (int size : kIconSizes) {
            if (!WriteIcon(argv[1], file, size)) {
                std::cerr << "tq7_iconset: cannot write the " << size << " pixel " << file.name << " in " << argv[1] << "\n";
                return 1;
            }
        }
    }
    return 0;
}
