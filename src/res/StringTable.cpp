/*
 * Looks up the fixed English label of a numeric id by binary search over a table kept in ascending
 * id order. It returns a null pointer when no entry has that id.
 */
#include "res/StringTable.h"

#include <algorithm>
#include <iterator>

namespace {

// Pairs an id with a string literal, so a returned pointer stays valid for the whole run.
struct StringEntry
{
    // Ids must be unique and ascending through the table, because lower_bound below relies on that
    // order; an entry out of place can make lookups of nearby ids miss. Ids 138 and 139 hold the
    // same text and differ only by id.
    int nId;
    const char* pszText;
};

// Sorted by id; the gaps (119 to 129, 183 to 185) carry no text.
constexpr StringEntry kStrings[] = {
    {101, "About TQ7(&A)..."},
    {102, "support assistants A"},
    {103, "support assistants B"},
    {104, "support display A"},
    {105, "support display B"},
    {106, "single entry A"},
    {107, "single entry B"},
    {108, "Select all"},
    {109, "Uncheck bookmarks of all items"},
    {110, "Check bookmarks of all items"},
    {111, "support list A"},
    {112, "support list B"},
    {113, "support reference A"},
    {114, "support reference B"},
    {115, "support(main) entry"},
    {116, "Exit bookmark selection"},
    {117, "bookmark selection"},
    {118, "Check(Uncheck) a bookmark"},
    {130, "Clear answers"},
    {131, "copy"},
    {132, "cut"},
    {133, "delete"},
    {134, "to end"},
    {135, "Display answers"},
    {136, "align A"},
    {137, "align B"},
    {138, "new file"},
    {139, "new file"},
    {140, "Modify next same sort item"},
    {141, "Set next selected range automatically"},
    {142, "to top of next selected range"},
    {143, "overwrite"},
    {144, "pare display"},
    {145, "paste"},
    {146, "pare entry"},
    {147, "Set previous selected range automatically"},
    {148, "restart"},
    {149, "retry"},
    {150, "Exchange items"},
    {151, "Exit selection mode"},
    {152, "selection mode"},
    {153, "to top of current selected range"},
    {154, "automatic support entry A"},
    {155, "automatic support entry B"},
    {156, "line memorization(single) A"},
    {157, "line memorization(single) B"},
    {158, "line memorization(pare) A"},
    {159, "line memorization(pare) B"},
    {160, "single display A"},
    {161, "single display B"},
    {162, "Search within selected range"},
    {163, "to top"},
    {164, "Exit search display"},
    {165, "Move focus"},
    {166, "1 sec. interval"},
    {167, "2 secs. interval"},
    {168, "5 secs. interval"},
    {169, "Display alternately A"},
    {170, "Display alternately B"},
    {171, "solid"},
    {172, "Close file"},
    {173, "Exit auto play"},
    {174, "Display alternately(blank)"},
    {175, "search"},
    {176, "open"},
    {177, "edit"},
    {178, "exit"},
    {179, "prev."},
    {180, "1 sec. interval(Do not display alternately)"},
    {181, "2 secs. interval(Do not display alternately)"},
    {182, "5 secs. interval(Do not display alternately)"},
    {186, "1 sec. interval(Display alternately)"},
    {187, "2 secs. interval(Display alternately)"},
    {188, "5 secs. interval(Display alternately)"},
    {189, "main display"},
    {190, "supports display"},
    {191, "rev."},
};

} // namespace

const char* LoadString(int id)
{
    // lower_bound finds the first entry whose id is not below the one asked for, in logarithmic
    // steps. For 120 it lands on 130, and for 200 on the end.
    auto it = std::lower_bound(std::begin(kStrings), std::end(kStrings), id,
                               [](const StringEntry& e, int n) { return e.nId < n; });
    // Only an exact match counts, so an id in a gap such as 120, an id past the end such as 200,
    // or any id of 100 or lower returns nullptr.
    return it != std::end(kStrings) && it->nId == id ? it->pszText : nullptr;
}
