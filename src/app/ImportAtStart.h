#pragma once

#include <string>

// `tq7 --import [FILE]`: asks for FILE with the open dialog when it is not
// given, then where to save the deck (FILE's name ending in .tq7, in FILE's
// folder), and makes the deck with the program `importer` (tq7deck). Returns
// the deck to open, or "" when the user cancelled or the input was refused;
// a refusal shows the importer's one-line error in a message box.
std::string ImportAtStart(const std::string& file, const std::string& importer);
