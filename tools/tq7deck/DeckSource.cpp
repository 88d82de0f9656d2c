#include "DeckSource.h"

#include "Printable.h"

#include <sys/stat.h>

#include <utility>

namespace {

// Some of the program's messages end in spaces that widen a message box;
// a terminal line needs none.
std::string TrimRight(std::string text)
{
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

} // namespace

DeckImagePtr ReadCheckedDeck(const std::string& path, std::string& error)
{
    // Opening a pipe or a device could wait for ever; only files are decks.
    struct stat st {};
    if (stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        error = Printable(path) + ": not a deck file but a folder or a device";
        return nullptr;
    }
    DeckStatus status;
    DeckImagePtr image = ReadDeck(path, status);
    if (!image)
        error = Printable(path) + ": " + TrimRight(status.message);
    return image;
}

bool LoadDeck(const std::string& path, DrillDocument& doc, std::string& error)
{
    DeckImagePtr image = ReadCheckedDeck(path, error);
    if (!image)
        return false;
    doc.AllocateArrays();
    doc.Reset();
    InstallDeck(doc, std::move(image));
    doc.m_strPath = path;
    doc.m_strTitle = FileTitle(path);
    return true;
}
