/*
 * Keeps decks that could not be saved where they belong. NewRecoveryPath makes a new, unused,
 * time-stamped name in the recovery folder; NoteRecoveredDeck appends that path and the deck's
 * original place to a note file; and TakeRecoveryReport turns the note into one message and
 * removes it.
 */
#include "editor/SessionRecovery.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

fs::path RecoveryFolder()
{
    // Only absolute values count; an empty or relative one falls through to the next choice.
    if (const char* pData = std::getenv("XDG_DATA_HOME"); pData && *pData == '/')
        return fs::path(pData) / "tq7" / "recovered";
    if (const char* pHome = std::getenv("HOME"); pHome && *pHome == '/')
        return fs::path(pHome) / ".local" / "share" / "tq7" / "recovered";
    return {};
}

fs::path NoteFile()
{
    return RecoveryFolder() / "recovered.txt";
}

// A title as part of a file name: no folder separators, no leading dot.
std::string FileNamePart(const std::string& title)
{
    // An empty title becomes "deck"; replacing a leading dot keeps the file from being hidden.
    std::string part = title.empty() ? "deck" : title;
    for (char& c : part)
        if (c == '/')
            c = '_';
    if (part[0] == '.')
        part[0] = '_';
    return part;
}

std::string TimeStamp()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    return stamp;
}

}  // namespace

std::string NewRecoveryPath(const std::string& title)
{
    const fs::path folder = RecoveryFolder();
    std::error_code ec;
    if (folder.empty() || (fs::create_directories(folder, ec), ec))
        return {};
    const std::string base = FileNamePart(title) + " " + TimeStamp();
    fs::path path = folder / (base + ".tq7");
    // A name already taken gets " (2)", then " (3)" and so on, before the extension.
    for (int n = 2; fs::exists(path, ec); ++n)
        path = folder / (base + " (" + std::to_string(n) + ").tq7");
    return path.string();
}

void NoteRecoveredDeck(const std::string& path, const std::string& original)
{
    std::ofstream note(NoteFile(), std::ios::app);
    note << path << '\t' << original << '\n';
}

std::string TakeRecoveryReport()
{
    const fs::path noteFile = NoteFile();
    std::ifstream note(noteFile);
    std::string report, line;
    while (std::getline(note, line)) {
        const std::size_t tab = line.find('\t');
        // A line without a tab is all path and is reported as a new deck.
        const std::string original = tab == std::string::npos ? "" : line.substr(tab + 1);
        report += "\n" + line.substr(0, tab);
        report += original.empty() ? " (a new deck)" : " (" + original + ")";
    }
    note.close();
    std::error_code ec;
    // The note is removed whether or not it held lines, and a failed removal is ignored.
    fs::remove(noteFile, ec);
    if (report.empty())
        return {};
    return "When the last session ended, the editor had unsaved items it could not save "
           "where they belong. They were kept in:" + report;
}
