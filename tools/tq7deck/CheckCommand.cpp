/*
 * Runs the "check" command. It loads the one deck operand, prints "ok", and when
 * DeckEncodingReport names any encoding other than UTF-8 it adds a hint with a ready convert
 * command. That hint uses the guessed encoding, or the placeholder ENCODING when no guess comes
 * back.
 */
#include "Command.h"
#include "DeckEncoding.h"
#include "DeckSource.h"
#include "Printable.h"

namespace {

int RunCheck(const CommandLine& line, Console& io)
{
    std::string error;
    DrillDocument doc;
    if (!LoadDeck(line.operands[0], doc, error)) {
        io.err << error << "\n";
        return kExitFailed;
    }
    io.out << "ok\n";
    std::string guess;
    const std::string encoding = DeckEncodingReport(doc, guess);
    if (encoding != "UTF-8")
        io.out << "note: the texts are " << encoding << "; tq7deck convert " << Printable(line.operands[0])
               << " --from " << (guess.empty() ? "ENCODING" : guess) << " -o NEW.tq7 makes a UTF-8 copy\n";
    return kExitOk;
}

} // namespace

// No options and exactly one operand, so RunCheck can read operands[0].
const Command kCheckCommand = {
    "check",
    "check DECK",
    "Reads DECK as TQ7 does when it opens a file and checks every value.\n"
    "Prints \"ok\" and exits with 0 when the deck is sound; otherwise prints the\n"
    "reason on standard error and exits with 1. A sound deck whose texts are\n"
    "not UTF-8 (a deck from a legacy code page) gets a second line that names\n"
    "the encoding they look like and the convert command that fixes them.\n",
    {},
    1,
    RunCheck,
};
