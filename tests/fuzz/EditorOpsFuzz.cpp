// A small deck and a run of editor operations decoded from the bytes:
// insert, modify, cut, copy, paste, delete, undo, redo, save and reopen.
// A plain list of items follows every operation, and after each the
// editor's working list, and after each save the deck read back, must
// equal it.
#include "FakeEditWindow.h"
#include "FuzzSupport.h"

#include "DeckBuilder.h"

#include <memory>
#include <vector>

namespace {

using E = EditorEngine;

// The model's form of one item: both main texts, both support texts and the bookmark as 0 or 1;
// the defaulted == compares all five, so a model item matches a view only if every text and the
// folded flag agree.
struct ModelItem {
    std::string mainA, mainB, supportA, supportB;
    int bookmark = 0;
    bool operator==(const ModelItem&) const = default;
};
using Model = std::vector<ModelItem>;

// Case 2 picks both typed texts here by Below(6), so committed texts include a CRLF pair, a
// non-ASCII character and spaces.
const char* const kTexts[] = {"x", "y\r\nz", "猫", "a1", "b2", "long text with spaces"};

// Declared ahead because DescribeWorking prints through it before its definition.
std::string Describe(const ModelItem& m);

// The working list through the journal, as the model shows it.
std::string DescribeWorking(const DrillDocument& doc)
{
    std::string out;
    // Positions are 1-based and run to m_nEditCount, the journal's count, not the stored m_nCount.
    for (int p = 1; p <= doc.m_nEditCount; ++p) {
        const ItemView v = doc.GetItem(p);
        out += Describe({v.mainA.Str(), v.mainB.Str(), v.supportA.Str(), v.supportB.Str(), v.bookmark != 0});
    }
    return out;
}

// Puts the item in a scratch one-item document so a model item prints in exactly the format
// DescribeItems gives real documents: main texts in slot 0, supports in slot 1.
std::string Describe(const ModelItem& m)
{
    DrillDocument doc;
    doc.AllocateArrays();
    // A count of 1 makes DescribeItems print just this item.
    doc.m_nCount = 1;
    doc.m_pSideA[0] = ByteString(m.mainA);
    doc.m_pSideB[0] = ByteString(m.mainB);
    doc.m_pSideA[1] = ByteString(m.supportA);
    doc.m_pSideB[1] = ByteString(m.supportB);
    doc.m_pBookmark[0] = m.bookmark;
    return DescribeItems(doc);
}

// Any nonzero bookmark folds to 1 here, so a view's flag is compared only as set or not set.
ModelItem ItemOf(const ItemView& v)
{
    return {v.mainA.Str(), v.mainB.Str(), v.supportA.Str(), v.supportB.Str(), v.bookmark != 0};
}

// Each save reads the whole deck back; a few per run find what more would.
constexpr int kMaxSaves = 6;

// Mirrors the editor with a history of models: m_states[m_pos] is the list now, entries before it
// are what undo returns to and entries after it what redo gives; each operation updates the model
// first or after the editor call, and CheckList then compares.
class Session {
public:
    // Open runs at once, so the deck must already be on disk at path, as DeckFrom writes it; Open
    // then keeps the given model as the only state.
    Session(std::string path, Model model) : m_path(std::move(path)), m_states{std::move(model)} { Open(); }

    // The deck on disk, loaded as the main window does and handed to a new
    // editor.
    void Open()
    {
        // A fresh window per open, so nothing of the last editor carries over.
        m_win = std::make_unique<FakeEditWindow>();
        DrillDocument& doc = m_win->Doc();
        DeckStatus status;
        DeckImagePtr image = ReadDeck(m_path, status);
        Require(image != nullptr, "the saved deck does not open: " + status.message);
        doc.m_strPath = m_path;
        doc.m_strTitle = FileTitle(m_path);
        InstallDeck(doc, std::move(image));
        m_win->StartEditing();
        // A newly opened editor has nothing to undo or redo, so the history shrinks to the current
        // list and the clipboard model is cleared to match.
        m_states = {Now()};
        m_pos = 0;
        m_clip.reset();
        CheckList("opening");
    }

    FakeEditWindow& Win() { return *m_win; }
    // Counts every request, refused ones too; after kMaxSaves the save operation does nothing,
    // though the final save in the entry point does not ask.
    bool MaySave() { return ++m_saves <= kMaxSaves; }
    const Model& Now() const { return m_states[m_pos]; }
    int Current() const { return m_win->m_nCurrent; }
    // Current() of size + 1 is the blank entry past the last item, where cut, delete and copy
    // leave the list as it is.
    bool AtItem() const { return Current() <= static_cast<int>(Now().size()); }

    // A change of the list: what could have been redone is gone.
    void Record(Model next)
    {
        m_states.resize(m_pos + 1);
        m_states.push_back(std::move(next));
        ++m_pos;
    }
    void Back()
    {
        // Called only when the editor says it can undo; with no earlier model the two disagree and
        // the run stops.
        Require(m_pos > 0, "the editor undoes more than was done");
        --m_pos;
    }
    void Forward()
    {
        Require(m_pos + 1 < m_states.size(), "the editor redoes what was not undone");
        ++m_pos;
    }

    // GoTo takes 1 to size + 1; the editor must land on exactly that number.
    void GoTo(int p)
    {
        m_win->Modify(p);
        Require(Current() == p, "typing the number " + std::to_string(p) + " goes to " + std::to_string(Current()));
    }

    void Commit(const std::string& a, const std::string& b)
    {
        FakeEditWindow& w = *m_win;
        // Mode and position are read before typing and committing, which may move the editor on.
        const bool insert = w.m_bInsertMode;
        const int p = Current();
        w.Click(E::kEntryEditA);
        w.Type(E::kEntryEditA, a);
        w.Click(E::kEntryEditB);
        w.Type(E::kEntryEditB, b);
        // The supports and the flag are the entry's, as loaded or cleared.
        const ModelItem item{a, b, w.m_strCurSupportA, w.m_strCurSupportB, w.m_bCurBookmark != 0};
        w.CommitEntry();
        Model next = Now();
        // Insert mode puts the item before position p: committing at 2 into a, b gives a, new, b;
        // otherwise item p is replaced.
        if (insert)
            next.insert(next.begin() + (p - 1), item);
        else
            next[p - 1] = item;
        Record(std::move(next));
    }

    void Remove(bool cut)
    {
        // Off the items the editor is still called, and the model is left as it was; the later
        // CheckList shows whether the editor also changed nothing.
        if (!AtItem()) {
            (m_win.get()->*(cut ? &E::CutItem : &E::DeleteCurrentItem))();
            return;
        }
        Model next = Now();
        // A cut keeps the item for Paste before the erase removes it.
        if (cut)
            m_clip = next[Current() - 1];
        next.erase(next.begin() + (Current() - 1));
        (m_win.get()->*(cut ? &E::CutItem : &E::DeleteCurrentItem))();
        Record(std::move(next));
    }

    void Copy()
    {
        // On the blank entry the clipboard model keeps what it held.
        if (AtItem())
            m_clip = Now()[Current() - 1];
        m_win->CopyItem();
    }

    void Paste()
    {
        // The position is taken before the paste; the clipboard item goes in before it, and with
        // nothing copied the list stays the same.
        const int p = Current();
        m_win->PasteItem();
        if (!m_clip)
            return;
        Model next = Now();
        next.insert(next.begin() + (p - 1), *m_clip);
        Record(std::move(next));
    }

    void Undo()
    {
        // The model steps back only when the editor says it can undo; the editor's Undo runs
        // either way and must then change nothing.
        if (m_win->m_bCanUndo)
            Back();
        m_win->Undo();
    }

    void Redo()
    {
        if (m_win->m_bCanRedo)
            Forward();
        m_win->Redo();
    }

    // A save also empties the history and the clipboard.
    void Save()
    {
        // SaveFile must return 1; otherwise the run stops with the window's last message.
        Require(m_win->SaveFile(0) == 1, "the save fails: " + m_win->LastMessage());
        // After a save the editor's history and clipboard are empty, so the model's are reset the
        // same way before the read-back check.
        m_states = {Now()};
        m_pos = 0;
        m_clip.reset();
        DrillDocument back;
        DeckStatus status;
        DeckImagePtr image = ReadDeck(m_path, status);
        Require(image != nullptr, "the reader refuses the deck just saved: " + status.message);
        back.AllocateArrays();
        back.Reset();
        InstallDeck(back, std::move(image));
        // Passing 0 compares the stored slots (m_nCount) of the deck read back, not a journal.
        Require(Same(back, 0), "the deck read back differs from the list:\n" + DescribeItems(back) +
                                   "expected:\n" + DescribeModel());
    }

    void CheckList(const char* after)
    {
        const DrillDocument& doc = m_win->Doc();
        // Passing 1 compares through the journal, the list the editor is working on.
        Require(Same(doc, 1), std::string("after ") + after + " the working list differs from the list:\n" +
                                  DescribeWorking(doc) + "expected:\n" + DescribeModel());
    }

private:
    // Positions through the journal (working list) or the stored slots.
    bool Same(const DrillDocument& doc, int working) const
    {
        const Model& model = Now();
        // Counts differ means no match before any item is read.
        const int count = working ? doc.m_nEditCount : doc.m_nCount;
        if (count != static_cast<int>(model.size()))
            return false;
        for (int p = 1; p <= count; ++p)
            if (ItemOf(doc.GetItem(p)) != model[p - 1])
                return false;
        return true;
    }

    std::string DescribeModel() const
    {
        std::string out;
        for (const ModelItem& m : Now())
            out += Describe(m);
        return out;
    }

    std::string m_path;
    std::unique_ptr<FakeEditWindow> m_win;
    std::vector<Model> m_states;
    // Index of the current model in m_states.
    std::size_t m_pos = 0;
    // The item Paste inserts; empty when nothing was cut or copied since the last open or save.
    std::optional<ModelItem> m_clip;
    int m_saves = 0;
};

// Bytes 0 and 1: the item count and the bookmark flags of the deck.
Model DeckFrom(FuzzInput& in, const std::string& path)
{
    // n is 0 to 8, so bit i - 1 of the flags byte bookmarks item i: flags 5 bookmarks items 1 and
    // 3.
    const int n = in.Below(9);
    const int flags = in.Byte();
    DeckBuilder deck;
    Model model;
    for (int i = 1; i <= n; ++i) {
        const std::string k = std::to_string(i);
        // Odd items get a support A text and even ones none; support B is always empty.
        model.push_back({"a" + k, "b" + k, i % 2 ? "sa" + k : "", "", flags >> (i - 1) & 1});
        const ModelItem& m = model.back();
        deck.Item(m.mainA, m.mainB, m.supportA, m.supportB, m.bookmark);
    }
    deck.WriteTo(path);
    return model;
}

void RunOp(Session& s, FuzzInput& in)
{
    // Read before the operation, so GoTo can choose the blank entry at size + 1.
    const int size = static_cast<int>(s.Now().size());
    switch (in.Below(10)) {
    case 0: s.GoTo(1 + in.Below(size + 1)); break;
    // Goes to the window directly; the model does not change, and CheckList checks that.
    case 1: s.Win().BeginNewEntry(true, true); break;
    case 2: {
        const int a = in.Below(6), b = in.Below(6);
        s.Commit(kTexts[a], kTexts[b]);
        break;
    }
    case 3: s.Remove(true); break;
    case 4: s.Copy(); break;
    case 5: s.Paste(); break;
    case 6: s.Remove(false); break;
    case 7: s.Undo(); break;
    case 8: s.Redo(); break;
    // The save case; after a save, a further byte decides whether the deck is reopened from disk.
    default:
        if (!s.MaySave())
            break;
        s.Save();
        if (in.Below(2))
            s.Open();
    }
}

} // namespace

// The deck comes from the first two bytes, then one operation per byte group until the input is
// used up, each checked against the model; the last save runs even past the save limit so each run
// ends with a read-back check.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput in(data, size);
    const std::string path = ScratchPath("edit.tq7");
    Session session(path, DeckFrom(in, path));
    while (!in.Empty()) {
        RunOp(session, in);
        session.CheckList("an operation");
    }
    session.Save();
    return 0;
}
