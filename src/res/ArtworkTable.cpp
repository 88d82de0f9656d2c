/*
 * Holds the table of every bitmap the windows draw, each with its id, size in pixels, kind, colour
 * role and label, and serves it sorted by id. The constant table is listed in groups by window,
 * not by id, so SortedById copies it into a vector and sorts that copy. ArtworkEntries builds this
 * sorted vector once, on its first call, and hands out spans over it. FindArtwork binary-searches
 * those spans and returns pointers into the same vector. The vector lives until the program exits,
 * so every span and pointer handed out stays valid for the program's whole run.
 */
#include "res/ArtworkTable.h"

#include <algorithm>
#include <vector>

namespace {

using K = ArtKind;
using R = Role;

// The artwork, grouped as the windows use it. Images of buttons that sit in
// a row are one pixel wider than their regions, so that neighbours share an
// edge.
constexpr ArtworkEntry kArtwork[] = {
    // Program icon.
    {128, 32, 32, K::Icon, R::Normal, "TQ7"},

    // Main window: background, skin, loading strip.
    {396, 773, 255, K::Solid, R::Normal, "grey"},
    {398, 773, 255, K::Solid, R::Normal, "white"},
    {183, 751, 233, K::Skin, R::Normal, "main"},
    {397, 751, 233, K::Solid, R::Normal, "white"},
    {340, 135, 11, K::Track, R::Normal, ""},
    {350, 133, 9, K::Fill, R::Normal, ""},

    // Main window, top bar.
    {290, 15, 15, K::Button, R::Normal, "left"},
    {291, 15, 15, K::Button, R::Hover, "left"},
    {271, 41, 15, K::Button, R::Normal, "PREV."},
    {292, 41, 15, K::Button, R::Hover, "PREV."},
    {202, 15, 15, K::Button, R::Normal, "up"},
    {206, 15, 15, K::Button, R::Blue, "up"},
    {185, 15, 15, K::Button, R::Dark, "up"},
    {205, 15, 15, K::Button, R::Hover, "up"},
    {207, 15, 15, K::Button, R::BlueHover, "up"},
    {204, 15, 15, K::Button, R::DarkHover, "up"},
    {269, 41, 15, K::Button, R::Normal, "NEXT"},
    {273, 41, 15, K::Button, R::Hover, "NEXT"},
    {270, 15, 15, K::Button, R::Normal, "right"},
    {272, 15, 15, K::Button, R::Hover, "right"},
    {274, 31, 15, K::Button, R::Normal, "No."},
    {276, 31, 15, K::Button, R::Blue, "No."},
    {275, 31, 15, K::Button, R::Hover, "No."},
    {277, 31, 15, K::Button, R::BlueHover, "No."},

    // Side marks, and the bracket overlay that marks support lists.
    {168, 15, 15, K::Button, R::Normal, "I"},
    {174, 15, 15, K::Button, R::Blue, "I"},
    {169, 15, 15, K::Button, R::Dark, "I"},
    {173, 15, 15, K::Button, R::Hover, "I"},
    {175, 15, 15, K::Button, R::BlueHover, "I"},
    {170, 15, 15, K::Button, R::DarkHover, "I"},
    {182, 15, 15, K::Button, R::Normal, "II"},
    {193, 15, 15, K::Button, R::Blue, "II"},
    {171, 15, 15, K::Button, R::Dark, "II"},
    {188, 15, 15, K::Button, R::Hover, "II"},
    {194, 15, 15, K::Button, R::BlueHover, "II"},
    {172, 15, 15, K::Button, R::DarkHover, "II"},
    {200, 15, 15, K::Bracket, R::Normal, "mask"},
    {201, 15, 15, K::Bracket, R::Normal, "black"},
    {199, 15, 15, K::Bracket, R::Normal, "grey"},

    // Row markers and exact-match box, bookmark dot, row marks.
    {208, 15, 15, K::Box, R::Normal, ""},
    {209, 15, 15, K::Box, R::Dark, ""},
    {212, 15, 15, K::Box, R::Blue, ""},
    {211, 15, 15, K::Box, R::Hover, ""},
    {210, 15, 15, K::Box, R::DarkHover, ""},
    {213, 15, 15, K::Box, R::BlueHover, ""},
    {195, 7, 7, K::Dot, R::Normal, ""},
    {196, 7, 7, K::Dot, R::Hover, ""},
    {260, 17, 17, K::Mark, R::Normal, "O"},
    {259, 17, 17, K::Mark, R::Normal, "X"},
    {286, 17, 17, K::Mark, R::Normal, "-"},
    {310, 13, 13, K::Mark, R::Normal, "triangle"},

    // Main window, bottom bar: range buttons, bars and thumbs.
    {265, 17, 15, K::Button, R::Normal, "first"},
    {266, 17, 15, K::Button, R::Hover, "first"},
    {330, 15, 15, K::Button, R::Normal, "left"},
    {331, 15, 15, K::Button, R::Hover, "left"},
    {328, 15, 15, K::Button, R::Normal, "right"},
    {329, 15, 15, K::Button, R::Hover, "right"},
    {261, 17, 15, K::Button, R::Normal, "last"},
    {262, 17, 15, K::Button, R::Hover, "last"},
    {312, 135, 15, K::Track, R::Normal, ""},
    {311, 133, 13, K::Fill, R::Normal, ""},
    {326, 7, 15, K::Button, R::Normal, "grip"},
    {327, 7, 15, K::Button, R::Hover, "grip"},
    {294, 331, 15, K::Track, R::Normal, ""},
    {293, 329, 13, K::Fill, R::Normal, ""},
    {304, 15, 15, K::Button, R::Normal, "grip"},
    {305, 15, 15, K::Button, R::Hover, "grip"},

    // Setting buttons, shared by the main window and the editor.
    {253, 56, 15, K::Button, R::Normal, "LIST"},
    {238, 56, 15, K::Button, R::Blue, "LIST"},
    {255, 56, 15, K::Button, R::Hover, "LIST"},
    {256, 56, 15, K::Button, R::BlueHover, "LIST"},
    {336, 56, 15, K::Button, R::Normal, "TEST"},
    {338, 56, 15, K::Button, R::Blue, "TEST"},
    {337, 56, 15, K::Button, R::Hover, "TEST"},
    {339, 56, 15, K::Button, R::BlueHover, "TEST"},
    {245, 56, 15, K::Button, R::Normal, "LEARNING"},
    {247, 56, 15, K::Button, R::Blue, "LEARNING"},
    {246, 56, 15, K::Button, R::Hover, "LEARNING"},
    {248, 56, 15, K::Button, R::BlueHover, "LEARNING"},
    {307, 46, 15, K::Button, R::Normal, "SHUF."},
    {324, 46, 15, K::Button, R::Blue, "SHUF."},
    {323, 46, 15, K::Button, R::Hover, "SHUF."},
    {325, 46, 15, K::Button, R::BlueHover, "SHUF."},
    {280, 21, 15, K::Button, R::Normal, "1"},
    {282, 21, 15, K::Button, R::Blue, "1"},
    {281, 21, 15, K::Button, R::Hover, "1"},
    {283, 21, 15, K::Button, R::BlueHover, "1"},
    {322, 21, 15, K::Button, R::Normal, "2"},
    {342, 21, 15, K::Button, R::Blue, "2"},
    {341, 21, 15, K::Button, R::Hover, "2"},
    {343, 21, 15, K::Button, R::BlueHover, "2"},
    {332, 21, 15, K::Button, R::Normal, "3"},
    {334, 21, 15, K::Button, R::Blue, "3"},
    {333, 21, 15, K::Button, R::Hover, "3"},
    {335, 21, 15, K::Button, R::BlueHover, "3"},

    // Big buttons.
    {214, 151, 26, K::Button, R::Normal, "CHECK"},
    {215, 151, 26, K::Button, R::Hover, "CHECK"},
    {263, 151, 26, K::Button, R::Normal, "play"},
    {264, 151, 26, K::Button, R::Hover, "play"},
    {235, 151, 26, K::Button, R::Normal, "LEARNING"},
    {236, 151, 26, K::Button, R::Hover, "LEARNING"},
    {237, 151, 26, K::Button, R::Normal, "NEXT"},
    {239, 151, 26, K::Button, R::Hover, "NEXT"},
    {240, 151, 26, K::Button, R::Normal, "TEST"},
    {241, 151, 26, K::Button, R::Hover, "TEST"},
    {191, 151, 26, K::Button, R::Normal, "BMSEL"},
    {192, 151, 26, K::Button, R::Hover, "BMSEL"},
    {189, 151, 26, K::Button, R::Normal, "EXIT BMSEL"},
    {190, 151, 26, K::Button, R::Hover, "EXIT BMSEL"},
    {306, 151, 26, K::Button, R::Normal, "SEARCH"},
    {289, 151, 26, K::Button, R::Hover, "SEARCH"},
    {284, 151, 26, K::Button, R::Normal, "OPEN"},
    {285, 151, 26, K::Button, R::Hover, "OPEN"},
    {223, 151, 26, K::Button, R::Normal, "EDIT"},
    {224, 151, 26, K::Button, R::Hover, "EDIT"},
    {278, 151, 26, K::Button, R::Normal, "EXIT"},
    {279, 151, 26, K::Button, R::Hover, "EXIT"},
    {301, 151, 26, K::Button, R::Normal, "SAVE"},
    {302, 151, 26, K::Button, R::Hover, "SAVE"},
    {177, 151, 26, K::Button, R::Normal, "SENTRY"},
    {178, 151, 26, K::Button, R::Hover, "SENTRY"},
    {257, 151, 26, K::Button, R::Normal, "MENTRY"},
    {258, 151, 26, K::Button, R::Hover, "MENTRY"},

    // Plates behind the entry boxes.
    {393, 274, 105, K::Plate, R::Normal, ""},
    {394, 404, 105, K::Plate, R::Normal, ""},
    {395, 274, 105, K::PlateBordered, R::Normal, ""},
    {392, 404, 105, K::PlateBordered, R::Normal, ""},
    {225, 274, 40, K::Plate, R::Normal, ""},
    {227, 404, 40, K::Plate, R::Normal, ""},
    {230, 274, 40, K::PlateBordered, R::Normal, ""},
    {232, 404, 40, K::PlateBordered, R::Normal, ""},
    {226, 609, 40, K::Plate, R::Normal, ""},
    {231, 609, 40, K::PlateBordered, R::Normal, ""},

    // Search window.
    {186, 389, 43, K::Skin, R::Normal, "search"},
    {308, 61, 19, K::Button, R::Normal, "SEARCH"},
    {309, 61, 19, K::Button, R::Hover, "SEARCH"},

    // Editor: canvas, skins, heading box, scroll bar, top row.
    {167, 751, 332, K::Solid, R::Normal, "grey"},
    {184, 751, 332, K::Skin, R::Normal, "edit"},
    {254, 737, 258, K::Skin, R::Normal, "edit single"},
    {244, 240, 19, K::Field, R::Normal, ""},
    {348, 15, 15, K::Button, R::Normal, "scroll up"},
    {349, 15, 15, K::Button, R::Hover, "scroll up"},
    {346, 15, 15, K::Button, R::Normal, "scroll down"},
    {347, 15, 15, K::Button, R::Hover, "scroll down"},
    {303, 15, 188, K::Track, R::Normal, "vertical"},
    {377, 15, 15, K::Button, R::Normal, "cross"},
    {378, 15, 15, K::Button, R::Hover, "cross"},
    {197, 15, 42, K::Button, R::Normal, "bookmark"},
    {198, 15, 42, K::Button, R::Hover, "bookmark"},

    // Editor: highlight of the current row; dark = support entries shown.
    {313, 735, 19, K::RowHighlight, R::Blue, "insert"},
    {316, 735, 19, K::RowHighlight, R::Dark, "insert"},
    {356, 735, 19, K::RowHighlight, R::Blue, "insert single"},
    {321, 735, 19, K::RowHighlight, R::Dark, "insert single"},
    {315, 735, 19, K::RowHighlight, R::Blue, "number"},
    {318, 735, 19, K::RowHighlight, R::Dark, "number"},
    {314, 735, 19, K::RowHighlight, R::Blue, "a"},
    {317, 735, 19, K::RowHighlight, R::Dark, "a"},
    {358, 735, 19, K::RowHighlight, R::Blue, "b"},
    {319, 735, 19, K::RowHighlight, R::Dark, "b"},
    {357, 735, 19, K::RowHighlight, R::Blue, "single"},
    {320, 735, 19, K::RowHighlight, R::Dark, "single"},

    // Editor: bar of small buttons. The alignment button shows its lines
    // flush left while the side is left-aligned.
    {242, 57, 15, K::Button, R::Normal, "INSERT"},
    {243, 57, 15, K::Button, R::Hover, "INSERT"},
    {267, 57, 15, K::Button, R::Normal, "MODIFY"},
    {268, 57, 15, K::Button, R::Hover, "MODIFY"},
    {220, 57, 15, K::Button, R::Normal, "CUT"},
    {203, 57, 15, K::Button, R::Hover, "CUT"},
    {218, 57, 15, K::Button, R::Normal, "COPY"},
    {219, 57, 15, K::Button, R::Hover, "COPY"},
    {287, 57, 15, K::Button, R::Normal, "PASTE"},
    {288, 57, 15, K::Button, R::Hover, "PASTE"},
    {221, 57, 15, K::Button, R::Normal, "DELETE"},
    {222, 57, 15, K::Button, R::Hover, "DELETE"},
    {344, 57, 15, K::Button, R::Normal, "UNDO"},
    {345, 57, 15, K::Button, R::Hover, "UNDO"},
    {295, 57, 15, K::Button, R::Normal, "REDO"},
    {296, 57, 15, K::Button, R::Hover, "REDO"},
    {297, 31, 15, K::Button, R::Normal, "REV."},
    {299, 31, 15, K::Button, R::Blue, "REV."},
    {298, 31, 15, K::Button, R::Hover, "REV."},
    {300, 31, 15, K::Button, R::BlueHover, "REV."},
    {176, 31, 15, K::Button, R::Normal, "[S]"},
    {180, 31, 15, K::Button, R::Blue, "[S]"},
    {179, 31, 15, K::Button, R::Hover, "[S]"},
    {181, 31, 15, K::Button, R::BlueHover, "[S]"},
    {249, 31, 15, K::Button, R::Normal, "dots"},
    {251, 31, 15, K::Button, R::Blue, "dots left"},
    {250, 31, 15, K::Button, R::Hover, "dots"},
    {252, 31, 15, K::Button, R::BlueHover, "dots left"},
};

// Orders the entries by id alone, so that lookups can binary-search them; kind, role and label
// play no part in the order. std::sort is not stable, so if two entries had the same id, their
// order after sorting would not be fixed.
std::vector<ArtworkEntry> SortedById()
{
    // kArtwork is constexpr and cannot be reordered in place, so the entries are copied into a
    // vector and that copy is sorted.
    std::vector<ArtworkEntry> entries(std::begin(kArtwork), std::end(kArtwork));
    // For example, 128, the program icon, is the lowest id and stays first, followed by 167, the
    // editor canvas. The main window's background, 396, is listed near the top of the table but
    // moves after 395, the bordered plate, because only ids are compared.
    std::sort(entries.begin(), entries.end(),
              [](const ArtworkEntry& a, const ArtworkEntry& b) { return a.nId < b.nId; });
    // The sorted vector is returned by value. Its only caller keeps it as a function-local static.
    return entries;
}

} // namespace

// Every entry, ascending by id. The span views the static vector's own elements, so a caller sees
// the same objects on every call and must not outlive the program.
std::span<const ArtworkEntry> ArtworkEntries()
{
    // The table is sorted on the first call only, and later calls reuse the result. The language
    // guarantees that this static is initialised exactly once, even when the first calls come from
    // several threads at the same time.
    static const std::vector<ArtworkEntry> sorted = SortedById();
    // The vector converts to a span of const entries without copying, so callers can read the
    // entries but cannot change them.
    return sorted;
}

// Binary search over the sorted table, so a lookup costs a few comparisons instead of a scan of
// every entry.
const ArtworkEntry* FindArtwork(int id)
{
    // Going through ArtworkEntries makes sure the table is sorted before the first search,
    // whichever function is called first.
    const auto entries = ArtworkEntries();
    // The comparator takes the entry first and the id second, which is the order lower_bound
    // passes them in. It returns the first entry whose id is not below `id`. For example, a search
    // for 129 lands on 167, the next id above 128, so the equality test that follows rejects it.
    auto it = std::lower_bound(entries.begin(), entries.end(), id,
                               [](const ArtworkEntry& e, int n) { return e.nId < n; });
    // The end check must come first, because the && stops before dereferencing end. A search for
    // an id above 398, the highest in the table, gives end, and the function returns nullptr. A
    // hit returns a pointer into the static vector, which stays valid until the program exits.
    return it != entries.end() && it->nId == id ? &*it : nullptr;
}
