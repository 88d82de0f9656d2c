/*
 * Writes a deck file in two ways. WriteDrillState and WriteEditorSettings open the existing file
 * and check with StillTheDeck that it is still the one this document last read or wrote and that
 * its layout fits the item count. They then patch headings, header values and list areas at fixed
 * offsets and record the file's new identity in m_diskDeck. SaveWholeDeck instead fits the main
 * list to the editor's working list, streams the whole layout through DeckStream into an
 * AtomicFile and commits it. Only after the commit does it fold the editor's journal into the
 * stored items; on any failure it puts back what DrillStateSnapshot took before the save.
 */
#include "document/DeckFile.h"
#include "document/DeckLayout.h"
#include "document/SafeFile.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace {

// Prefixes for the messages built by Failure and Replaced; kStateLost and kSettingsLost end the
// Replaced sentence.
constexpr const char* kStateFailure = "The drill state could not be saved: ";
constexpr const char* kSaveFailure = "The deck could not be saved: ";
constexpr const char* kStateLost = "the drill state of this session is lost";
constexpr const char* kSettingsLost = "these settings were not written";

// The bytes of one heading as stored: its length, then the text. The rest of
// the slot is left as it is.
std::vector<char> HeadingBytes(const std::string& heading)
{
    // Clamped to deck::kHeadingMax, so the result is at most 4 + kHeadingMax bytes; a 10-byte
    // heading gives 14 bytes, the first four holding 10 in the machine's byte order.
    const auto length = static_cast<std::int32_t>(std::min<std::size_t>(heading.size(), deck::kHeadingMax));
    std::vector<char> bytes(4 + static_cast<std::size_t>(length));
    std::memcpy(bytes.data(), &length, 4);
    std::memcpy(bytes.data() + 4, heading.data(), static_cast<std::size_t>(length));
    return bytes;
}

// Values for indices first to last inclusive, each from deck::HeaderField with `editor` passed on;
// first 2 and last 4 give three values.
std::vector<std::int32_t> HeaderValues(DrillDocument& doc, int first, int last, bool editor)
{
    std::vector<std::int32_t> values;
    for (int k = first; k <= last; ++k)
        values.push_back(deck::HeaderField(doc, k, editor));
    return values;
}

// The bookmark list's five cursor fields in the order the file stores them;
// DrillStateSnapshot::Cursor takes the same order.
std::vector<std::int32_t> BookmarkCursor(const DrillDocument& doc)
{
    const ListCursor& bm = doc.m_bm;
    return {bm.nSel, bm.nPos, bm.nStart, bm.nEnd, bm.nOrderPos};
}

bool WriteHeadings(InPlaceFile& file, const std::string& a, const std::string& b)
{
    return file.WriteAt(0, HeadingBytes(a)) && file.WriteAt(deck::kHeadingSlot, HeadingBytes(b));
}

// Writes RangeLength() entries of the order; a negative range length writes zero bytes.
bool WriteOrder(InPlaceFile& file, std::int64_t offset, const ListCursor& list)
{
    const int* order = list.pOrder.Data();
    return file.WriteAt(offset, order, 4 * static_cast<std::size_t>(std::max(0, list.RangeLength())));
}

// Patches a file laid out for doc.m_nCount items and stops at the first failed write, leaving
// earlier writes in the file. The main order, bookmark order and flags go only when dirty; the
// bookmark cursor always goes.
bool WriteDrillStateTo(InPlaceFile& file, DrillDocument& doc)
{
    const std::int64_t n = doc.m_nCount;
    if (!WriteHeadings(file, doc.m_strHeadingA, doc.m_strHeadingB) ||
        !file.WriteAt(deck::kSettingsOffset, HeaderValues(doc, 0, deck::kValueCount - 1, false)))
        return false;
    if (doc.m_bMainOrderDirty && !WriteOrder(file, deck::kMainOrderOffset, doc.m_main))
        return false;
    // The cursor written next must match the current flags, so a stale bookmark list is rebuilt
    // with a reset first.
    if (doc.m_bBookmarkListStale)
        doc.RebuildBookmarkList(1);
    if (!file.WriteAt(deck::BookmarkCursorOffset(n), BookmarkCursor(doc)))
        return false;
    if (doc.m_bBmOrderDirty && !WriteOrder(file, deck::BookmarkOrderOffset(n), doc.m_bm))
        return false;
    if (doc.m_bBookmarkDirty &&
        !file.WriteAt(deck::FlagsOffset(n), doc.m_pBookmark.Data(), 4 * static_cast<std::size_t>(n)))
        return false;
    return true;
}

DeckStatus Failure(const char* prefix, const std::string& error) { return {DeckResult::WriteFailed, prefix + error + "."}; }

DeckStatus Replaced(const char* prefix, const DrillDocument& doc, const char* lost)
{
    return {DeckResult::Replaced, std::string(prefix) + "\"" + FileTitle(doc.m_strPath) +
                                      "\" was replaced by another file after it was opened; that file was left "
                                      "as it is, and " + lost + "."};
}

// For a write that patches only the header, whatever count the file holds.
constexpr int kAnyCount = -1;

// Patching a file at offsets sized by `count` items is sound only in the file
// that was read or last written here, and only if its layout is still sized so.
bool StillTheDeck(const DrillDocument& doc, const DeckIdentity& now, int count)
{
    // A known identity that no longer matches means the file changed since it was read or written
    // here; with no known identity only the layout is checked.
    if (doc.m_diskDeck.bKnown && !(doc.m_diskDeck == now))
        return false;
    // kAnyCount takes the count the file itself holds, so only the size check can fail.
    if (count == kAnyCount)
        count = now.count;
    // Example: count 40 against a file of 40 items passes only if the file is at least
    // TextsOffset(40) bytes long, so every patched offset lies before the texts.
    return count >= 0 && now.count == count && now.size >= deck::TextsOffset(count);
}

// Opens the deck for an in-place write that relies on a layout of `count`
// items; `status` says why not.
bool OpenDeckInPlace(InPlaceFile& file, const DrillDocument& doc, int count, const char* prefix, const char* lost,
                     DeckStatus& status)
{
    DeckIdentity now;
    if (!file.Open(doc.m_strPath) || !file.Identify(now)) {
        // A missing file gets a Missing status with no message; any other open or identify error
        // becomes a WriteFailed message.
        status = file.Missing() ? DeckStatus{DeckResult::Missing, {}} : Failure(prefix, file.Error());
        return false;
    }
    if (!StillTheDeck(doc, now, count)) {
        status = Replaced(prefix, doc, lost);
        return false;
    }
    return true;
}

// The file as this write left it, for the next in-place write to compare.
bool CloseDeckInPlace(InPlaceFile& file, DrillDocument& doc)
{
    // Identifies before closing; Close is skipped if Identify fails.
    return file.Identify(doc.m_diskDeck) && file.Close();
}

} // namespace

DeckStatus WriteDrillState(DrillDocument& doc, int bRandomSaved)
{
    if (doc.m_strPath.empty())
        return {};
    InPlaceFile file;
    DeckStatus status;
    if (!OpenDeckInPlace(file, doc, doc.m_nCount, kStateFailure, kStateLost, status))
        return status;
    // Set before the write so the header carries the saved random flag; it stays set even if the
    // write then fails.
    doc.m_set.m_bRandom = bRandomSaved;
    if (!WriteDrillStateTo(file, doc) || !CloseDeckInPlace(file, doc))
        return Failure(kStateFailure, file.Error());
    // Cleared only once every write and the close succeeded, so after a failure the same parts are
    // written again next time.
    doc.m_bMainOrderDirty = 0;
    doc.m_bBmOrderDirty = 0;
    doc.m_bBookmarkDirty = 0;
    return {};
}

DeckStatus WriteEditorSettings(DrillDocument& doc)
{
    InPlaceFile file;
    DeckStatus status;
    if (!OpenDeckInPlace(file, doc, kAnyCount, kSaveFailure, kSettingsLost, status))
        return status;
    // Two separate patches, each at kSettingsOffset plus four bytes per value index: the values
    // from kFirstSettingValue to kLastSettingValue, and the single selection-mode value. Header
    // values outside these stay as the file has them.
    const std::int64_t settings = deck::kSettingsOffset + 4 * deck::kFirstSettingValue;
    const std::int64_t selection = deck::kSettingsOffset + 4 * deck::kSelectionModeValue;
    if (!WriteHeadings(file, doc.m_strEditHeadingA, doc.m_strEditHeadingB) ||
        !file.WriteAt(settings, HeaderValues(doc, deck::kFirstSettingValue, deck::kLastSettingValue, true)) ||
        !file.WriteAt(selection, HeaderValues(doc, deck::kSelectionModeValue, deck::kSelectionModeValue, true)) ||
        !CloseDeckInPlace(file, doc))
        return Failure(kSaveFailure, file.Error());
    return {};
}

namespace {

// Collects a whole deck in large blocks on its way to the sink.
class DeckStream {
public:
    explicit DeckStream(ByteSink& sink) : m_sink(sink), m_buffer(new char[kBlock]) {}

    // Flushes first when the data would overflow the block, so bytes reach the sink in order; data
    // of a whole block or more then goes straight to the sink. After any failed sink write m_ok
    // stays false and later sink writes are skipped.
    void Bytes(const void* data, std::size_t size)
    {
        if (m_used + size > kBlock)
            Flush();
        if (size >= kBlock) {
            m_ok = m_ok && m_sink.Write(static_cast<const char*>(data), size);
            return;
        }
        std::memcpy(m_buffer.get() + m_used, data, size);
        m_used += size;
    }
    void Int(std::int32_t v) { Bytes(&v, 4); }
    // Writes `count` values and pads with zeros up to `area` values; count 3 in area 5 gives 12
    // bytes of values and 8 of zeros.
    void Ints(const int* values, int count, int area)
    {
        Bytes(values, 4 * static_cast<std::size_t>(count));
        Zeros(4 * static_cast<std::size_t>(area - count));
    }
    void Zeros(std::size_t size)
    {
        static const char zeros[4096] = {};
        // Zeros in pieces of at most 4096 bytes from one static zero array.
        for (std::size_t n; size > 0; size -= n) {
            n = std::min(size, sizeof zeros);
            Bytes(zeros, n);
        }
    }
    // An empty text is stored as its length 0 alone.
    void Text(const ByteString& text)
    {
        const std::size_t length = text.Length();
        Int(static_cast<std::int32_t>(length));
        if (length > 0)
            Bytes(text.Data(), length);
    }
    bool Finish()
    {
        Flush();
        return m_ok;
    }

private:
    // 1 MiB.
    static constexpr std::size_t kBlock = 1 << 20;

    void Flush()
    {
        m_ok = m_ok && m_sink.Write(m_buffer.get(), m_used);
        m_used = 0;
    }

    ByteSink& m_sink;
    std::unique_ptr<char[]> m_buffer;
    std::size_t m_used = 0;
    bool m_ok = true;
};

void StreamHeading(DeckStream& out, const std::string& heading)
{
    const std::vector<char> bytes = HeadingBytes(heading);
    out.Bytes(bytes.data(), bytes.size());
    // Pads the heading with zeros to its fixed slot of deck::kHeadingSlot bytes.
    out.Zeros(deck::kHeadingSlot - bytes.size());
}

// The whole file from the working list: stored texts seen through the
// journal, in one pass.
bool StreamWholeDeck(DrillDocument& doc, ByteSink& sink)
{
    // The order of the writes is the file layout: two heading slots, the header values, the main
    // order padded to n entries, the bookmark cursor, the bookmark order padded to n, n bookmark
    // flags, then the texts.
    DeckStream out(sink);
    const int n = doc.m_nEditCount;
    StreamHeading(out, doc.m_strEditHeadingA);
    StreamHeading(out, doc.m_strEditHeadingB);
    for (std::int32_t v : HeaderValues(doc, 0, deck::kValueCount - 1, true))
        out.Int(v);
    out.Ints(doc.m_main.pOrder.Data(), std::max(0, doc.m_main.RangeLength()), n);
    for (std::int32_t v : BookmarkCursor(doc))
        out.Int(v);
    out.Ints(doc.m_bm.pOrder.Data(), std::max(0, doc.m_bm.RangeLength()), n);
    // m_pBookmark holds the working flags here, since SaveWholeDeck swaps them in before the
    // write.
    out.Ints(doc.m_pBookmark.Data(), n, n);
    // For each working slot the texts come from the journal when inserted, else from the stored
    // arrays, both indexed by `from`; they go A main, B main, A support, B support.
    doc.ForEachWorkingSource([&](int, bool inserted, int from) {
        const auto& sideA = inserted ? doc.m_pInsSideA : doc.m_pSideA;
        const auto& sideB = inserted ? doc.m_pInsSideB : doc.m_pSideB;
        out.Text(sideA[2 * from]);
        out.Text(sideB[2 * from]);
        out.Text(sideA[2 * from + 1]);
        out.Text(sideB[2 * from + 1]);
    });
    return out.Finish();
}

// Fits the main list to the working list before the save.
void FitMainList(DrillDocument& doc, int& bWholeFile)
{
    const int n = doc.m_nEditCount;
    // Example: with 4 working items a position of 7 becomes 4; with no items it becomes 1.
    doc.m_main.nPos = n == 0 ? 1 : std::min(doc.m_main.nPos, n);
    doc.m_nCount = n;
    // The range still fits and no whole-file save was asked, so the cursors stay.
    if (n >= doc.m_main.nEnd && !bWholeFile)
        return;
    // Otherwise the main range becomes 1 .. n, the selection returns to 1 if it lies past n, and
    // bWholeFile is set for the caller.
    bWholeFile = 1;
    doc.m_main.nEnd = n;
    doc.m_main.nStart = 1;
    if (n < doc.m_main.nSel)
        doc.m_main.nSel = 1;
    // The restart is for the main list, whichever list the drill is on.
    const int bookmarkList = std::exchange(doc.m_set.m_bBookmarkList, 0);
    const int searchList = std::exchange(doc.m_bSearchList, 0);
    // With both list flags cleared Step acts on m_main: direction 0 with kStepBoth sets the
    // position to the start and reshuffles, which marks the main order dirty; with n == 0 Step
    // does nothing.
    doc.Step(0, DrillDocument::kStepBoth);
    doc.m_set.m_bBookmarkList = bookmarkList;
    doc.m_bSearchList = searchList;
}

// What a full save changes before it knows whether the write succeeds.
class DrillStateSnapshot {
public:
    // Copies each order's first RangeLength entries and the first m_nCount bookmark items, all
    // before FitMainList changes the count.
    DrillStateSnapshot(const DrillDocument& doc, int bWholeFile)
        : m_count(doc.m_nCount), m_bWholeFile(bWholeFile), m_main(Cursor(doc.m_main)), m_bm(Cursor(doc.m_bm)),
          m_mainOrder(Order(doc.m_main)), m_bmOrder(Order(doc.m_bm)),
          m_bmItems(doc.m_pBookmarkItems.Data(), doc.m_pBookmarkItems.Data() + doc.m_nCount),
          m_flags{doc.m_bMainOrderDirty, doc.m_bBmOrderDirty, doc.m_bBookmarkListStale, doc.m_bBookmarkDirty}
    {
    }

    // Puts back the count, bWholeFile, both cursors with their saved order entries, the bookmark
    // items and the four flags.
    void Restore(DrillDocument& doc, int& bWholeFile) const
    {
        doc.m_nCount = m_count;
        bWholeFile = m_bWholeFile;
        Restore(doc.m_main, m_main, m_mainOrder);
        Restore(doc.m_bm, m_bm, m_bmOrder);
        std::copy(m_bmItems.begin(), m_bmItems.end(), doc.m_pBookmarkItems.Data());
        doc.m_bMainOrderDirty = m_flags[0];
        doc.m_bBmOrderDirty = m_flags[1];
        doc.m_bBookmarkListStale = m_flags[2];
        doc.m_bBookmarkDirty = m_flags[3];
    }

private:
    using CursorValues = std::array<int, 5>;
    static CursorValues Cursor(const ListCursor& l) { return {l.nSel, l.nPos, l.nStart, l.nEnd, l.nOrderPos}; }
    static std::vector<int> Order(const ListCursor& l)
    {
        return {l.pOrder.Data(), l.pOrder.Data() + std::max(0, l.RangeLength())};
    }
    static void Restore(ListCursor& l, const CursorValues& c, const std::vector<int>& order)
    {
        l.nSel = c[0];
        l.nPos = c[1];
        l.nStart = c[2];
        l.nEnd = c[3];
        l.nOrderPos = c[4];
        std::copy(order.begin(), order.end(), l.pOrder.Data());
    }

    int m_count;
    int m_bWholeFile;
    CursorValues m_main;
    CursorValues m_bm;
    std::vector<int> m_mainOrder;
    std::vector<int> m_bmOrder;
    std::vector<int> m_bmItems;
    std::array<int, 4> m_flags;
};

bool WriteThrough(AtomicFile& file, DrillDocument& doc, const SinkFilter& filter)
{
    // Without a filter, or when the filter returns no sink, the deck goes straight into the file;
    // a filtered sink is destroyed when this returns, before the caller commits.
    std::unique_ptr<ByteSink> filtered = filter ? filter(file) : nullptr;
    return StreamWholeDeck(doc, filtered ? *filtered : file);
}

} // namespace

DeckStatus SaveWholeDeck(DrillDocument& doc, int& bWholeFile, const SinkFilter& filter)
{
    // Taken before anything changes, so a failure can restore it.
    const DrillStateSnapshot before(doc, bWholeFile);
    FitMainList(doc, bWholeFile);
    // The working list's flags replace the stored ones, which wait in storedFlags until the
    // outcome is known; the bookmark list is then rebuilt and reset from the working flags.
    ZeroArray<int> storedFlags = doc.WorkingBookmarks();
    doc.m_pBookmark.Swap(storedFlags);
    doc.RebuildBookmarkList(1);

    AtomicFile file;
    // The failure message comes from file.Error(), whichever of open, write or commit failed.
    if (!file.Open(doc.m_strPath) || !WriteThrough(file, doc, filter) || !file.Commit()) {
        // Swapped back before the snapshot is restored, so m_pBookmark again holds the stored
        // flags.
        doc.m_pBookmark.Swap(storedFlags);
        before.Restore(doc, bWholeFile);
        return Failure(kSaveFailure, file.Error());
    }
    // The committed file's identity, with the new count, is what later in-place writes compare
    // against.
    doc.m_diskDeck = file.Committed();
    doc.m_diskDeck.count = doc.m_nCount;
    // Folding reads the journal's positions and counts, so it runs before ClearJournal empties
    // them.
    doc.FoldJournalTexts();
    doc.ClearJournal();  // folded: the stored arrays now are the working list
    doc.m_bMainOrderDirty = 0;
    doc.m_bBmOrderDirty = 0;
    doc.m_bBookmarkDirty = 0;
    doc.m_strTitle = doc.m_strEditTitle = FileTitle(doc.m_strPath);
    return {};
}
