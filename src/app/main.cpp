/*
 * Answers help and version before the application object exists, then starts it with any import
 * option found.
 */
#include "app/ProgramOptions.h"
#include "app/TQ7.h"

#include <iostream>

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (const auto status = AnswerInfoOption(args, std::cout))
        return *status;
    CTQ7App theApp;
    theApp.m_import = FindImportOption(args);
    return theApp.Run(argc, argv);
}
