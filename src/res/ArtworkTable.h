#pragma once

#include <span>

// What a bitmap is: each kind has one drawing routine, the role picks its
// colours and the label says what it shows.
enum class ArtKind
{
    Solid,          // one colour: label "grey" or "white"
    Button,         // framed face with a centred text or glyph label
    Box,            // small square box (row markers, the exact-match box)
    Dot,            // bookmark dot
    Bracket,        // bracket overlay: label "mask", "black" or "grey"
    Mark,           // row marks on white: "O", "X", "-", "triangle"
    Track,          // white bar frame; label "vertical" for the scroll track
    Fill,           // blue fill of a bar
    Plate,          // white rounded plate behind an entry box
    PlateBordered,  // the same with grey side lines: more lines than it shows
    Field,          // white rounded box on the grey background
    RowHighlight,   // current list row of the editor: the label names the column
    Skin,           // a whole window face: "main", "edit", "edit single", "search"
    Icon,           // the program icon
};

// Colour roles; hover is the lighter face with the darker edge.
enum class Role
{
    Normal,
    Blue,   // an active setting
    Dark,   // support entries
    Hover,
    BlueHover,
    DarkHover,
};

struct ArtworkEntry
{
    int nId;
    int nWidth;
    int nHeight;
    ArtKind kind;
    Role role;
    const char* pszLabel;
};

// Every bitmap and the icon, ascending by id.
std::span<const ArtworkEntry> ArtworkEntries();

// The entry of `id`, or nullptr.
const ArtworkEntry* FindArtwork(int id);
