#pragma once

#include "app/ProgramOptions.h"
#include "platform/Application.h"
#include "platform/SingleInstance.h"

#include <memory>

// The program object: one running instance, the command-line deck, and the
// main window run modally for the life of the program.
class CTQ7App : public CWinApp {
public:
    bool InitInstance() override;
    int ExitInstance() override;

    CCommandLineInfo m_cmdInfo;
    // "tq7 --import": the deck to open is made first.
    ImportOption m_import;

private:
    // Held for the life of the process.
    std::unique_ptr<SingleInstance> m_pSingleInstance;
};
