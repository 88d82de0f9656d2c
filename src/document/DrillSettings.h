#pragma once

#include <array>

// The per-file display and drill settings kept in the deck's header. The
// document holds two: the main window's and the editor's working copy.
struct DrillSettings {
    int m_bNumbering;
    int m_bRandom;
    int m_bReverse;
    int m_bOneByOne;
    int m_bBookmarkList;
    int m_bSupportDisplayA;
    int m_bSupportDisplayB;
    int m_bSupportListA;
    int m_bSupportListB;
    int m_bSupportAssistA;
    int m_bSupportAssistB;
    int m_bAlignLeftA;
    int m_bAlignLeftB;
    int m_bSingleA;
    int m_bSingleB;
    int m_bSupportRefA;
    int m_bSupportRefB;
    int m_bLineSingleA;
    int m_bLineSingleB;
    int m_bLinePareA;
    int m_bLinePareB;
    // The editor's own settings; kept once, in the main window's instance,
    // so that both windows read and write the same value.
    int m_bAutoSupportA;
    int m_bAutoSupportB;
    int m_nQuestionSide;
    int m_nDrillMode;
    int m_nPageSize;
    int m_bSelectionMode;
    int m_bSolid;
    int m_bAlternateBlank;

    // A new file's values for every field but the two auto-support flags,
    // which a reset leaves alone.
    void SetDrillDefaults();
    // Every field named in kEditorCopies, from `from`.
    void CopyEditorFields(const DrillSettings& from);
    bool AnyLineMemorization() const { return m_bLineSingleA || m_bLineSingleB || m_bLinePareA || m_bLinePareB; }
};

using SettingField = int DrillSettings::*;

// The fields of which the editor works on a copy of its own.
inline constexpr std::array<SettingField, 20> kEditorCopies = {
    &DrillSettings::m_bNumbering,      &DrillSettings::m_bRandom,          &DrillSettings::m_bReverse,
    &DrillSettings::m_bOneByOne,       &DrillSettings::m_bSupportDisplayA, &DrillSettings::m_bSupportDisplayB,
    &DrillSettings::m_bSupportAssistA, &DrillSettings::m_bSupportAssistB,  &DrillSettings::m_bAlignLeftA,
    &DrillSettings::m_bAlignLeftB,     &DrillSettings::m_bSingleA,         &DrillSettings::m_bSingleB,
    &DrillSettings::m_bLineSingleA,    &DrillSettings::m_bLineSingleB,     &DrillSettings::m_bLinePareA,
    &DrillSettings::m_bLinePareB,      &DrillSettings::m_nQuestionSide,    &DrillSettings::m_nDrillMode,
    &DrillSettings::m_nPageSize,       &DrillSettings::m_bSelectionMode,
};

inline bool HasEditorCopy(SettingField field)
{
    for (SettingField f : kEditorCopies)
        if (f == field)
            return true;
    return false;
}
