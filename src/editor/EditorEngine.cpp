#include "EditorEngine.h"

EditorEngine::EditorEngine(DrillDocument* pDoc, int bNewFile) : m_pDoc(pDoc), m_bNewFile(bNewFile) {}

void EditorEngine::StartEditing() {}
int EditorEngine::QueryEndSession() { return 0; }
void EditorEngine::HandBack() {}
void EditorEngine::BeginNewEntry(bool /*clear*/, bool /*focusEntry*/) {}
void EditorEngine::LoadCurrentItem() {}
void EditorEngine::CommitEntry() {}
void EditorEngine::ModifyNext() {}
void EditorEngine::CopyItem() {}
void EditorEngine::CutItem() {}
void EditorEngine::PasteItem() {}
void EditorEngine::DeleteCurrentItem() {}
void EditorEngine::ToggleBookmark(bool /*entryOnly*/) {}
void EditorEngine::SwitchEntryKind() {}
void EditorEngine::SetEntryMode(int /*mode*/) {}
void EditorEngine::ToggleAutoSupport(int /*side*/) {}
void EditorEngine::SearchItems() {}
void EditorEngine::RecordAction(int /*kind*/) {}
void EditorEngine::FinishRecord() {}
void EditorEngine::Undo() {}
void EditorEngine::Redo() {}
void EditorEngine::SetCurrent(int /*n*/, bool /*centre*/) {}
void EditorEngine::UpdateScrollThumb(int /*flags*/, int /*x*/, int /*y*/) {}
bool EditorEngine::EnterKey(bool /*ctrl*/, bool /*shift*/) { return 0; }
void EditorEngine::OnEditFocus(int /*id*/) {}
void EditorEngine::EntryTyped(int /*id*/) {}
void EditorEngine::NumberTyped() {}
void EditorEngine::EditHeading(int /*side*/) {}
void EditorEngine::CommitHeading(int /*side*/) {}
void EditorEngine::InitEditState() {}
void EditorEngine::NewFile() {}
int EditorEngine::OpenFile(int /*fromDrop*/) { return 0; }
void EditorEngine::DropFile(const std::string& /*path*/) {}
int EditorEngine::SaveFile(int /*askName*/) { return 0; }
int EditorEngine::CloseEditor() { return 0; }
std::string& EditorEngine::EditText(int id)
{
    switch (id) {
    case kEntryEditA: return m_strText1003;
    case kEntryEditB: return m_strText1005;
    case kHeadingEditA: return m_strText1006;
    case kHeadingEditB: return m_strText1007;
    default: return m_strText1002;
    }
}
