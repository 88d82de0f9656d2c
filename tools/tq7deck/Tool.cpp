/*
 * Dispatches one invocation of the tool: the first argument is either a tool-wide flag (help or
 * version) or a command name looked up in kCommands. For a found command, RunCommand parses the
 * remaining arguments against that command's options, answers --help itself, checks the operand
 * count, and only then calls the command's run. Each refusal goes to the error stream with a hint
 * to the relevant --help and yields kExitFailed.
 */
#include "Tool.h"

#include "Printable.h"

#include <array>

namespace {

// The order here is the order of the lines in the tool's help, and FindCommand returns the first
// entry whose name matches.
const std::array<const Command*, 5> kCommands = {&kInfoCommand, &kCheckCommand, &kExportCommand, &kImportCommand,
                                                 &kConvertCommand};

const Command* FindCommand(const std::string& name)
{
    for (const Command* c : kCommands)
        if (name == c->name)
            return c;
    return nullptr;
}

void PrintToolHelp(std::ostream& out)
{
    out << "usage: tq7deck COMMAND [OPTIONS]\n\n"
           "Reads, checks, imports, exports and converts TQ7 decks (.tq7).\n\ncommands:\n";
    for (const Command* c : kCommands)
        out << "  tq7deck " << c->synopsis << "\n";
    out << "\nRun \"tq7deck COMMAND --help\" for the details of one command.\n";
}

// Writes "WHO: MESSAGE; see HINT --help" to the error stream, so every refusal reads alike.
int Refuse(Console& io, const std::string& who, const std::string& message, const std::string& helpHint)
{
    io.err << who << ": " << message << "; see " << helpHint << " --help\n";
    return kExitFailed;
}

int RunCommand(const Command& command, const std::vector<std::string>& args, Console& io)
{
    const std::string who = std::string("tq7deck ") + command.name;
    CommandLine line;
    std::string error;
    // The subspan skips args[0], which is the command name already matched by RunTool.
    if (!ParseCommandLine(std::span(args).subspan(1), command.options, line, error))
        return Refuse(io, who, error, who);
    if (line.help) {
        io.out << "usage: tq7deck " << command.synopsis << "\n\n" << command.help;
        return kExitOk;
    }
    // The count must match exactly; for example, a command expecting 2 operands refuses 1 as
    // missing and 3 as too many.
    if (line.operands.size() != command.operands)
        return Refuse(io, who, line.operands.size() < command.operands ? "missing operand" : "too many operands", who);
    return command.run(line, io);
}

} // namespace

int RunTool(const std::vector<std::string>& args, Console& io)
{
    if (args.empty())
        return Refuse(io, "tq7deck", "no command given", "tq7deck");
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        PrintToolHelp(io.out);
        return kExitOk;
    }
    if (args[0] == "--version") {
        io.out << "tq7deck " << TQ7_VERSION << "\n";
        return kExitOk;
    }
    const Command* command = FindCommand(args[0]);
    if (!command)
        return Refuse(io, "tq7deck", "unknown command \"" + ShortPrintable(args[0]) + "\"", "tq7deck");
    return RunCommand(*command, args, io);
}
