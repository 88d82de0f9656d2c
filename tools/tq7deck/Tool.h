#pragma once

#include "Command.h"

#include <string>
#include <vector>

// Runs one invocation of the tool; `args` excludes the program name.
// Returns the exit status.
int RunTool(const std::vector<std::string>& args, Console& io);
