/*
 * Turns a command id from a popup menu or shortcut into one drill-engine call through a fixed
 * table of id and handler pairs. OnCommand scans the table in order, runs the first handler whose
 * id matches and stops; an id that is not in the table does nothing. Each handler takes the window
 * by reference and calls the engine operation behind the command, sometimes with an argument such
 * as a side (1 or 2), an interval in milliseconds or the command id itself.
 */
#include "mainwnd/TQ7Dlg.h"

#include "res/Resource.h"

#include <utility>

// One handler per command id of the popup menus and the shortcuts. The rules
// live in the drill engine; the answer commands repaint here so that the row
// marks change at once.
void CTQ7Dlg::OnCommand(unsigned nID)
{
    using Handler = void (*)(CTQ7Dlg&);
    // The table is static constexpr, so it is built once and never changes. Its lambdas capture
    // nothing, which lets each one convert to the plain function pointer Handler.
    // ID_DISPLAY_ANSWERS and ID_MAIN_DISPLAY share the same action. The LINE_ entries pass their
    // own command id to LineMemorization, so the engine tells the four kinds apart by that id.
    // ID_EDIT opens the editor on a new file (1) only when no deck path is set.
    static constexpr std::pair<int, Handler> kCommands[] = {
        {ID_SUPPORT_ASSIST_A, [](CTQ7Dlg& d) { d.ToggleSupportAssist(1); }},
        {ID_SUPPORT_ASSIST_B, [](CTQ7Dlg& d) { d.ToggleSupportAssist(2); }},
        {ID_SUPPORT_DISPLAY_A, [](CTQ7Dlg& d) { d.ToggleSupportDisplay(1); }},
        {ID_SUPPORT_DISPLAY_B, [](CTQ7Dlg& d) { d.ToggleSupportDisplay(2); }},
        {ID_SELECT_ALL, [](CTQ7Dlg& d) { d.SelectAll(); }},
        {ID_UNCHECK_ALL_BOOKMARKS, [](CTQ7Dlg& d) { d.UncheckAllBookmarks(); }},
        {ID_CHECK_ALL_BOOKMARKS, [](CTQ7Dlg& d) { d.CheckAllBookmarks(); }},
        {ID_SUPPORT_LIST_A, [](CTQ7Dlg& d) { d.ToggleSupportList(1); }},
        {ID_SUPPORT_LIST_B, [](CTQ7Dlg& d) { d.ToggleSupportList(2); }},
        {ID_SUPPORT_REF_A, [](CTQ7Dlg& d) { d.SupportReference(1); }},
        {ID_SUPPORT_REF_B, [](CTQ7Dlg& d) { d.SupportReference(2); }},
        {ID_EXIT_BOOKMARK_SELECTION, [](CTQ7Dlg& d) { d.ExitBookmarkSelection(); }},
        {ID_BOOKMARK_SELECTION, [](CTQ7Dlg& d) { d.BookmarkSelection(); }},
        {ID_CLEAR_ANSWERS, [](CTQ7Dlg& d) { d.ClearAnswers(); d.PaintMain(1); }},
        {ID_TO_END, [](CTQ7Dlg& d) { d.ToEnd(); }},
        {ID_DISPLAY_ANSWERS, [](CTQ7Dlg& d) { d.DisplayAnswers(); d.PaintMain(1); }},
        {ID_ALIGN_A, [](CTQ7Dlg& d) { d.ToggleAlign(1); }},
        {ID_ALIGN_B, [](CTQ7Dlg& d) { d.ToggleAlign(2); }},
        {ID_NEW_FILE, [](CTQ7Dlg& d) { d.OpenEditor(1); }},
        {ID_NEXT_RANGE, [](CTQ7Dlg& d) { d.NextRange(); }},
        {ID_TO_NEXT_RANGE_TOP, [](CTQ7Dlg& d) { d.ToNextRangeTop(); }},
        {ID_PARE_DISPLAY, [](CTQ7Dlg& d) { d.PareDisplay(); }},
        {ID_PREVIOUS_RANGE, [](CTQ7Dlg& d) { d.PreviousRange(); }},
        {ID_RESTART, [](CTQ7Dlg& d) { d.Restart(); }},
        {ID_RETRY, [](CTQ7Dlg& d) { d.Retry(); }},
        {ID_EXCHANGE_ITEMS, [](CTQ7Dlg& d) { d.ExchangeItems(); }},
        {ID_EXIT_SELECTION_MODE, [](CTQ7Dlg& d) { d.ExitSelectionMode(); }},
        {ID_SELECTION_MODE, [](CTQ7Dlg& d) { d.EnterSelectionMode(); }},
        {ID_TO_RANGE_TOP, [](CTQ7Dlg& d) { d.ToRangeTop(); }},
        {ID_LINE_SINGLE_A, [](CTQ7Dlg& d) { d.LineMemorization(ID_LINE_SINGLE_A); }},
        {ID_LINE_SINGLE_B, [](CTQ7Dlg& d) { d.LineMemorization(ID_LINE_SINGLE_B); }},
        {ID_LINE_PARE_A, [](CTQ7Dlg& d) { d.LineMemorization(ID_LINE_PARE_A); }},
        {ID_LINE_PARE_B, [](CTQ7Dlg& d) { d.LineMemorization(ID_LINE_PARE_B); }},
        {ID_SINGLE_DISPLAY_A, [](CTQ7Dlg& d) { d.SingleDisplay(1); }},
        {ID_SINGLE_DISPLAY_B, [](CTQ7Dlg& d) { d.SingleDisplay(2); }},
        {ID_SEARCH_IN_RANGE, [](CTQ7Dlg& d) { d.Search(false); }},
        {ID_TO_TOP, [](CTQ7Dlg& d) { d.ToTop(); }},
        {ID_EXIT_SEARCH, [](CTQ7Dlg& d) { d.ExitSearch(); }},
        {ID_MOVE_FOCUS, [](CTQ7Dlg& d) { d.MoveFocus(); }},
        {ID_AUTO_PLAY_1S, [](CTQ7Dlg& d) { d.StartAutoPlay(1000); }},
        {ID_AUTO_PLAY_2S, [](CTQ7Dlg& d) { d.StartAutoPlay(2000); }},
        {ID_AUTO_PLAY_5S, [](CTQ7Dlg& d) { d.StartAutoPlay(5000); }},
        {ID_ALTERNATE_A, [](CTQ7Dlg& d) { d.DisplayAlternately(1); }},
        {ID_ALTERNATE_B, [](CTQ7Dlg& d) { d.DisplayAlternately(2); }},
        {ID_SOLID, [](CTQ7Dlg& d) { d.ToggleSolid(); }},
        {ID_CLOSE_FILE, [](CTQ7Dlg& d) { d.CloseFile(); }},
        {ID_EXIT_AUTO_PLAY, [](CTQ7Dlg& d) { d.ExitAutoPlay(); }},
        {ID_ALTERNATE_BLANK, [](CTQ7Dlg& d) { d.DisplayAlternatelyBlank(); }},
        {ID_SEARCH, [](CTQ7Dlg& d) { d.Search(true); }},
        {ID_OPEN, [](CTQ7Dlg& d) { d.OpenFile(); }},
        {ID_EDIT, [](CTQ7Dlg& d) { d.OpenEditor(d.m_doc.m_strPath.empty() ? 1 : 0); }},
        {ID_EXIT, [](CTQ7Dlg& d) { d.Exit(); }},
        {ID_PREV_SIDE, [](CTQ7Dlg& d) { d.SideFlipBack(); }},
        {ID_AUTO_PLAY_1S_STEADY, [](CTQ7Dlg& d) { d.AutoPlayWithoutAlternation(1000); }},
        {ID_AUTO_PLAY_2S_STEADY, [](CTQ7Dlg& d) { d.AutoPlayWithoutAlternation(2000); }},
        {ID_AUTO_PLAY_5S_STEADY, [](CTQ7Dlg& d) { d.AutoPlayWithoutAlternation(5000); }},
        {ID_AUTO_PLAY_1S_ALTERNATE, [](CTQ7Dlg& d) { d.AutoPlayAlternately(1000); }},
        {ID_AUTO_PLAY_2S_ALTERNATE, [](CTQ7Dlg& d) { d.AutoPlayAlternately(2000); }},
        {ID_AUTO_PLAY_5S_ALTERNATE, [](CTQ7Dlg& d) { d.AutoPlayAlternately(5000); }},
        {ID_MAIN_DISPLAY, [](CTQ7Dlg& d) { d.DisplayAnswers(); d.PaintMain(1); }},
        {ID_SUPPORTS_DISPLAY, [](CTQ7Dlg& d) { d.SupportsDisplay(); d.PaintMain(1); }},
        {ID_REV, [](CTQ7Dlg& d) { d.Rev(); }},
    };
    // A linear scan in table order; a new command needs only a new row here.
    for (const auto& [id, handler] : kCommands) {
        // The ids are stored as int and compared to the unsigned nID by casting each table id.
        if (static_cast<unsigned>(id) == nID) {
            handler(*this);
            // Only the first matching row runs, so if an id were listed twice, the later row would
            // never be reached.
            return;
        }
    }
}
