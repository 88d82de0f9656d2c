#include "platform/Application.h"
#include "platform/DC.h"
#include "platform/Dialog.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QSessionManager>
#include <QSocketNotifier>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <memory>
#include <thread>
#include <sys/socket.h>
#include <unistd.h>

namespace {

CWinApp* g_pApp = nullptr;
int g_signalPipe[2] = {-1, -1};

extern "C" void OnEndSignal(int)
{
    const char c = 1;
    [[maybe_unused]] const ssize_t n = ::write(g_signalPipe[1], &c, 1);
}

// SIGTERM and SIGHUP end the session for this program: the handler only
// wakes the event loop, which saves and ends as a logoff does.
std::unique_ptr<QSocketNotifier> WatchEndSignals(CWinApp* pApp)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_signalPipe) != 0)
        return nullptr;
    auto pNotifier = std::make_unique<QSocketNotifier>(g_signalPipe[0], QSocketNotifier::Read);
    QObject::connect(pNotifier.get(), &QSocketNotifier::activated, [pApp] {
        char c;
        [[maybe_unused]] const ssize_t n = ::read(g_signalPipe[0], &c, 1);
        pApp->EndSession();
    });
    struct sigaction action = {};
    action.sa_handler = OnEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGHUP, &action, nullptr);
    return pNotifier;
}

// Qt's Wayland client can wait for good in its display teardown, its event
// thread left behind a read the main thread prepared and never finished.
// By then everything is saved and the single-instance guard let go: past a
// grace period the process ends anyway, with the code it would have had.
void EndEvenIfTeardownHangs(int nCode)
{
    std::thread([nCode] {
        std::this_thread::sleep_for(std::chrono::seconds(2));
        std::_Exit(nCode);
    }).detach();
}

}  // namespace

CWinApp* AfxGetApp()
{
    return g_pApp;
}

CWinApp::CWinApp()
{
    g_pApp = this;
}

CWinApp::~CWinApp()
{
    if (g_pApp == this)
        g_pApp = nullptr;
}

int CWinApp::Run(int argc, char** argv)
{
    std::unique_ptr<QApplication> pOwn;
    if (!QApplication::instance())
        pOwn = std::make_unique<QApplication>(argc, argv);
    // Ties the windows to the installed desktop entry (its name and icon).
    QGuiApplication::setDesktopFileName(QStringLiteral("tq7"));
    // The window system's own options are gone from the arguments by now.
    m_args.clear();
    const QStringList args = pOwn ? QCoreApplication::arguments() : QStringList();
    for (qsizetype i = 1; i < args.size(); ++i)
        m_args.push_back(QFile::encodeName(args[i]).toStdString());
    if (!pOwn)
        m_args.assign(argv + 1, argv + argc);
    const auto pSignals = WatchEndSignals(this);
    auto* pGui = qobject_cast<QGuiApplication*>(QGuiApplication::instance());
    QObject::connect(pGui, &QGuiApplication::commitDataRequest, [this](QSessionManager& manager) {
        if (m_pMainWnd && !m_pMainWnd->OnQueryEndSession())
            manager.cancel();
    });
    InitInstance();
    const int nCode = ExitInstance();
    if (pOwn)
        EndEvenIfTeardownHangs(nCode);
    return nCode;
}

void CWinApp::ParseCommandLine(CCommandLineInfo& info) const
{
    for (const std::string& arg : m_args) {
        if (!arg.empty() && arg[0] != '-') {
            info.m_strFileName = arg;
            return;
        }
    }
}

void CWinApp::EndSession()
{
    if (m_pMainWnd && m_pMainWnd->IsModalRunning())
        m_pMainWnd->OnQueryEndSession();
    // Menus, message boxes and file dialogs open now must not keep the
    // program waiting for an answer that will not come.
    while (QWidget* pPopup = QApplication::activePopupWidget())
        pPopup->close();
    for (QWidget* pWidget : QApplication::topLevelWidgets())
        if (auto* pDialog = qobject_cast<QDialog*>(pWidget); pDialog && pDialog->isVisible())
            pDialog->reject();
    CDialog::EndAllModal();
}
