#include "app/TQ7.h"

#include "app/ImportAtStart.h"
#include "app/ImporterProcess.h"
#include "editor/SessionRecovery.h"
#include "mainwnd/TQ7Dlg.h"
#include "platform/MessageBox.h"

bool CTQ7App::InitInstance()
{
    ParseCommandLine(m_cmdInfo);
    auto pDlg = std::make_unique<CTQ7Dlg>();
    pDlg->m_doc.m_strPath = m_cmdInfo.m_strFileName;
    m_pSingleInstance = std::make_unique<SingleInstance>("TQ7");
    // A second start ends at once and silently; the first keeps running.
    if (!m_pSingleInstance->IsFirst())
        return false;
    // Decks the editor kept when the last session ended: the user hears once.
    if (const std::string report = TakeRecoveryReport(); !report.empty())
        MessageBox(nullptr, report, "TQ7", MB_OK | MB_ICONINFORMATION);
    if (m_import.bImport)
        pDlg->m_doc.m_strPath = ImportAtStart(m_import.strFile, ImporterBesideProgram());
    m_pMainWnd = pDlg.get();
    pDlg->DoModal();
    m_pMainWnd = nullptr;
    return false;
}

int CTQ7App::ExitInstance()
{
    if (m_pSingleInstance)
        m_pSingleInstance->Release();
    m_pSingleInstance.reset();
    return CWinApp::ExitInstance();
}
