/*
 * Sets a new file's defaults by zeroing every field and setting six, keeping the two auto-support
 * flags, and copies the editor's fields by member pointer.
 */
#include "DrillSettings.h"

void DrillSettings::SetDrillDefaults()
{
    const int autoA = m_bAutoSupportA;
    const int autoB = m_bAutoSupportB;
    *this = DrillSettings{};
    m_bNumbering = 1;
    m_nQuestionSide = 1;
    m_nDrillMode = 1;
    m_nPageSize = 3;
    m_bAlignLeftA = 1;
    m_bAlignLeftB = 1;
    m_bAutoSupportA = autoA;
    m_bAutoSupportB = autoB;
}

void DrillSettings::CopyEditorFields(const DrillSettings& from)
{
    for (SettingField f : kEditorCopies)
        this->*f = from.*f;
}
