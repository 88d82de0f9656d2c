#include "Command.h"
#include "DeckSource.h"

namespace {

int RunCheck(const CommandLine& line, Console& io)
{
    std::string error;
    if (!ReadCheckedDeck(line.operands[0], error)) {
        io.err << error << "\n";
        return kExitFailed;
    }
    io.out << "ok\n";
    return kExitOk;
}

} // namespace

const Command kCheckCommand = {
    "check",
    "check DECK",
    "Reads DECK as TQ7 does when it opens a file and checks every value.\n"
    "Prints \"ok\" and exits with 0 when the deck is sound; otherwise prints the\n"
    "reason on standard error and exits with 1.\n",
    {},
    1,
    RunCheck,
};
