#include "mainwnd/TQ7Dlg.h"

#include <deque>

// The popup menus: built afresh from the drill's state, tracked at the
// pointer (or at a side mark for a shortcut); the choice comes back as a
// command.

namespace {

// Submenus live in `subs` until the menu has been tracked.
void FillMenu(CMenu& menu, const MenuLines& lines, std::deque<CMenu>& subs)
{
    menu.CreatePopupMenu();
    for (const MenuLine& line : lines) {
        if (line.kind == MenuLine::kSeparator) {
            menu.AppendMenu(MF_SEPARATOR);
        } else if (line.kind == MenuLine::kSubmenu) {
            FillMenu(subs.emplace_back(), line.sub, subs);
            menu.AppendMenu(MF_POPUP, &subs.back(), line.strText);
        } else {
            menu.AppendMenu(MF_STRING, line.nID, line.strText);
        }
    }
}

}  // namespace

void CTQ7Dlg::ShowMenu(MainMenu menu, bool bAtMark)
{
    if (!MenuOpens(menu, View()))
        return;
    const bool bSide = menu == MainMenu::kSideA || menu == MainMenu::kSideB;
    if (bSide)
        SuspendAutoPlay(menu == MainMenu::kSideA ? 1 : 2);
    if (MenuRestoresHover(menu))
        UpdateHover(0, 0, true);
    std::deque<CMenu> subs;
    CMenu popup;
    FillMenu(popup, MenuItems(menu, View()), subs);
    CPoint pt = GetCursorPos();
    if (bSide && bAtMark) {
        const CRect& mark = menu == MainMenu::kSideA ? m_rcSideAMark : m_rcSideBMark;
        pt = {mark.left + kPanelOrigin.x, mark.bottom + kPanelOrigin.y};
    }
    const CPoint ptScreen = ClientToScreen(pt);
    popup.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, ptScreen.x, ptScreen.y, this);
}
