#pragma once

#include <string>

// What a shell command printed (standard output and error together) and its
// exit status.
struct CommandResult
{
    int status = -1;
    std::string output;
};

CommandResult RunCommand(const std::string& command);

// `text` quoted for the shell.
std::string ShellQuote(const std::string& text);
