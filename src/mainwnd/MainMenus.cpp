/*
 * Builds each popup menu of the main window as a plain list of items from a read-only DrillView,
 * keeping no state between calls. MenuItems dispatches on the MainMenu value to one builder per
 * menu. The two side menus share a single table, kSideRows, whose rows pair a command id with a
 * visibility test and a label function; each row is evaluated against a Side wrapper that reads
 * side A's or side B's settings. MenuOpens decides whether a menu appears at all, and
 * MenuRestoresHover whether its button keeps its highlight while the menu is open.
 */
#include "mainwnd/MainMenus.h"

#include "res/Resource.h"

namespace {

MenuLine Item(unsigned id, const char* text) { return {MenuLine::kItem, id, text, {}}; }
// A separator has id 0 and empty text.
MenuLine Separator() { return {MenuLine::kSeparator, 0, "", {}}; }

// The label depends only on m_bReverse. The side menus' ID_REV row, the auto play menu and the
// solid alternate menu all use it, so their labels always match.
const char* RevText(const DrillView& v) { return v.set.m_bReverse ? "rev. A>>B" : "rev. B>>A"; }

// One side's settings, so that the two side menus share one table.
struct Side {
    // A reference to the caller's view; a Side lives only inside SideMenu's call.
    const DrillView& v;
    // True reads the A fields, false the B fields.
    bool a;

    bool Single() const { return a ? v.set.m_bSingleA : v.set.m_bSingleB; }
    bool SupportRef() const { return a ? v.set.m_bSupportRefA : v.set.m_bSupportRefB; }
    bool LineSingle() const { return a ? v.set.m_bLineSingleA : v.set.m_bLineSingleB; }
    bool SupportDisplay() const { return a ? v.set.m_bSupportDisplayA : v.set.m_bSupportDisplayB; }
    bool AlignLeft() const { return a ? v.set.m_bAlignLeftA : v.set.m_bAlignLeftB; }
    bool SupportList() const { return a ? v.set.m_bSupportListA : v.set.m_bSupportListB; }
    bool SupportAssist() const { return a ? v.set.m_bSupportAssistA : v.set.m_bSupportAssistB; }
    // The other side asks the questions.
    bool Answers() const { return v.set.m_nQuestionSide == (a ? 2 : 1); }
    // Side B's command is side A's id plus one, so each A/B id pair must be adjacent: for example
    // ID_ALIGN_A on side A and ID_ALIGN_A + 1 on side B.
    unsigned Id(unsigned idA) const { return a ? idA : idA + 1; }
    // Both tests are false while selecting, so every row gated by them disappears in selection
    // mode.
    bool ListShown() const { return v.List() && !v.Selecting(); }
    bool DrillShown() const { return !v.List() && !v.Selecting(); }
    // The side is shown alone (or as the reference).
    bool Focused() const { return v.List() ? Single() || SupportRef() : LineSingle(); }
};

// One row of the shared side table: pWhen decides whether the row appears for this side, and pText
// gives its label.
struct SideRow {
    unsigned nIDA;  // side B uses the next id
    bool (*pWhen)(const Side&);
    const char* (*pText)(const Side&);
};

// bAutoAlternate is not per side, so both side menus show the same label.
const char* AlternateText(const Side& s)
{
    return s.v.bAutoAlternate ? "Do not display alternately" : "Display alternately";
}

// "Move this item back" moves side A behind side B; the side B menu names
// the same step from its own end.
const char* ExchangeText(const Side& s)
{
    // Example: without reverse, side A gives (false == true), which is false, so "back"; side B
    // gives (false == false), so "front". Setting m_bReverse swaps the two labels.
    return (s.v.set.m_bReverse != 0) == s.a ? "Move this item front" : "Move this item back";
}

// Offered only for a focused side outside selection. When auto alternation is on, it also needs
// neither single flag to be set; for example, list mode with m_bSingleA and auto alternation hides
// it.
bool OffersMoveFocus(const Side& s)
{
    const bool single = s.v.set.m_bSingleA || s.v.set.m_bSingleB;
    return s.Focused() && !s.v.Selecting() && (!s.v.bAutoAlternate || !single);
}

// In selection mode this is always offered and Move focus never is.
bool OffersExchange(const Side& s) { return !s.Focused() || s.v.Selecting(); }

// Rows are evaluated in table order, which is the menu's order. ID_PARE_DISPLAY appears twice,
// once gated on the list and once on the drill, so at most one of the two shows.
constexpr SideRow kSideRows[] = {
    {ID_ALTERNATE_A, [](const Side& s) { return s.ListShown(); }, AlternateText},
    {ID_SUPPORT_DISPLAY_A,
     [](const Side& s) { return !(s.ListShown() && (s.v.set.m_bSupportRefA || s.v.set.m_bSupportRefB)); },
     [](const Side& s) { return s.SupportDisplay() ? "Do not display supports" : "Display supports"; }},
    {ID_ALIGN_A, [](const Side&) { return true; },
     [](const Side& s) { return s.AlignLeft() ? "Align center" : "Align left"; }},
    {ID_MOVE_FOCUS, OffersMoveFocus, [](const Side&) { return "Move focus"; }},
    {ID_EXCHANGE_ITEMS, OffersExchange, ExchangeText},
    {ID_REV,
     [](const Side& s) {
         // Requires the list outside selection, at least one single display, and either auto
         // alternation or auto play not suspended.
         return s.ListShown() && (s.v.set.m_bSingleA || s.v.set.m_bSingleB) &&
                (s.v.bAutoAlternate || !s.v.bAutoPlaySuspended);
     },
     [](const Side& s) { return RevText(s.v); }},
    {ID_SUPPORT_LIST_A, [](const Side& s) { return s.ListShown() && !s.SupportRef(); },
     [](const Side& s) { return s.SupportList() ? "main list" : "support list"; }},
    {ID_SINGLE_DISPLAY_A, [](const Side& s) { return s.ListShown() && !s.Single(); },
     [](const Side&) { return "single display"; }},
    {ID_PARE_DISPLAY, [](const Side& s) { return s.ListShown() && (s.Single() || s.SupportRef()); },
     [](const Side&) { return "pare display"; }},
    {ID_SUPPORT_REF_A, [](const Side& s) { return s.ListShown() && !s.SupportRef(); },
     [](const Side&) { return "support reference"; }},
    {ID_SUPPORT_ASSIST_A, [](const Side& s) { return s.DrillShown() && (s.Answers() || s.LineSingle()); },
     [](const Side& s) {
         return s.SupportAssist() ? "Do not display support assistants" : "Display support assistants";
     }},
    {ID_PARE_DISPLAY, [](const Side& s) { return s.DrillShown() && s.v.set.AnyLineMemorization(); },
     [](const Side&) { return "pare display"; }},
    {ID_LINE_SINGLE_A, [](const Side& s) { return s.DrillShown() && !s.LineSingle(); },
     [](const Side&) { return "line memorization(single)"; }},
    {ID_LINE_PARE_A, [](const Side& s) { return s.DrillShown() && !s.v.set.m_bLinePareA && !s.v.set.m_bLinePareB; },
     [](const Side&) { return "line memorization(pare)"; }},
};

// Ids that both side menus share.
bool SharedId(unsigned id) { return id == ID_MOVE_FOCUS || id == ID_EXCHANGE_ITEMS || id == ID_REV || id == ID_PARE_DISPLAY; }

// Rows that fail pWhen are skipped. Shared ids go out unchanged, so both menus send the same
// command, and every other id is offset through Side::Id. The align row's test always holds, so
// the list is never empty.
MenuLines SideMenu(const DrillView& v, bool a)
{
    const Side side{v, a};
    MenuLines lines;
    for (const SideRow& row : kSideRows)
        if (row.pWhen(side))
            lines.push_back(Item(SharedId(row.nIDA) ? row.nIDA : side.Id(row.nIDA), row.pText(side)));
    return lines;
}

// The three intervals take firstID, firstID + 1 and firstID + 2, so those commands need
// consecutive ids. The submenu entry itself carries id 0.
MenuLine IntervalSubmenu(const char* text, unsigned firstID)
{
    MenuLine sub{MenuLine::kSubmenu, 0, text, {}};
    sub.sub = {Item(firstID, "1 sec. interval"), Item(firstID + 1, "2 sec. interval"),
               Item(firstID + 2, "5 sec. interval")};
    return sub;
}

// The solid display's way back to the window's buttons.
void AppendSolidTail(MenuLines& lines)
{
    // Both solid menus end with this same tail.
    lines.insert(lines.end(), {Item(ID_SOLID, "normal"), Separator(), Item(ID_SEARCH, "search"),
                               Item(ID_OPEN, "open"), Item(ID_EDIT, "edit"), Item(ID_EXIT, "exit")});
}

MenuLines AutoPlayMenu(const DrillView& v)
{
    // Outside solid display, the menu only offers entering it, plus blank alternation when the
    // list is shown.
    if (!v.set.m_bSolid) {
        MenuLines lines{Item(ID_SOLID, "solid")};
        if (v.List())
            lines.push_back(Item(ID_ALTERNATE_BLANK, "Display alternately(solid)"));
        return lines;
    }
    MenuLines lines;
    if (v.List()) {
        // The two submenus start at different ids, each with its own block of three interval
        // commands.
        lines.push_back(IntervalSubmenu("auto play(Do not display alternately)", ID_AUTO_PLAY_1S_STEADY));
        lines.push_back(IntervalSubmenu("auto play(Display alternately)", ID_AUTO_PLAY_1S_ALTERNATE));
        lines.push_back(Item(ID_REV, RevText(v)));
        // The exit item appears only while auto play is running.
        if (v.bAutoPlay)
            lines.push_back(Item(ID_EXIT_AUTO_PLAY, "Exit auto play"));
        lines.push_back(Separator());
    }
    AppendSolidTail(lines);
    return lines;
}

MenuLines SolidAlternateMenu(const DrillView& v)
{
    MenuLines lines{Item(ID_PREV_SIDE, "prev.")};
    // Shown supports take precedence over shown answers; with neither, no display item appears
    // between prev. and rev.
    if (v.bSupportsShown)
        lines.push_back(Item(ID_MAIN_DISPLAY, "main display"));
    else if (v.bAnswersShown)
        lines.push_back(Item(ID_SUPPORTS_DISPLAY, "supports display"));
    lines.push_back(Item(ID_REV, RevText(v)));
    lines.push_back(Separator());
    AppendSolidTail(lines);
    return lines;
}

MenuLines RestartMenu(const DrillView& v)
{
    MenuLines lines{Item(ID_RESTART, "restart")};
    // The extra step back appears only in the list outside selection, with a single display and no
    // auto play. Its arrow label follows m_bReverse.
    if (v.List() && !v.Selecting() && (v.set.m_bSingleA || v.set.m_bSingleB) && !v.bAutoPlay)
        lines.push_back(Item(ID_PREV_SIDE, v.set.m_bReverse ? "B<<A" : "A<<B"));
    return lines;
}

MenuLines SelectionMenu(const DrillView& v)
{
    // Always three items; the first two switch both id and label with the current state.
    return {v.Selecting() ? Item(ID_EXIT_SELECTION_MODE, "Exit selection mode")
                          : Item(ID_SELECTION_MODE, "selection mode"),
            v.set.m_bBookmarkList ? Item(ID_EXIT_BOOKMARK_SELECTION, "Exit bookmark selection")
                                  : Item(ID_BOOKMARK_SELECTION, "bookmark selection"),
            Item(ID_SELECT_ALL, "Select all")};
}

MenuLines ActionMenu(const DrillView& v)
{
    // Selection is checked first, so the list and page states are never consulted while selecting.
    // Selection with the bookmark list yields an empty menu.
    if (v.Selecting()) {
        if (v.set.m_bBookmarkList)
            return {};
        return {Item(ID_CHECK_ALL_BOOKMARKS, "Check bookmarks of all items"),
                Item(ID_UNCHECK_ALL_BOOKMARKS, "Uncheck bookmarks of all items")};
    }
    if (v.List())
        return {Item(ID_AUTO_PLAY_1S, "1 sec. interval"), Item(ID_AUTO_PLAY_2S, "2 secs. interval"),
                Item(ID_AUTO_PLAY_5S, "5 secs. interval")};
    if (v.PageComplete())
        return {Item(ID_RETRY, "retry")};
    // ID_RETRY serves both this "reset" and the completed page's "retry".
    return {Item(ID_RETRY, "reset"), Item(ID_DISPLAY_ANSWERS, "Display answers"),
            Item(ID_CLEAR_ANSWERS, "Clear answers")};
}

MenuLines SearchMenu(const DrillView& v)
{
    MenuLines lines{Item(ID_SEARCH_IN_RANGE, "Search within selected range")};
    // The exit item appears only while a search list is shown.
    if (v.bSearchList)
        lines.push_back(Item(ID_EXIT_SEARCH, "Exit search display"));
    return lines;
}

}  // namespace

// Every enumerator has a case; the final return is reached only for a value outside the
// enumeration.
MenuLines MenuItems(MainMenu menu, const DrillView& v)
{
    switch (menu) {
    case MainMenu::kRestart:
        return RestartMenu(v);
    case MainMenu::kSideA:
        return SideMenu(v, true);
    case MainMenu::kSideB:
        return SideMenu(v, false);
    case MainMenu::kAutoPlay:
        return AutoPlayMenu(v);
    case MainMenu::kSolidAlternate:
        return SolidAlternateMenu(v);
    case MainMenu::kPreviousRange:
        return {Item(ID_PREVIOUS_RANGE, "Set previous selected range automatically")};
    case MainMenu::kNextRange:
        return {Item(ID_NEXT_RANGE, "Set next selected range automatically")};
    case MainMenu::kToTop:
        return {Item(ID_TO_TOP, "to top"), Item(ID_TO_RANGE_TOP, "to top of current selected range")};
    case MainMenu::kToEnd:
        return {Item(ID_TO_END, "to end"), Item(ID_TO_NEXT_RANGE_TOP, "to top of next selected range")};
    case MainMenu::kSelection:
        return SelectionMenu(v);
    case MainMenu::kAction:
        return ActionMenu(v);
    case MainMenu::kSearch:
        return SearchMenu(v);
    case MainMenu::kClose:
        return {Item(ID_CLOSE_FILE, "Close file")};
    case MainMenu::kNewFile:
        return {Item(ID_NEW_FILE, "new file")};
    }
    return {};
}

// The range and selection menus open even with no file. Auto play, solid alternate and search also
// need selection mode to be off. Every other menu, kAction included, needs only an open file.
bool MenuOpens(MainMenu menu, const DrillView& v)
{
    switch (menu) {
    case MainMenu::kPreviousRange:
    case MainMenu::kNextRange:
    case MainMenu::kToTop:
    case MainMenu::kToEnd:
    case MainMenu::kSelection:
        return true;
    case MainMenu::kAutoPlay:
    case MainMenu::kSolidAlternate:
    case MainMenu::kSearch:
        return v.bFileOpen && !v.Selecting();
    default:
        return v.bFileOpen;
    }
}

// The two auto play menus are the only ones that do not keep their highlight.
bool MenuRestoresHover(MainMenu menu)
{
    return menu != MainMenu::kAutoPlay && menu != MainMenu::kSolidAlternate;
}
