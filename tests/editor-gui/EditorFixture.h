#pragma once

#include "DeckBuilder.h"
#include "TempDir.h"
#include "document/DeckFile.h"
#include "editor/EditDlg.h"
#include "platform/PlatformTesting.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

// A document holding a deck, as the main window holds it when the editor
// starts; with no deck, the document of a new file.
class EditorDeck {
public:
    EditorDeck() { m_doc.AllocateArrays(); }
    explicit EditorDeck(const DeckBuilder& deck, const std::string& name = "deck.tq7") : EditorDeck()
    {
        m_path = deck.WriteTo(m_dir.Path(name));
        DeckStatus status;
        InstallDeck(m_doc, ReadDeck(m_path, status));
        m_doc.m_strPath = m_path;
        m_doc.m_strTitle = FileTitle(m_path);
    }

    DrillDocument& Doc() { return m_doc; }
    const std::string& Path() const { return m_path; }
    std::string PathOf(const std::string& name) const { return m_dir.Path(name); }

private:
    TempDir m_dir;
    DrillDocument m_doc;
    std::string m_path;
};

// The editor window run with a test body inside its modal loop. Points are
// canvas coordinates.
class EditorWindow : public CEditDlg {
public:
    explicit EditorWindow(EditorDeck& deck, int bNewFile = 0) : CEditDlg(&deck.Doc(), nullptr, bNewFile) {}

    // Runs `body` once the window shows; closes the window afterwards (past
    // any question) unless the body closed it.
    int RunWith(std::function<void()> body)
    {
        PlatformTesting::RunLater(0, [this, body] {
            body();
            if (IsModalRunning())
                EndDialog(IDCANCEL);
        });
        return DoModal();
    }

    static CPoint Client(CPoint pt) { return {pt.x + kCanvasOrigin.x, pt.y + kCanvasOrigin.y}; }
};

// Input to an editor window as the user gives it; points in canvas
// coordinates.
void Move(CEditDlg& dlg, CPoint pt, unsigned nFlags = 0);
void Click(CEditDlg& dlg, CPoint down);
void Click(CEditDlg& dlg, CPoint down, CPoint up);
void RightClick(CEditDlg& dlg, CPoint pt);
// A key at the focused control.
void Key(CEditDlg& dlg, unsigned vk, bool bCtrl = false, bool bShift = false, bool bAlt = false);
// Focuses the edit and types into it.
void Type(CEdit& edit, const std::string& text);
// The middle of list row r (0-based), in a column: 0 numbers, 1 side A, 2 side B.
CPoint Row(int r, int nColumn = 1);

// Whether the window shows bitmap `id` with its top-left at canvas point
// `pt` (the top-left w x h of it when given).
testing::AssertionResult Shows(CDialog& dlg, int id, CPoint pt, int w = 0, int h = 0);

// The pixel at canvas point pt.
COLORREF PixelAt(CDialog& dlg, CPoint pt);

// The canvas pixels of `rc` differ from the skin's there.
bool DrawnOver(CDialog& dlg, const CRect& rc, int idSkin);

// Writes the window, edits included, to a PNG (for the README's picture).
bool SaveWindowPicture(CDialog& dlg, const std::string& path);
