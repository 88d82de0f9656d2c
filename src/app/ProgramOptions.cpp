#include "app/ProgramOptions.h"

#include <algorithm>

namespace {

void PrintHelp(std::ostream& out)
{
    out << "usage: tq7 [DECK.tq7]\n"
           "       tq7 --help | --version\n"
           "\n"
           "Opens DECK.tq7 in the drill window, where the drill resumes where it\n"
           "stopped; without DECK the window opens with no deck. A deck is a file\n"
           "whose name ends in \".tq7\". While TQ7 runs, a second start ends at once.\n"
           "\n"
           "  -h, --help     show this text\n"
           "  --version      show the version\n"
           "\n"
           "The keys of the drill window and the editor are listed in the README,\n"
           "under the heading \"Keys\" (installed as share/doc/tq7/README.md);\n"
           "see also tq7(1) and tq7deck(1).\n";
}

bool Given(const std::vector<std::string>& args, std::initializer_list<const char*> names)
{
    return std::any_of(args.begin(), args.end(), [&](const std::string& arg) {
        return std::find(names.begin(), names.end(), arg) != names.end();
    });
}

} // namespace

std::optional<int> AnswerInfoOption(const std::vector<std::string>& args, std::ostream& out)
{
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
