#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

struct OptionRule {
    const char* name;  // "--format", "-o"
    bool takesValue;
};

// One command's arguments: operands in order, options by name.
struct CommandLine {
    std::vector<std::string> operands;
    std::map<std::string, std::string> options;
    bool help = false;

    bool Has(const std::string& name) const { return options.count(name) != 0; }
    std::string Value(const std::string& name, const std::string& fallback = "") const;
};

// The items of a comma-separated option value ("2,1", "Front,,Notes").
std::vector<std::string> SplitList(const std::string& list);
// Whether an item of such a list is a number (a position from 1) rather
// than a name.
bool IsNumber(const std::string& item);

// Accepts "--name value", "--name=value", "-o value", "--help" / "-h" and
// "--" before operands that start with '-'. A lone "-" is an operand.
bool ParseCommandLine(std::span<const std::string> args, std::span<const OptionRule> rules, CommandLine& line,
                      std::string& error);
