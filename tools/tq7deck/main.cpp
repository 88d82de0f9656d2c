/*
 * Runs the tool on the command-line arguments after the program name, with standard output and
 * error as its console.
 */
#include "Tool.h"

#include <iostream>

int main(int argc, char** argv)
{
    std::ios::sync_with_stdio(false);
    Console io{std::cout, std::cerr};
    const int status = RunTool(std::vector<std::string>(argv + 1, argv + argc), io);
    // Flushing before the check makes a failed write to standard output turn into a failure
    // status.
    std::cout.flush();
    if (!std::cout) {
        std::cerr << "tq7deck: cannot write to standard output\n";
        return kExitFailed;
    }
    return status;
}
