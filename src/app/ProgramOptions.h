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
