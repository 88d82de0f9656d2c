/*
 * Builds the popup menus that the editor shows on a right click, as rows of (command id, text).
 * The caller passes in its current state, and the menu fills TrackMenu and routes the chosen id to
 * OnCommand.
 */
#include "editor/EditMenus.h"

#include "res/Resource.h"

MenuRows RowMenu(int bBookmarked, int bSupportMode, int bSingleEntry, int nColumn)
{
    MenuRows rows = {
        {ID_TOGGLE_BOOKMARK, bBookmarked ? "Uncheck a bookmark" : "Check a bookmark"},
        {ID_CUT, "cut"},
        {ID_COPY, "copy"},
        {ID_PASTE, "paste"},
        {ID_DELETE, "delete"},
        {ID_SWITCH_ENTRY_KIND, bSupportMode ? "main entry" : "support entry"},
    };
    // A text column in single entry offers a return to pare entry. In pare entry it offers single
    // entry for the clicked side. The number column (0) adds neither row.
    if (bSingleEntry && nColumn != 0)
        rows.push_back({ID_PARE_ENTRY, "pare entry"});
    else if (!bSingleEntry && nColumn != 0)
        rows.push_back({nColumn == 1 ? ID_SINGLE_ENTRY_A : ID_SINGLE_ENTRY_B, "single entry"});
    return rows;
}

MenuRows SideMenu(int nSide, int bAutoSupport, int bSingleThisSide)
{
    const unsigned nAuto = nSide == 1 ? ID_AUTO_SUPPORT_A : ID_AUTO_SUPPORT_B;
    const unsigned nSingle = nSide == 1 ? ID_SINGLE_ENTRY_A : ID_SINGLE_ENTRY_B;
    // The first row's text flips with the current setting. The second row leaves single entry if
    // this side is in it, or enters it otherwise.
    return {
        {nAuto, bAutoSupport ? "Do not enter a support automatically" : "Enter a support automatically"},
        bSingleThisSide ? std::pair<unsigned, std::string>{ID_PARE_ENTRY, "pare entry"}
                        : std::pair<unsigned, std::string>{nSingle, "single entry"},
    };
}

MenuRows InsertButtonMenu()
{
    return {{ID_MODIFY_NEXT, "Modify next same sort item"}};
}

MenuRows OpenButtonMenu()
{
    return {{ID_EDIT_NEW_FILE, "new file"}};
}

MenuRows SaveButtonMenu()
{
    return {{ID_OVERWRITE, "overwrite"}};
}
