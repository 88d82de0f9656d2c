// tq7_screenshot: opens a copy of a deck in the main window offscreen, puts
// the drill into the state the options ask for and writes the window to a
// PNG. The deck itself is never written: the window saves its drill state
// into the copy.

#include "ScreenshotOptions.h"
#include "mainwnd/TQ7Dlg.h"
#include "platform/Application.h"
#include "platform/PlatformTesting.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

using namespace PlatformTesting;

void ApplyOptions(CTQ7Dlg& dlg, const ScreenshotOptions& o)
{
    // Writes each value into its field through the member pointer, in command-line order.
    for (const auto& [field, value] : o.settings)
        dlg.m_doc.m_set.*field = value;
    // The settings are written before this first Refresh, so it already shows them.
    dlg.Refresh(dlg.m_doc.m_set.m_bSelectionMode, 0);
    for (int i = 0; i < o.nNextPages; ++i)
        dlg.NextPage();
    // Answers are typed into the column opposite the question side: column B when the question
    // side is 1, otherwise A. Rows 1 to 3 index the column's entries 0 to 2.
    const auto& answerColumn = dlg.m_doc.m_set.m_nQuestionSide == 1 ? DrillEngine::kColumnB : DrillEngine::kColumnA;
    for (const auto& [row, text] : o.answers) {
        TypeText(dlg.EntryEdit(answerColumn[row - 1]), text);
        dlg.CheckAnswers(row);
    }
    if (o.bShowAnswers)
        dlg.DisplayAnswers();
    dlg.OnPaint();
    if (o.bHover) {
        // The hover point is sent as a mouse move in client coordinates, then passed to
        // UpdateHover relative to the panel origin.
        SendMouse(dlg, Mouse::Move, {o.nHoverX, o.nHoverY});
        dlg.UpdateHover(o.nHoverX - CTQ7Dlg::kPanelOrigin.x, o.nHoverY - CTQ7Dlg::kPanelOrigin.y, false);
    }
    // Gives pending events a chance to run before the window is captured.
    ProcessEvents(50);
}

class CScreenshotApp : public CWinApp {
public:
    explicit CScreenshotApp(ScreenshotOptions options) : m_options(std::move(options)) {}

    bool InitInstance() override
    {
        // The dialog lives on this stack frame. The scheduled callback holds a reference to it,
        // which stays valid because DoModal blocks until the callback calls Exit.
        CTQ7Dlg dlg;
        dlg.m_doc.m_strPath = m_options.strDeck;
        // Runs after a delay of 300 so the dialog has opened and loaded the deck before it is
        // driven and captured.
        RunLater(300, [this, &dlg] {
            ApplyOptions(dlg, m_options);
            m_bWritten = SaveWindowImage(dlg, m_options.strOutput);
            dlg.Exit();
        });
        dlg.DoModal();
        return false;
    }
    // Reports failure unless SaveWindowImage succeeded; main prints its message on a nonzero
    // result.
    int ExitInstance() override { return m_bWritten ? 0 : 1; }

private:
    ScreenshotOptions m_options;
    bool m_bWritten = false;
};

}  // namespace

int main(int argc, char** argv)
{
    ScreenshotOptions options = ParseScreenshotOptions({argv + 1, argv + argc});
    if (!options.strError.empty()) {
        std::fprintf(stderr, "tq7_screenshot: %s\n", options.strError.c_str());
        return 2;
    }
    namespace fs = std::filesystem;
    std::error_code ec;
    // The process id in the folder name keeps runs started at the same time from sharing a copy.
    const fs::path dir = fs::temp_directory_path() / ("tq7-screenshot-" + std::to_string(::getpid()));
    fs::create_directories(dir, ec);
    const fs::path copy = dir / fs::path(options.strDeck).filename();
    // Any failure to create the folder or copy the deck stops the run before the window opens, so
    // the original deck is never written.
    if (ec || !fs::copy_file(options.strDeck, copy, fs::copy_options::overwrite_existing, ec)) {
        std::fprintf(stderr, "tq7_screenshot: cannot copy %s\n", options.strDeck.c_str());
        return 1;
    }
    options.strDeck = copy.string();
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    CScreenshotApp app(std::move(options));
    // Only the program name is passed on, so the application doesn't see the tool's own arguments.
    const int nResult = app.Run(argc > 0 ? 1 : 0, argv);
    // The copy and its folder are removed whatever the result.
    fs::remove_all(dir, ec);
    if (nResult != 0)
        std::fprintf(stderr, "tq7_screenshot: the picture could not be written\n");
    return nResult;
}
