/*
 * CMenu keeps its items as plain data. TrackPopupMenu either builds a QMenu from those items and
 * runs it, or lets the innermost ScopedMenuHook record the menu's outline and pick an ID. With
 * TPM_RETURNCMD the ID is returned; otherwise it goes to OnCommand when the window is a CDialog.
 * Hooks stack through a global pointer and m_pPrevious, so they must end in reverse order.
 */
#include "platform/Menu.h"
#include "platform/Dialog.h"

#include <QAction>
#include <QMenu>
#include <QPointer>

namespace {

ScopedMenuHook* g_pMenuHook = nullptr;

QString MenuText(const std::string& text)
{
    return QString::fromUtf8(text.c_str());
}

void FillMenu(QMenu& menu, const CMenu& source)
{
    for (const CMenu::Item& item : source.Items()) {
        if (item.nFlags & MF_SEPARATOR) {
            menu.addSeparator();
        } else if ((item.nFlags & MF_POPUP) && item.pSubMenu) {
            // Submenus are built recursively; a popup item with a null pSubMenu falls through to a
            // plain action.
            FillMenu(*menu.addMenu(MenuText(item.strText)), *item.pSubMenu);
        } else {
            QAction* pAction = menu.addAction(MenuText(item.strText));
            // The item ID is stored in the action's data and read back after exec.
            pAction->setData(item.nID);
            pAction->setCheckable((item.nFlags & MF_CHECKED) != 0);
            pAction->setChecked((item.nFlags & MF_CHECKED) != 0);
            pAction->setEnabled((item.nFlags & MF_GRAYED) == 0);
        }
    }
}

void AppendOutline(const CMenu& menu, const std::string& indent, std::vector<std::string>& lines)
{
    for (const CMenu::Item& item : menu.Items()) {
        if (item.nFlags & MF_SEPARATOR) {
            lines.push_back(indent + "-");
        } else if ((item.nFlags & MF_POPUP) && item.pSubMenu) {
            lines.push_back(indent + "> " + item.strText);
            AppendOutline(*item.pSubMenu, indent + "  ", lines);
        } else {
            // Outline lines look like "5 Copy [checked]", "> Sub" with its items indented two
            // spaces, and "-".
            std::string line = indent + std::to_string(item.nID) + " " + item.strText;
            if (item.nFlags & MF_CHECKED)
                line += " [checked]";
            if (item.nFlags & MF_GRAYED)
                line += " [grayed]";
            lines.push_back(line);
        }
    }
}

}  // namespace

bool CMenu::CreatePopupMenu()
{
    m_items.clear();
    return true;
}

void CMenu::AppendMenu(unsigned nFlags, unsigned nIDNewItem, const std::string& text)
{
    m_items.push_back({nFlags, nIDNewItem, text, nullptr});
}

void CMenu::AppendMenu(unsigned nFlags, const CMenu* pPopup, const std::string& text)
{
    // The submenu is kept by pointer, so it must outlive every use of this menu; MF_POPUP is
    // forced so FillMenu and Outline treat the item as a submenu.
    m_items.push_back({nFlags | MF_POPUP, 0, text, pPopup});
}

unsigned CMenu::TrackPopupMenu(unsigned nFlags, int x, int y, CWnd* pWnd) const
{
    unsigned nChoice = 0;
    if (!ScopedMenuHook::Answering(*this, x, y, nChoice)) {
        QMenu menu(pWnd ? pWnd->Widget() : nullptr);
        FillMenu(menu, *this);
        QPointer<QAction> pChosen = menu.exec(QPoint(x, y));
        // A dismissed menu gives no action and so choice 0.
        nChoice = pChosen ? pChosen->data().toUInt() : 0;
    }
    if (nFlags & TPM_RETURNCMD)
        return nChoice;
    auto* pDialog = dynamic_cast<CDialog*>(pWnd);
    if (nChoice != 0 && pDialog)
        pDialog->OnCommand(nChoice);
    // Without TPM_RETURNCMD the result is 1 when something was chosen, 0 otherwise.
    return nChoice != 0 ? 1 : 0;
}

ScopedMenuHook::ScopedMenuHook(Answer answer) : m_answer(std::move(answer)), m_pPrevious(g_pMenuHook)
{
    g_pMenuHook = this;
}

ScopedMenuHook::ScopedMenuHook(unsigned nChoice)
    : ScopedMenuHook([nChoice](const CMenu&, int, int) { return nChoice; })
{
}

ScopedMenuHook::~ScopedMenuHook()
{
    g_pMenuHook = m_pPrevious;
}

std::vector<std::string> ScopedMenuHook::Outline(const CMenu& menu)
{
    std::vector<std::string> lines;
    AppendOutline(menu, "", lines);
    return lines;
}

bool ScopedMenuHook::Answering(const CMenu& menu, int x, int y, unsigned& nChoice)
{
    if (!g_pMenuHook)
        return false;
    g_pMenuHook->m_menus.push_back(Outline(menu));
    nChoice = g_pMenuHook->m_answer(menu, x, y);
    return true;
}
