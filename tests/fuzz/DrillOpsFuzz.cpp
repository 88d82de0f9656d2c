// A small deck and a run of drill operations decoded from the bytes, with
// state saves on the way, as closing the deck or opening the editor does:
// after each save the reader must accept the file and read back what the
// document says.
#include "FakeDrillWindow.h"
#include "FuzzSupport.h"

#include "DeckBuilder.h"

#include <functional>
#include <memory>

namespace {

using E = DrillEngine;
// At most 12 items, so the 16-bit bookmark mask always covers every item.
constexpr int kMaxItems = 12;

// An empty range, or one from `a` and `b` within a list of `length`.
void PickRange(int length, int a, int b, int& start, int& end)
{
    // Start 1 and end 0 stand for an empty range. A length of 0, or a byte of 0xff, gives this.
    start = 1;
    end = 0;
    if (length == 0 || a == 0xff)
        return;
    // Start lands in 1..length and end in start..length. For example, length 5, a = 7, b = 9 gives
    // start 1 + 7 % 5 = 3 and end 3 + 9 % 3 = 3.
    start = 1 + a % length;
    end = start + b % (length - start + 1);
}

std::string ItemText(const char* prefix, int item)
{
    const std::string text = prefix + std::to_string(item);
    // Every third item gets a second line, so multi-line texts go through saves and searches.
    return item % 3 == 0 ? text + "\r\nline2" : text;
}

// Bytes 0 to 7: item count, bookmark flags, settings, main and bookmark range.
std::string DeckFrom(FuzzInput& in)
{
    const int n = in.Below(kMaxItems + 1);
    // Two bytes form a mask; bit i − 1 bookmarks item i.
    const int flags = in.Byte() | in.Byte() << 8;
    const int settings = in.Byte(), modes = in.Byte();
    DeckBuilder deck;
    int bookmarked = 0;
    for (int i = 1; i <= n; ++i) {
        const int flag = flags >> (i - 1) & 1;
        bookmarked += flag;
        // Odd items get a support text on side A; even items get none.
        deck.Item(ItemText("a", i), ItemText("b", i), i % 2 ? "sa" + std::to_string(i) : "", "", flag);
    }
    int start, end;
    const int a = in.Byte(), b = in.Byte();
    PickRange(n, a, b, start, end);
    deck.Value(1, start).Value(2, start).Value(3, start).Value(4, end);
    const int c = in.Byte();
    // The bookmark range is picked within the count of bookmarked items, from the low and high
    // halves of one byte. A half-byte is never 0xff, so this range is empty only when nothing is
    // bookmarked. For example, with 4 bookmarked and c = 0x53: start 1 + 3 % 4 = 4, end 4 + 5 % 1
    // = 4.
    PickRange(bookmarked, c & 0x0f, c >> 4, start, end);
    deck.BookmarkCursor({start, start, start, end, 0});
    // The top two bits of modes index this table; index 0 adds no extra value.
    const int extra[] = {0, 29, 32, 24};  // none, line single A, line pare B, alternate blank
    // Each bit of settings sets one value to 0 or 1. Value 6 takes 1 or 2 instead.
    deck.Value(8, settings & 1).Value(12, settings >> 1 & 1).Value(34, settings >> 2 & 1);
    deck.Value(11, settings >> 3 & 1).Value(5, settings >> 4 & 1).Value(6, 1 + (settings >> 5 & 1));
    deck.Value(9, settings >> 6 & 1).Value(23, settings >> 7 & 1);
    // modes % 3 and modes / 3 % 3 give two values of 1 to 3 from the same byte.
    deck.Value(7, 1 + modes % 3).Value(10, 1 + modes / 3 % 3);
    if (extra[modes >> 6])
        deck.Value(extra[modes >> 6], 1);
    return deck.Bytes();
}

// Each save reads the whole deck back; a few per run find what more would.
constexpr int kMaxSaves = 6;

// Holds the window for one deck file and counts the saves made through MaySave. Open replaces the
// window, so whatever the new one shows must come from the file alone.
class Session {
public:
    explicit Session(std::string path) : m_path(std::move(path)) { Open(); }

    FakeDrillWindow& Win() { return *m_win; }

    void Open()
    {
        m_win = std::make_unique<FakeDrillWindow>();
        m_win->LoadChosenFile(m_path);
        // A deck that saved cleanly must always open again, so a refusal here fails the run.
        Require(m_win->m_doc.m_strPath == m_path, "the deck does not open again: " + m_win->m_strLoadError);
    }

    void Save()
    {
        const DeckStatus status = m_win->SaveDrillState();
        Require(status.Ok(), "the state save fails: " + status.message);
        // Reads the file back and compares it with what the document holds.
        CheckSavedState(m_win->m_doc, m_path);
    }

    // Counts both the editor hand-over and the close-and-open operation. Past six, those
    // operations silently do nothing.
    bool MaySave() { return ++m_saves <= kMaxSaves; }

    // The hand-over to the editor: the state saved as the editor finds it,
    // then the window set up again from the document.
    void SaveAndGoOn()
    {
        if (!MaySave())
            return;
        // Runs when the editor would open, after the state save OpenEditor makes, so the check
        // sees the file the editor finds.
        m_win->m_editor = [this](int) { CheckSavedState(m_win->m_doc, m_path); };
        m_win->OpenEditor(0);
        // Writes that failed during the hand-over are collected rather than reported, so the first
        // one is raised here.
        if (!m_win->m_failedWrites.empty())
            FuzzFail("the state save fails: " + m_win->m_failedWrites.front());
    }

private:
    std::string m_path;
    std::unique_ptr<FakeDrillWindow> m_win;
    int m_saves = 0;
};

using Op = std::function<void(Session&, FuzzInput&)>;

// Adapts an engine operation with no arguments; it reads no input bytes.
Op Plain(void (DrillEngine::*op)())
{
    return [op](Session& s, FuzzInput&) { (s.Win().*op)(); };
}

Op WithSide(void (DrillEngine::*op)(int))
{
    // Side is 1 or 2.
    return [op](Session& s, FuzzInput& in) { (s.Win().*op)(1 + in.Below(2)); };
}

// Eight texts indexed by three bits or Below(8). Several equal item texts such as "a1" or
// "b3\r\nline2", so searches and typed answers can match.
const char* const kTyped[] = {"", "a1", "b1", "b2", "a3\r\nline2", "b3\r\nline2", "line2", "x"};

int AnswerBox(FuzzInput& in)
{
    const int row = in.Below(3);
    // Picks one of three rows in column A or B.
    return in.Below(2) ? E::kColumnA[row] : E::kColumnB[row];
}

void Search(Session& s, FuzzInput& in)
{
    const int how = in.Byte();
    // Bits of how: the low three pick the text, bit 3 the side, bit 4 exact, bit 5 support, bit 6
    // bookmarks, and bit 7 whether the window accepts.
    s.Win().m_searchAnswer = [how](SearchRequest& r) {
        r.strSearch = kTyped[how % 8];
        r.nSide = 1 + (how >> 3 & 1);
        r.bExact = how >> 4 & 1;
        r.bSupport = how >> 5 & 1;
        r.bBookmarks = how >> 6 & 1;
        return how >> 7;
    };
    // Bit 0 also serves as Search's argument, so it is shared with the text choice.
    s.Win().Search(how & 1);
}

// The operations by number; the regression inputs depend on this order, so
// new ones go at the end.
const Op kOps[] = {
    Plain(&E::NextPage),                                                                      // 0
    Plain(&E::PrevPage),                                                                      // 1
    Plain(&E::NextItem),                                                                      // 2
    Plain(&E::PrevItem),                                                                      // 3
    Plain(&E::Restart),                                                                       // 4
    [](Session& s, FuzzInput& in) { s.Win().SetPageSize(1 + in.Below(3), in.Below(2), 1); },  // 5
    Plain(&E::CycleDrillMode),                                                                // 6
    Plain(&E::ToggleRandom),                                                                  // 7
    Plain(&E::EnterSelectionMode),                                                            // 8
    Plain(&E::ExitSelectionMode),                                                             // 9
    Plain(&E::SetRangeStart),                                                                 // 10
    Plain(&E::SetRangeEnd),                                                                   // 11
    [](Session& s, FuzzInput& in) { s.Win().RowNumberClick(1 + in.Below(3), in.Below(2)); },  // 12
    [](Session& s, FuzzInput& in) { s.Win().MoveSelection(in.Below(9) - 4); },                // 13
    Plain(&E::SelectAll),                                                                     // 14
    Plain(&E::PreviousRange),                                                                 // 15
    Plain(&E::NextRange),                                                                     // 16
    Plain(&E::ToTop),                                                                         // 17
    Plain(&E::ToRangeTop),                                                                    // 18
    Plain(&E::ToNextRangeTop),                                                                // 19
    Plain(&E::ToEnd),                                                                         // 20
    Plain(&E::BookmarkSelection),                                                             // 21
    Plain(&E::ExitBookmarkSelection),                                                         // 22
    Plain(&E::CheckAllBookmarks),                                                             // 23
    Plain(&E::UncheckAllBookmarks),                                                           // 24
    [](Session& s, FuzzInput& in) { s.Win().ToggleRowBookmark(1 + in.Below(3)); },            // 25
    Plain(&E::ActionButton),                                                                  // 26
    Plain(&E::DisplayAnswers),                                                                // 27
    Plain(&E::ClearAnswers),                                                                  // 28
    [](Session& s, FuzzInput& in) { s.Win().CheckAnswers(in.Below(4)); },                     // 29
    [](Session& s, FuzzInput& in) { s.Win().RevealRow(1 + in.Below(3), in.Below(2)); },       // 30
    WithSide(&E::SideMark),                                                                   // 31
    [](Session& s, FuzzInput& in) { s.Win().LineMemorization(156 + in.Below(4)); },           // 32
    WithSide(&E::SingleDisplay),                                                              // 33
    WithSide(&E::SupportReference),                                                           // 34
    [](Session& s, FuzzInput&) {                                                              // 35
        // Ticks the auto-play timer only while it is running, as a real timer would.
        if (s.Win().TimerRunning(E::kTimerAutoPlay))
            s.Win().TimerTick(E::kTimerAutoPlay);
    },
    [](Session& s, FuzzInput& in) { s.Win().StartAutoPlay(1000 * (1 + in.Below(2))); },  // 36
    Plain(&E::ToggleAutoPlay),                                                           // 37
    Plain(&E::ExitAutoPlay),                                                             // 38
    Search,                                                                              // 39
    Plain(&E::ExitSearch),                                                               // 40
    [](Session& s, FuzzInput& in) { s.Win().Type(AnswerBox(in), kTyped[in.Below(8)]); },  // 41
    [](Session& s, FuzzInput&) { s.SaveAndGoOn(); },                                     // 42
    [](Session& s, FuzzInput&) {  // 43: close, open again
        // Closing counts toward the save limit too. Past it, the deck is neither saved nor
        // reopened.
        if (!s.MaySave())
            return;
        s.Save();
        s.Open();
    },
    Plain(&E::SideFlip),                                                 // 44
    WithSide(&E::DisplayAlternately),                                    // 45
    Plain(&E::ToggleSolid),                                              // 46
    Plain(&E::SupportsDisplay),                                          // 47
    [](Session& s, FuzzInput& in) { s.Win().AnswerButton(in.Below(2)); },  // 48
    WithSide(&E::SuspendAutoPlay),                                       // 49
    Plain(&E::ResumeAutoPlay),                                           // 50
    Plain(&E::HideSupports),                                             // 51
    Plain(&E::DisplayAlternatelyBlank),                                  // 52
};
// Derived from the table, so an operation added at the end is reachable without further change.
constexpr int kOpCount = static_cast<int>(std::size(kOps));

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput in(data, size);
    const std::string path = ScratchPath("drill.tq7");
    // DeckFrom reads the first bytes; the operations use the rest.
    WriteBytes(path, DeckFrom(in));
    Session session(path);
    while (!in.Empty())
        kOps[in.Below(kOpCount)](session, in);
    // The last save is not counted by MaySave, so every run ends with one save and a read-back.
    session.Save();
    return 0;
}
