/*
 * Reads the command line for the options that act before the program starts. Help and version
 * print their answer and give an exit status. The import option gives whether to import and which
 * file.
 */
#include "app/ProgramOptions.h"

#include <algorithm>

namespace {

void PrintHelp(std::ostream& out)
{
    out << "usage: tq7 [DECK.tq7]\n"
           "       tq7 --import [FILE]\n"
           "       tq7 --help | --version\n"
           "\n"
           "Opens DECK.tq7 in the drill window, where the drill resumes where it\n"
           "stopped; without DECK the window opens with no deck. A deck is a file\n"
           "whose name ends in \".tq7\". While TQ7 runs, a second start ends at once.\n"
           "\n"
           "  -h, --help       show this text\n"
           "  --version        show the version\n"
           "  --import [FILE]  make a deck from FILE (an Anki package, a KVTML file,\n"
           "                   a TSV or CSV table; asked for when not given), saved\n"
           "                   where the save dialog says, and open it; as\n"
           "                   \"tq7deck import\" does, see tq7deck(1)\n"
           "\n"
           "The keys of the drill window and the editor are listed in the README,\n"
           "under the heading \"Keys\" (installed as share/doc/tq7/README.md);\n"
           "see also tq7(1) and tq7deck(1).\n";
}

// True when any argument equals any of the names exactly, so "--help=x" or "-hv" matches nothing.
bool Given(const std::vector<std::string>& args, std::initializer_list<const char*> names)
{
    return std::any_of(args.begin(), args.end(), [&](const std::string& arg) {
        return std::find(names.begin(), names.end(), arg) != names.end();
    });
}

} // namespace

std::optional<int> AnswerInfoOption(const std::vector<std::string>& args, std::ostream& out)
{
    // Help is checked before version, so giving both prints only the help.
    if (Given(args, {"--help", "-h"})) {
        PrintHelp(out);
        return 0;
    }
    if (Given(args, {"--version"})) {
        out << "tq7 " << TQ7_VERSION << "\n";
        return 0;
    }
    return std::nullopt;
}

ImportOption FindImportOption(const std::vector<std::string>& args)
{
    const std::string equals = "--import=";
    for (std::size_t i = 0; i < args.size(); ++i) {
        // "--import=" with nothing after it gives an empty file too; the first import option found
        // wins.
        if (args[i].rfind(equals, 0) == 0)
            return {true, args[i].substr(equals.size())};
        if (args[i] == "--import") {
            // Only a following argument that is not empty and does not start with a dash is taken
            // as the file. "--import -x" or a final "--import" leaves the file empty, so the open
            // dialog asks for it.
            const bool fileFollows = i + 1 < args.size() && !args[i + 1].empty() && args[i + 1][0] != '-';
            return {true, fileFollows ? args[i + 1] : ""};
        }
    }
    return {};
}
