#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

class CWnd;

enum : unsigned {
    OFN_READONLY = 0x0001,
    OFN_OVERWRITEPROMPT = 0x0002,
    OFN_HIDEREADONLY = 0x0004,
    OFN_PATHMUSTEXIST = 0x0800,
    OFN_FILEMUSTEXIST = 0x1000,
};

// The open or save file dialog. The filter has the form
// "name(*.ext)|*.ext||": pairs of a shown name and a pattern.
class CFileDialog {
public:
    CFileDialog(bool bOpenFileDialog, const std::string& defExt = "", const std::string& fileName = "",
                unsigned nFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, const std::string& filter = "",
                CWnd* pParentWnd = nullptr);

    // IDOK when a file was chosen, IDCANCEL otherwise.
    int DoModal();
    // The chosen path, with the default extension added to a save name
    // that has none.
    std::string GetPathName() const { return m_strPath; }
    std::string GetFileTitle() const;

    bool IsOpenDialog() const { return m_bOpen; }
    const std::string& DefaultExtension() const { return m_strDefExt; }
    const std::string& FileName() const { return m_strFileName; }
    unsigned Flags() const { return m_nFlags; }
    const std::string& Filter() const { return m_strFilter; }

    // The patterns of the filter, e.g. {"tq7file(*.tq7)", "*.tq7"}.
    static std::vector<std::pair<std::string, std::string>> ParseFilter(const std::string& filter);
    // A save name with the default extension added when it has none.
    static std::string WithDefaultExtension(const std::string& path, const std::string& defExt);

private:
    bool m_bOpen;
    std::string m_strDefExt;
    std::string m_strFileName;
    unsigned m_nFlags;
    std::string m_strFilter;
    CWnd* m_pParent;
    std::string m_strPath;
};

// While one lives, file dialogs are answered by it: a path, or nothing for
// Cancel. It sees the dialog (open or save, filter, default extension).
class ScopedFileDialogHook {
public:
    using Answer = std::function<std::optional<std::string>(const CFileDialog& dialog)>;
    explicit ScopedFileDialogHook(Answer answer);
    // Answers every dialog with this path (empty: Cancel).
    explicit ScopedFileDialogHook(const std::string& path);
    ~ScopedFileDialogHook();
    ScopedFileDialogHook(const ScopedFileDialogHook&) = delete;
    ScopedFileDialogHook& operator=(const ScopedFileDialogHook&) = delete;

    struct Request {
        bool bOpen = true;
        std::string strFilter;
        std::string strDefExt;
        unsigned nFlags = 0;
    };
    const std::vector<Request>& Requests() const { return m_requests; }

    static bool Answering(const CFileDialog& dialog, std::optional<std::string>& answer);

private:
    Answer m_answer;
    std::vector<Request> m_requests;
    ScopedFileDialogHook* m_pPrevious;
};
