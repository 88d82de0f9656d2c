/*
 * Implements the info command: loads a deck and prints its headings, item count, bookmark count,
 * both list cursors and every drill setting as "name: value" lines, then an encoding report. The
 * settings are printed by walking kSettingRows, a table of names and pointers to DrillSettings
 * members, so the printed order is the table's order.
 */
#include "Command.h"
#include "DeckEncoding.h"
#include "DeckSource.h"
#include "Printable.h"

namespace {

// The settings in the order the deck stores them, under their own names.
struct SettingRow {
    const char* name;
    // A pointer to a DrillSettings member, read as an int when printed.
    SettingField field;
};
constexpr SettingRow kSettingRows[] = {
    {"m_bNumbering", &DrillSettings::m_bNumbering},
    {"m_nQuestionSide", &DrillSettings::m_nQuestionSide},
    {"m_nDrillMode", &DrillSettings::m_nDrillMode},
    {"m_bRandom", &DrillSettings::m_bRandom},
    {"m_bReverse", &DrillSettings::m_bReverse},
    {"m_nPageSize", &DrillSettings::m_nPageSize},
    {"m_bOneByOne", &DrillSettings::m_bOneByOne},
    {"m_bBookmarkList", &DrillSettings::m_bBookmarkList},
    {"m_bSupportDisplayA", &DrillSettings::m_bSupportDisplayA},
    {"m_bSupportDisplayB", &DrillSettings::m_bSupportDisplayB},
    {"m_bSupportListA", &DrillSettings::m_bSupportListA},
    {"m_bSupportListB", &DrillSettings::m_bSupportListB},
    {"m_bSupportAssistA", &DrillSettings::m_bSupportAssistA},
    {"m_bSupportAssistB", &DrillSettings::m_bSupportAssistB},
    {"m_bAlignLeftA", &DrillSettings::m_bAlignLeftA},
    {"m_bAlignLeftB", &DrillSettings::m_bAlignLeftB},
    {"m_bAutoSupportA", &DrillSettings::m_bAutoSupportA},
    {"m_bAutoSupportB", &DrillSettings::m_bAutoSupportB},
    {"m_bSolid", &DrillSettings::m_bSolid},
    {"m_bAlternateBlank", &DrillSettings::m_bAlternateBlank},
    {"m_bSingleA", &DrillSettings::m_bSingleA},
    {"m_bSingleB", &DrillSettings::m_bSingleB},
    {"m_bSupportRefA", &DrillSettings::m_bSupportRefA},
    {"m_bSupportRefB", &DrillSettings::m_bSupportRefB},
    {"m_bLineSingleA", &DrillSettings::m_bLineSingleA},
    {"m_bLineSingleB", &DrillSettings::m_bLineSingleB},
    {"m_bLinePareA", &DrillSettings::m_bLinePareA},
    {"m_bLinePareB", &DrillSettings::m_bLinePareB},
    {"m_bSelectionMode", &DrillSettings::m_bSelectionMode},
};

// The labels of the mode button.
const char* DrillModeLabel(int mode)
{
    // Only 1 to 3 carry a label; any other value prints the bare number, as "m_nDrillMode: 0".
    switch (mode) {
    case 1: return " (LIST)";
    case 2: return " (TEST)";
    case 3: return " (LEARNING)";
    default: return "";
    }
}

void PrintList(std::ostream& out, const char* name, const ListCursor& list)
{
    // Each field is prefixed with the list's name, as "m_main.nSel: 4".
    const std::string prefix = std::string(name) + ".";
    out << prefix << "nSel: " << list.nSel << "\n"
        << prefix << "nPos: " << list.nPos << "\n"
        << prefix << "nStart: " << list.nStart << "\n"
        << prefix << "nEnd: " << list.nEnd << "\n"
        << prefix << "nOrderPos: " << list.nOrderPos << "\n";
}

int CountBookmarks(const DrillDocument& doc)
{
    int n = 0;
    // Any nonzero flag counts as one bookmark.
    for (int i = 0; i < doc.m_nCount; ++i)
        n += doc.m_pBookmark[i] != 0;
    return n;
}

void PrintSettings(std::ostream& out, const DrillSettings& set)
{
    for (const SettingRow& row : kSettingRows) {
        const int v = set.*row.field;
        // The drill mode is found by comparing member pointers, so its label follows it wherever
        // its row stands in the table.
        out << row.name << ": " << v << (row.field == &DrillSettings::m_nDrillMode ? DrillModeLabel(v) : "") << "\n";
    }
}

int RunInfo(const CommandLine& line, Console& io)
{
    DrillDocument doc;
    std::string error;
    // A load failure prints only the error and nothing of the deck.
    if (!LoadDeck(line.operands[0], doc, error)) {
        io.err << error << "\n";
        return kExitFailed;
    }
    // Headings go through Printable, so control bytes in them cannot disturb the output lines.
    io.out << "m_strHeadingA: " << Printable(doc.m_strHeadingA) << "\n"
           << "m_strHeadingB: " << Printable(doc.m_strHeadingB) << "\n"
           << "m_nCount: " << doc.m_nCount << "\n"
           << "bookmarks: " << CountBookmarks(doc) << "\n";
    PrintList(io.out, "m_main", doc.m_main);
    PrintList(io.out, "m_bm", doc.m_bm);
    PrintSettings(io.out, doc.m_set);
    // DeckEncodingReport also fills guess, but only the line it returns is printed.
    std::string guess;
    io.out << "encoding: " << DeckEncodingReport(doc, guess) << "\n";
    return kExitOk;
}

} // namespace

const Command kInfoCommand = {
    "info",
    "info DECK",
    "Prints what DECK holds besides its items, one \"name: value\" line each:\n"
    "the side headings, the item count, the number of bookmarked items, the\n"
    "cursors and ranges of the main list (m_main) and the bookmark list (m_bm),\n"
    "every drill setting in the order the deck stores them, and whether its\n"
    "headings and texts are UTF-8 (if not: where the first that is not stands,\n"
    "and which legacy encoding they look like). Control characters in a\n"
    "heading are shown as \\xNN, a backslash as \\\\.\n",
    {},
    1,
    RunInfo,
};
