#include "app/ProgramOptions.h"
#include "app/TQ7.h"

#include <iostream>

int main(int argc, char** argv)
{
    if (const auto status = AnswerInfoOption(std::vector<std::string>(argv + 1, argv + argc), std::cout))
        return *status;
    CTQ7App theApp;
    return theApp.Run(argc, argv);
}
