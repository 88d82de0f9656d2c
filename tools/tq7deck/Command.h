#pragma once

#include "CommandLine.h"

#include <ostream>
#include <span>

// Where a command speaks: results on `out`, one-line errors on `err`.
struct Console {
    std::ostream& out;
    std::ostream& err;
};

// One subcommand of the tool, as the dispatcher and the help see it.
struct Command {
    const char* name;
    const char* synopsis;  // the usage line after "tq7deck "
    const char* help;      // what --help prints after the usage line
    std::span<const OptionRule> options;
    std::size_t operands;  // how many operands it takes, exactly
    int (*run)(const CommandLine& line, Console& io);
};

extern const Command kInfoCommand;
extern const Command kCheckCommand;
extern const Command kExportCommand;
extern const Command kImportCommand;
extern const Command kConvertCommand;

// Exit statuses.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;
