#pragma once

#include <string>
#include <vector>

class CDialog;

// What the command line asks: the one file to open ("" when none).
struct CCommandLineInfo {
    std::string m_strFileName;
};

// The program object: sets up the window system, runs InitInstance (which
// runs the main window modally) and ExitInstance. The end of the session
// (the session manager, SIGTERM, SIGHUP) asks the main window's
// OnQueryEndSession and then ends every modal loop.
class CWinApp {
public:
    CWinApp();
    virtual ~CWinApp();
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    // Returns the process's exit code.
    int Run(int argc, char** argv);

    virtual bool InitInstance() = 0;
    virtual int ExitInstance() { return 0; }

    void ParseCommandLine(CCommandLineInfo& info) const;
    // Handles the end of the session now, as the signal handlers do.
    void EndSession();

    CDialog* m_pMainWnd = nullptr;

private:
    std::vector<std::string> m_args;
};

CWinApp* AfxGetApp();
