#include "app/TQ7.h"

int main(int argc, char** argv)
{
    CTQ7App theApp;
    return theApp.Run(argc, argv);
}
