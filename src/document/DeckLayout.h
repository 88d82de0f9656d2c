/*
 * Fixes the byte layout of a .tq7 deck: two heading slots, the 35 settings values, then four areas
 * sized by the item count N, ending where the texts begin. kHeaderValues ties each of the 35
 * values, in file order, to the document field that holds it. HeaderField turns a row into a
 * reference, picking the editor's copies when asked, so a reader can install every value with one
 * loop over the table.
 */
#pragma once

#include "document/DrillDocument.h"

#include <bit>
#include <cstdint>

// Where things lie in a .tq7 deck. All integers are 32-bit little-endian;
// the areas after the settings are sized by the item count N, so the drill
// state can be rewritten in place without touching the texts.
static_assert(std::endian::native == std::endian::little, "decks are read and written as little-endian memory");

namespace deck {

inline constexpr int kHeadingMax = 100;
// Each heading slot is a 4-byte length followed by room for 100 bytes, whatever length the heading
// really has.
inline constexpr std::int64_t kHeadingSlot = 4 + kHeadingMax;
inline constexpr std::int64_t kSettingsOffset = 2 * kHeadingSlot;  // 208
// The values are consecutive int32s: value k lies at kSettingsOffset + 4k, so value 34 sits at
// 344, just before the main order.
inline constexpr int kValueCount = 35;
inline constexpr std::int64_t kMainOrderOffset = kSettingsOffset + 4 * kValueCount;  // 348
// The bookmark cursor's five values are selection, position, range start, range end and shuffle
// position, in the order the reader installs them.
inline constexpr int kBookmarkCursorValues = 5;

// For N = 10: bookmark cursor at 388, bookmark order at 408 (20 cursor bytes later), flags at 448,
// texts at 488. The main order always takes 4N bytes, even when its range is shorter.
inline std::int64_t BookmarkCursorOffset(std::int64_t n) { return kMainOrderOffset + 4 * n; }
inline std::int64_t BookmarkOrderOffset(std::int64_t n) { return BookmarkCursorOffset(n) + 4 * kBookmarkCursorValues; }
inline std::int64_t FlagsOffset(std::int64_t n) { return BookmarkOrderOffset(n) + 4 * n; }
inline std::int64_t TextsOffset(std::int64_t n) { return FlagsOffset(n) + 4 * n; }

// What each of the 35 settings values holds.
enum class Source { Count, MainSel, MainPos, MainStart, MainEnd, MainOrderPos, Setting };

// One table row: which document field a value belongs to. Only Setting rows carry a member pointer
// into DrillSettings; the other rows leave field null.
struct HeaderValue {
    Source source;
    SettingField field;
    const char* name;  // for messages and listings
};

// Row index is file order: 0 is the item count, 1 to 4 the main cursor and range, 5 to 32 switches
// and counted settings, 33 the main shuffle position and 34 selection mode.
inline constexpr HeaderValue kHeaderValues[kValueCount] = {
    {Source::Count, nullptr, "item count"},
    {Source::MainSel, nullptr, "main selection cursor"},
    {Source::MainPos, nullptr, "main position"},
    {Source::MainStart, nullptr, "main range start"},
    {Source::MainEnd, nullptr, "main range end"},
    {Source::Setting, &DrillSettings::m_bNumbering, "numbering"},
    {Source::Setting, &DrillSettings::m_nQuestionSide, "question side"},
    {Source::Setting, &DrillSettings::m_nDrillMode, "drill mode"},
    {Source::Setting, &DrillSettings::m_bRandom, "random order"},
    {Source::Setting, &DrillSettings::m_bReverse, "sides exchanged"},
    {Source::Setting, &DrillSettings::m_nPageSize, "page size"},
    {Source::Setting, &DrillSettings::m_bOneByOne, "one by one"},
    {Source::Setting, &DrillSettings::m_bBookmarkList, "bookmark list"},
    {Source::Setting, &DrillSettings::m_bSupportDisplayA, "support display A"},
    {Source::Setting, &DrillSettings::m_bSupportDisplayB, "support display B"},
    {Source::Setting, &DrillSettings::m_bSupportListA, "support list A"},
    {Source::Setting, &DrillSettings::m_bSupportListB, "support list B"},
    {Source::Setting, &DrillSettings::m_bSupportAssistA, "support assistants A"},
    {Source::Setting, &DrillSettings::m_bSupportAssistB, "support assistants B"},
    {Source::Setting, &DrillSettings::m_bAlignLeftA, "align left A"},
    {Source::Setting, &DrillSettings::m_bAlignLeftB, "align left B"},
    {Source::Setting, &DrillSettings::m_bAutoSupportA, "automatic support entry A"},
    {Source::Setting, &DrillSettings::m_bAutoSupportB, "automatic support entry B"},
    {Source::Setting, &DrillSettings::m_bSolid, "solid"},
    {Source::Setting, &DrillSettings::m_bAlternateBlank, "alternate blank"},
    {Source::Setting, &DrillSettings::m_bSingleA, "single display A"},
    {Source::Setting, &DrillSettings::m_bSingleB, "single display B"},
    {Source::Setting, &DrillSettings::m_bSupportRefA, "support reference A"},
    {Source::Setting, &DrillSettings::m_bSupportRefB, "support reference B"},
    {Source::Setting, &DrillSettings::m_bLineSingleA, "line memorization single A"},
    {Source::Setting, &DrillSettings::m_bLineSingleB, "line memorization single B"},
    {Source::Setting, &DrillSettings::m_bLinePareA, "line memorization pare A"},
    {Source::Setting, &DrillSettings::m_bLinePareB, "line memorization pare B"},
    {Source::MainOrderPos, nullptr, "main shuffle position"},
    {Source::Setting, &DrillSettings::m_bSelectionMode, "selection mode"},
};

// The span 5 to 32 inclusive leaves out 33, the main shuffle position, and 34, selection mode.
inline constexpr int kFirstSettingValue = 5;   // the values the editor's settings write covers
inline constexpr int kLastSettingValue = 32;
inline constexpr int kSelectionModeValue = 34;

// The field that holds value k: the main window's, or (editor) the editor's
// copy where there is one.
inline int& HeaderField(DrillDocument& doc, int k, bool editor)
{
    // Count is the only non-Setting value with an editor copy. The main cursor, range and shuffle
    // position return the main window's fields even when editor is true.
    const HeaderValue& v = kHeaderValues[k];
    switch (v.source) {
    case Source::Count: return editor ? doc.m_nEditCount : doc.m_nCount;
    case Source::MainSel: return doc.m_main.nSel;
    case Source::MainPos: return doc.m_main.nPos;
    case Source::MainStart: return doc.m_main.nStart;
    case Source::MainEnd: return doc.m_main.nEnd;
    case Source::MainOrderPos: return doc.m_main.nOrderPos;
    case Source::Setting: break;
    }
    // Bound first: applying .* straight to the conditional makes a copy here.
    DrillSettings& settings = editor && HasEditorCopy(v.field) ? doc.m_editSet : doc.m_set;
    // A Setting row goes to m_editSet only when editor is set and HasEditorCopy accepts the field;
    // otherwise both modes use m_set.
    return settings.*v.field;
}

} // namespace deck
