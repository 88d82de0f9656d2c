/*
 * Runs open and save file dialogs through QFileDialog unless a ScopedFileDialogHook is alive; in
 * that case the innermost hook records the request and supplies the answer. Hooks stack through a
 * global pointer and each hook's m_pPrevious, which is restored on destruction, so hooks must end
 * in reverse order of creation. DoModal turns the answer into IDOK or IDCANCEL and stores the
 * path, adding the default extension only to save names. ParseFilter and NameFilters turn the
 * "name|pattern||" string into Qt name filters.
 */
#include "platform/FileDialog.h"
#include "platform/Dialog.h"
#include "platform/DialogHost.h"
#include "platform/MessageBox.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

namespace {

ScopedFileDialogHook* g_pFileDialogHook = nullptr;

// Empty parts are kept: "a||b" gives {"a", "", "b"} and "" gives {""}.
std::vector<std::string> Split(const std::string& text, char sep)
{
    std::vector<std::string> parts;
    size_t nStart = 0;
    // i runs up to size inclusive so that the last part is pushed too.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == sep) {
            parts.push_back(text.substr(nStart, i - nStart));
            nStart = i + 1;
        }
    }
    return parts;
}

// "name(*.ext)|*.ext||" becomes the window system's "name (*.ext)".
QStringList NameFilters(const std::string& filter)
{
    QStringList filters;
    for (const auto& [name, pattern] : CFileDialog::ParseFilter(filter)) {
        QString patterns = QString::fromStdString(pattern);
        // Qt separates patterns with spaces: "*.a;*.b" becomes "*.a *.b".
        patterns.replace(u';', u' ');
        filters << QString::fromStdString(name) + QStringLiteral(" (") + patterns + QStringLiteral(")");
    }
    return filters;
}

}  // namespace

CFileDialog::CFileDialog(bool bOpenFileDialog, const std::string& defExt, const std::string& fileName, unsigned nFlags,
                         const std::string& filter, CWnd* pParentWnd)
    : m_bOpen(bOpenFileDialog), m_strDefExt(defExt), m_strFileName(fileName), m_nFlags(nFlags), m_strFilter(filter),
      m_pParent(pParentWnd)
{
}

std::vector<std::pair<std::string, std::string>> CFileDialog::ParseFilter(const std::string& filter)
{
    std::vector<std::pair<std::string, std::string>> pairs;
    const std::vector<std::string> parts = Split(filter, '|');
    // "A(*.a)|*.a||" splits into {"A(*.a)", "*.a", "", ""}; pairs stop at the first empty name,
    // giving one pair, and a trailing name with no pattern is dropped.
    for (size_t i = 0; i + 1 < parts.size() && !parts[i].empty(); i += 2)
        pairs.emplace_back(parts[i], parts[i + 1]);
    return pairs;
}

std::string CFileDialog::WithDefaultExtension(const std::string& path, const std::string& defExt)
{
    if (defExt.empty() || path.empty())
        return path;
    // Only the name after the last '/' is checked for a dot, so ("dir.x/file", "txt") gives
    // "dir.x/file.txt" while "a.b" stays unchanged.
    const size_t nSlash = path.find_last_of('/');
    const std::string name = nSlash == std::string::npos ? path : path.substr(nSlash + 1);
    return name.find('.') == std::string::npos ? path + "." + defExt : path;
}

std::string CFileDialog::GetFileTitle() const
{
    const size_t nSlash = m_strPath.find_last_of('/');
    return nSlash == std::string::npos ? m_strPath : m_strPath.substr(nSlash + 1);
}

int CFileDialog::DoModal()
{
    CDialog::ReleaseCaptureForModal();
    std::optional<std::string> answer;
    if (!ScopedFileDialogHook::Answering(*this, answer)) {
        QFileDialog dialog(ModalOwnerWidget(m_pParent));
        dialog.setAcceptMode(m_bOpen ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
        // Only an open dialog with OFN_FILEMUSTEXIST is limited to existing files.
        dialog.setFileMode(m_bOpen && (m_nFlags & OFN_FILEMUSTEXIST) ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
        dialog.setNameFilters(NameFilters(m_strFilter));
        dialog.setDefaultSuffix(QString::fromStdString(m_strDefExt));
        dialog.setOption(QFileDialog::DontConfirmOverwrite, !(m_nFlags & OFN_OVERWRITEPROMPT));
        dialog.setOption(QFileDialog::DontUseNativeDialog, true);
        if (!m_strFileName.empty())
            dialog.selectFile(QString::fromStdString(m_strFileName));
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            answer = dialog.selectedFiles().front().toStdString();
    }
    // An empty path counts as Cancel, from a hook as well; m_strPath keeps its earlier value.
    if (!answer || answer->empty())
        return IDCANCEL;
    m_strPath = m_bOpen ? *answer : WithDefaultExtension(*answer, m_strDefExt);
    return IDOK;
}

ScopedFileDialogHook::ScopedFileDialogHook(Answer answer) : m_answer(std::move(answer)), m_pPrevious(g_pFileDialogHook)
{
    g_pFileDialogHook = this;
}

ScopedFileDialogHook::ScopedFileDialogHook(const std::string& path)
    : ScopedFileDialogHook([path](const CFileDialog&) -> std::optional<std::string> {
          if (path.empty())
              return std::nullopt;
          return path;
      })
{
}

ScopedFileDialogHook::~ScopedFileDialogHook()
{
    g_pFileDialogHook = m_pPrevious;
}

bool ScopedFileDialogHook::Answering(const CFileDialog& dialog, std::optional<std::string>& answer)
{
    if (!g_pFileDialogHook)
        return false;
    // Only the innermost hook records and answers; outer hooks see nothing while it lives.
    g_pFileDialogHook->m_requests.push_back(
        {dialog.IsOpenDialog(), dialog.Filter(), dialog.DefaultExtension(), dialog.Flags()});
    answer = g_pFileDialogHook->m_answer(dialog);
    return true;
}
