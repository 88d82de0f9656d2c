#pragma once

#include <string>

// Reads the whole file at `path` ("-" is standard input). On failure
// `error` is the system's reason.
bool ReadWholeFile(const std::string& path, std::string& bytes, std::string& error);
