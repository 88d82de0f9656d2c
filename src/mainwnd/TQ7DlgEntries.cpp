#include "mainwnd/TQ7Dlg.h"

#include "entrytext/EntryLines.h"
#include "res/Resource.h"

namespace {

int FlagBitOf(int id)
{
    for (int i = 0; i < 6; ++i)
        if (kEntryBoxIds[i] == id)
            return i;
    return -1;
}

}  // namespace

// A box keeps at most a hundred lines: the rest is cut off in the control.
void CTQ7Dlg::KeepHundredLines(int id)
{
    CABEdit& edit = EntryEdit(id);
    const std::string text = edit.GetWindowText();
    const std::size_t kept = KeptLength(text);
    if (kept == text.size())
        return;
    EditText(id) = text.substr(0, kept);
    edit.SetWindowText(EditText(id));
}

void CTQ7Dlg::LayoutEntryBoxes(unsigned flags)
{
    EntryTexts in;
    std::array<std::string, 6> texts;
    for (int i = 0; i < 6; ++i) {
        CABEdit& edit = EntryEdit(kEntryBoxIds[i]);
        edit.ModifyStyle(ES_CENTER, 0);
        if (!(flags & (1u << i)))
            continue;
        KeepHundredLines(kEntryBoxIds[i]);
        texts[i] = edit.GetWindowText();
        in.texts[i] = texts[i];
    }
    const int focused = FocusedControl();
    if (FlagBitOf(focused) >= 0 && !EntryEdit(focused).IsReadOnly() && !IsIconic())
        in.nFocused = focused;
    const auto width = [this](std::string_view ch) { return m_entryWidths.Of(ch); };
    const std::array<BoxPlace, 6> places = ::LayoutEntryBoxes(View(), flags, in, width);
    for (int i = 0; i < 6; ++i)
        if (places[i].bPlaced)
            PlaceEntryBox(kEntryBoxIds[i], places[i]);
}

void CTQ7Dlg::PlaceEntryBox(int id, const BoxPlace& place)
{
    CABEdit& edit = EntryEdit(id);
    if (place.bHidden) {
        edit.MoveWindow(CRect{});
        return;
    }
    // The plate is drawn on the panel, the box placed in the window: the
    // layout gives each in its own coordinates, the box just inside the plate.
    const CRect& plate = place.rcPlate;
    DrawBitmapAt(place.nPlate, plate.left, plate.top, plate.Width(), plate.Height(), false);
    edit.MoveWindow(place.rc);
    if (place.bCentre)
        edit.ModifyStyle(0, ES_CENTER);
    edit.Invalidate();
}

void CTQ7Dlg::OnEditChange(int nID)
{
    if (nID == kPositionField) {
        JumpToTypedNumber();
        return;
    }
    const int bit = FlagBitOf(nID);
    if (bit < 0)
        return;
    PullTexts();
    LayoutEntryBoxes(1u << bit);
    // After the layout, which may have cut the text to a hundred lines.
    NoteTyped(nID);
}

void CTQ7Dlg::OnEditSetFocus(int nID)
{
    if (nID == kPositionField) {
        if (m_doc.m_set.m_bSolid)
            m_editPosition.HideCaret();
        return;
    }
    if (FlagBitOf(nID) >= 0)
        LayoutEntryBoxes(kAllEntryBoxes);
}
