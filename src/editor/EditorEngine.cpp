/*
 * Supplies the engine's shared helpers: the Action guard that pulls the typed texts into the
 * members once per outermost operation, the map from control ids to text members, item snapshots,
 * the caption, modal message wrappers, and the list-position and scroll-thumb arithmetic.
 * Operations change members first and then call Paint, which refreshes the thumb, the number field
 * and the controls before the window redraws.
 */
#include "EditorEngine.h"

#include <algorithm>

EditorEngine::EditorEngine(DrillDocument* pDoc, int bNewFile) : m_pDoc(pDoc), m_bNewFile(bNewFile) {}

EditorEngine::Action::Action(EditorEngine& e) : m_e(e)
{
    // Only the outermost Action pulls; nested operations, and the focus reports they cause, keep
    // working on members an outer operation may have changed but not yet pushed.
    if (m_e.m_nActionDepth++ == 0)
        m_e.PullTexts();
}

std::string& EditorEngine::EditText(int id)
{
    switch (id) {
    case kEntryEditA: return m_strText1003;
    case kEntryEditB: return m_strText1005;
    case kHeadingEditA: return m_strText1006;
    case kHeadingEditB: return m_strText1007;
    // Any other id, kNumberField included, maps to the number field's text.
    default: return m_strText1002;
    }
}

Item EditorEngine::ItemAt(int p) const
{
    const ItemView v = m_pDoc->GetItem(p);
    return {v.mainA, v.mainB, v.supportA, v.supportB, v.bookmark};
}

Item EditorEngine::CurrentItem() const
{
    return {ByteString(m_strCurMainA), ByteString(m_strCurMainB), ByteString(m_strCurSupportA),
            ByteString(m_strCurSupportB), m_bCurBookmark};
}

// After a change of state: the scroll thumb and the number field follow the
// list position, the controls the members, then the window draws.
void EditorEngine::Paint()
{
    // During a drag the thumb is placed by UpdateScrollThumb's own calls from the pointer, so
    // Paint leaves it where it is.
    if (!m_bDragging)
        UpdateScrollThumb(kThumbMove, 0, 0);
    m_strText1002 = std::to_string(m_nCurrent);
    PushTexts();
    Repaint();
}

void EditorEngine::UpdateCaption()
{
    SetCaption(m_pDoc->m_strEditTitle + (HasUnsavedChanges() ? kEditCaptionModified : kEditCaption));
}

void EditorEngine::Tell(const std::string& text)
{
    // m_bModal is 1 only while the box runs.
    m_bModal = 1;
    ShowMessage(text);
    m_bModal = 0;
}

int EditorEngine::Ask(const std::string& text)
{
    m_bModal = 1;
    const int button = AskQuestion(text);
    m_bModal = 0;
    return button;
}

// The commands that act on the numbered item refuse an empty number field.
bool EditorEngine::NumberFieldEmpty(const char* message)
{
    if (!m_strText1002.empty())
        return false;
    Tell(message);
    return true;
}

void EditorEngine::FocusEntryEdit()
{
    FocusControl(m_bSingleEntryB ? kEntryEditB : kEntryEditA, false);
}

void EditorEngine::MarkModified()
{
    m_bModified = 1;
    UpdateCaption();
}

void EditorEngine::SetCurrent(int n, bool centre)
{
    const int k = ItemCount();
    // The range ends at ItemCount() + 1, the new-item slot after the last item; with no items the
    // only position is 1.
    m_nCurrent = std::clamp(n, 1, k + 1);
    const int lastTop = k < kListRows ? 1 : k - (kListRows - 1);
    // Example with 30 items (lastTop 19): centring on 20 from top 1 gives top 15, showing 15 to
    // 26; centring on 27 pins the top to 19, since 27 + 6 exceeds 30.
    if (centre) {
        if (m_nCurrent >= m_nTop && m_nCurrent < m_nTop + kListRows)
            return;
        m_nTop = m_nCurrent <= 5 ? 1 : m_nCurrent - 5;
        if (m_nCurrent + 6 > k)
            m_nTop = lastTop;
    } else if (k <= kListRows || m_nCurrent == k + 1 || m_nTop + kListRows - 1 > k) {
        m_nTop = lastTop;
    } else if (m_nTop >= m_nCurrent) {
        m_nTop = m_nCurrent;
    } else if (m_nTop + kListRows - 1 < m_nCurrent) {
        m_nTop = m_nCurrent - (kListRows - 1);
    }
}

int EditorEngine::MaxTop() const
{
    // For 30 items this gives 19, so rows 19 to 30 fill the list; 12 or fewer items give 1.
    return ItemCount() > kListRows - 1 ? ItemCount() - (kListRows - 1) : 1;
}

void EditorEngine::UpdateScrollThumb(int flags, int x, int y)
{
    if (flags == kThumbPress)
        PressInTrack(x, y);
    else if (m_bDragging && flags == kThumbRelease)
        m_bDragging = 0;
    else if (m_bDragging)
        FollowThumb(y);
    PlaceThumb(y);
}

// On the thumb a drag begins; above or below it the list moves by a page.
void EditorEngine::PressInTrack(int x, int y)
{
    if (m_rcScrollThumb.PtInRect({x, y})) {
        m_bDragging = 1;
        // The grab offset keeps the same point of the thumb under the pointer as it moves.
        m_nDragGrab = y - m_rcScrollThumb.top;
    } else if (y < m_rcScrollThumb.top) {
        m_nTop = m_nTop >= kListRows + 1 ? m_nTop - kListRows : 1;
    } else {
        m_nTop = std::min(m_nTop + kListRows, MaxTop());
    }
}

// The top item in proportion to the thumb's place in the track.
void EditorEngine::FollowThumb(int y)
{
    const CRect& t = m_rcScrollTrack;
    const int d = std::max(0, y - m_nDragGrab - t.top);
    // The track is 188 high, so the divisor is 174; with MaxTop 19 and d 87, share is 0.5 and the
    // top becomes int(9.5) + 1 = 10.
    const float share = static_cast<float>(d) / static_cast<float>(t.Height() - 14);
    m_nTop = std::min(static_cast<int>(share * static_cast<float>(MaxTop())) + 1, MaxTop());
}

// The thumb follows the pointer while dragged, else the top item.
void EditorEngine::PlaceThumb(int y)
{
    const CRect& t = m_rcScrollTrack;
    int top = t.top;
    if (ItemCount() > kListRows && m_bDragging) {
        top = std::clamp(y - m_nDragGrab, t.top, t.bottom - 14);
    } else if (ItemCount() > kListRows && m_nTop != 1) {
        const int e = MaxTop() - 1 > 1 ? MaxTop() - 1 : 1;
        const float share = static_cast<float>(m_nTop - 1) / static_cast<float>(e);
        // Example: top 10 with MaxTop 19 gives e 18, share 0.5, g int(173 × 0.5) + 1 = 87, so the
        // thumb starts at 76 + 87 = 163.
        const int g = static_cast<int>(static_cast<float>(t.Height() - 15) * share) + 1;
        top = t.top + std::min(g, t.Height() - 14);
    }
    m_rcScrollThumb = {t.left, top, t.right, std::min(top + 15, t.bottom)};
}
