/*
 * Splits a command's arguments into operands and options by checking them against that command's
 * option rules, and splits comma-separated option values. ParseCommandLine stops at the first bad
 * option and leaves a message in `error`.
 */
#include "CommandLine.h"

#include "Printable.h"

namespace {

const OptionRule* FindRule(std::span<const OptionRule> rules, const std::string& name)
{
    for (const OptionRule& s : rules)
        if (name == s.name)
            return &s;
    return nullptr;
}

// Only a lone "-" is an operand; anything else that starts with '-', a negative number included,
// is read as an option.
bool IsOption(const std::string& arg) { return arg.size() > 1 && arg[0] == '-'; }

} // namespace

std::vector<std::string> SplitList(const std::string& list)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t comma; (comma = list.find(',', start)) != std::string::npos; start = comma + 1)
        parts.push_back(list.substr(start, comma - start));
    // "a,,b" gives three items with an empty middle one, and "" gives a single empty item.
    parts.push_back(list.substr(start));
    return parts;
}

bool IsNumber(const std::string& item)
{
    // The limit of seven digits keeps std::stoi within the range of int.
    return !item.empty() && item.size() < 8 && item.find_first_not_of("0123456789") == std::string::npos;
}

std::string CommandLine::Value(const std::string& name, const std::string& fallback) const
{
    const auto it = options.find(name);
    return it == options.end() ? fallback : it->second;
}

bool ParseCommandLine(std::span<const std::string> args, std::span<const OptionRule> rules, CommandLine& line,
                      std::string& error)
{
    bool operandsOnly = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Operands are tested first, so once "--" has been seen, a later "--" or "--help" is taken
        // as an operand too.
        if (operandsOnly || !IsOption(arg)) {
            line.operands.push_back(arg);
            continue;
        }
        if (arg == "--") {
            operandsOnly = true;
            continue;
        }
        // --help does not stop the parse; an unknown option after it still fails.
        if (arg == "--help" || arg == "-h") {
            line.help = true;
            continue;
        }
        // The name is the part before '=': "--from=CP932" gives name "--from" and value "CP932",
        // and "-o=x" works the same way.
        const std::size_t equals = arg.find('=');
        const std::string name = arg.substr(0, equals);
        const OptionRule* rule = FindRule(rules, name);
        if (!rule) {
            error = "unknown option " + ShortPrintable(name);
            return false;
        }
        if (!rule->takesValue && equals != std::string::npos) {
            error = name + " takes no value";
            return false;
        }
        if (rule->takesValue && equals == std::string::npos && i + 1 >= args.size()) {
            error = name + " needs a value";
            return false;
        }
        // A repeated option keeps its last value. A value given as the next argument is taken even
        // if it starts with '-'.
        line.options[name] = !rule->takesValue ? "" : equals != std::string::npos ? arg.substr(equals + 1) : args[++i];
    }
    return true;
}
