#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

// The options that answer at once, before any window opens (and without a
// display): --help / -h and --version. Returns the exit status when one of
// them was given, after printing the answer to `out`; nullopt otherwise,
// and the program starts as usual.
std::optional<int> AnswerInfoOption(const std::vector<std::string>& args, std::ostream& out);

// "--import [FILE]" (or "--import=FILE"): the program starts by making a
// deck from FILE, asking for one when none is given.
struct ImportOption {
    bool bImport = false;
    std::string strFile;
};
ImportOption FindImportOption(const std::vector<std::string>& args);
