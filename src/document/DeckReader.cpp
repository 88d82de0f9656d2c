/*
 * Reads a .tq7 deck into a DeckImage and installs it into a DrillDocument. ReadDeck opens the path
 * without blocking, turns away anything but a regular file and runs DeckReader. Its stages check
 * in turn the headings and count, the settings and main cursor, the list areas and flags, then the
 * texts, each before the next relies on it. The first failure sets a Damaged or CannotOpen status
 * and yields null; on success the file's stat identity is attached. InstallDeck and
 * InstallDeckForEdit move the headings into main or editor fields, write all 35 values through
 * HeaderField, copy cursors and orders, and pass the stored arrays to the document.
 */
#include "document/DeckFile.h"
#include "document/DeckImage.h"
#include "document/DeckLayout.h"
#include "document/DeckTextReader.h"
#include "document/SafeFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace {

// Fail adds the detail and a period, giving for example "This file is damaged: it ends inside the
// header."
constexpr const char* kDamaged = "This file is damaged: ";
constexpr int kProgressMinimum = 10000;
// For N = 10000 the step is 10000 / 133 = 75.18, truncated to 75, so progress reports at items 0,
// 75, 150 and so on.
constexpr float kProgressWidth = 133.0f;
// Decks from this size on are filled into large pages: far fewer page faults.
constexpr int kLargePagesFrom = 65536;

std::string Range(int start, int end) { return std::to_string(start) + " to " + std::to_string(end); }

// The empty range is written as 1 to 0, so its length end - start + 1 comes to 0.
bool IsEmptyRange(int start, int end) { return start == 1 && end == 0; }

// A range within a list of `length` positions, or the empty range.
bool RangeFits(int start, int end, int length)
{
    // With length 5, 2 to 5 fits and 3 to 2 or 0 to 1 do not; with length 0 only 1 to 0 fits.
    return IsEmptyRange(start, end) || (1 <= start && start <= end && end <= length);
}

// An empty list passes.
bool AllWithin(const std::vector<int>& values, int low, int high)
{
    for (int v : values)
        if (v < low || v > high)
            return false;
    return true;
}

// Reads one deck file, checking each part before the next depends on it.
class DeckReader {
public:
    // status is held by reference and must outlive the reader; every failure writes into it.
    DeckReader(int fd, std::int64_t size, DeckStatus& status) : m_fd(fd), m_size(size), m_status(status) {}

    DeckImagePtr Read(const LoadProgress& progress)
    {
        // The image is made first so each stage fills it in; on failure it is dropped along with
        // the reader.
        m_image.reset(new DeckImage);
        if (!ReadHeader() || !CheckSettings() || !ReadListAreas() || !ReadTexts(progress))
            return nullptr;
        return std::move(m_image);
    }

private:
    bool Fail(const std::string& what)
    {
        m_status = {DeckResult::Damaged, kDamaged + what + "."};
        return false;
    }

    bool ReadAt(std::int64_t offset, void* buffer, std::size_t size)
    {
        return ReadFullyAt(m_fd, buffer, size, offset);
    }

    bool ReadInts(std::int64_t offset, std::vector<int>& out, int count)
    {
        // The vector takes `count` entries before the read, so a short read still leaves it at
        // that size; callers go by the return value.
        out.resize(static_cast<std::size_t>(count));
        return ReadAt(offset, out.data(), 4 * out.size());
    }

    bool ReadHeading(std::int64_t offset, char side, std::string& heading)
    {
        std::int32_t length;
        // Copied out rather than cast, since the length sits at any offset inside the char buffer.
        std::memcpy(&length, m_header + offset, 4);
        // Up to 100 bytes keeps the heading inside its 104-byte slot.
        if (length < 0 || length > deck::kHeadingMax)
            return Fail("heading " + std::string(1, side) + " is " + std::to_string(length) +
                        " bytes long (at most 100)");
        heading.assign(m_header + offset + 4, static_cast<std::size_t>(length));
        return true;
    }

    bool ReadHeader()
    {
        // The 348-byte header holds both heading slots and all 35 values; a shorter file fails
        // before anything is read.
        if (m_size < deck::kMainOrderOffset || !ReadAt(0, m_header, sizeof m_header))
            return Fail("it ends inside the header");
        if (!ReadHeading(0, 'A', m_image->headingA) || !ReadHeading(deck::kHeadingSlot, 'B', m_image->headingB))
            return false;
        std::memcpy(m_image->values.data(), m_header + deck::kSettingsOffset, 4 * deck::kValueCount);
        m_n = m_image->values[0];
        // Bounding N keeps every N-sized offset within range and the arrays sized by kMaxItems
        // large enough.
        if (m_n < 0 || m_n > kMaxItems)
            return Fail("it claims " + std::to_string(m_n) + " items (at most 1000000)");
        // For N = 10 the file must reach offset 488; texts past that are checked later as they are
        // parsed.
        if (m_size < deck::TextsOffset(m_n))
            return Fail("it ends before the bookmark flags of its " + std::to_string(m_n) + " items");
        return true;
    }

    // Switches hold 0 or 1; the three counted settings their own ranges.
    bool CheckSettings()
    {
        // Starting at 5 skips the count and the main cursor; value 33 is skipped by its source,
        // and 34 is checked as a switch.
        for (int k = deck::kFirstSettingValue; k < deck::kValueCount; ++k) {
            const deck::HeaderValue& h = deck::kHeaderValues[k];
            if (h.source != deck::Source::Setting)
                continue;
            const int v = m_image->values[k];
            // Page size and drill mode take 1 to 3, question side 1 to 2, and every other switch 0
            // to 1.
            const int high = h.field == &DrillSettings::m_nPageSize || h.field == &DrillSettings::m_nDrillMode ? 3
                             : h.field == &DrillSettings::m_nQuestionSide                                     ? 2
                                                                                                               : 1;
            const int low = high == 1 ? 0 : 1;
            if (v < low || v > high)
                return Fail("the setting \"" + std::string(h.name) + "\" holds " + std::to_string(v));
        }
        const auto& v = m_image->values;
        // Value 33 is the main shuffle position; the main range is checked against all N items.
        return CheckCursor(v[1], v[2], v[3], v[4], v[33], m_n, "main");
    }

    // The range must fit the list; the cursors only the deck, since an
    // emptied bookmark list keeps its cursors where they were.
    bool CheckCursor(int sel, int pos, int start, int end, int orderPos, int length, const char* list)
    {
        const std::string name = list;
        if (!RangeFits(start, end, length))
            return Fail("the " + name + " range " + Range(start, end) + " does not fit its " +
                        std::to_string(length) + " items");
        // An empty deck still accepts cursor 1, since last is never below 1.
        const int last = m_n > 1 ? m_n : 1;
        if (sel < 1 || sel > last || pos < 1 || pos > last)
            return Fail("the " + name + " cursor lies outside the deck's " + std::to_string(m_n) + " items");
        // A range 3 to 7 allows shuffle positions 0 to 4; the empty range allows only 0.
        const int lastOrder = end >= start ? end - start : 0;
        if (orderPos < 0 || orderPos > lastOrder)
            return Fail("the " + name + " shuffle position " + std::to_string(orderPos) + " lies outside its range");
        return true;
    }

    bool ReadListAreas()
    {
        DeckImage& im = *m_image;
        // CheckSettings has already fitted this range, so the length is 0 for 1 to 0 and at most N
        // otherwise.
        const int mainLength = im.values[4] - im.values[3] + 1;
        if (!ReadInts(deck::kMainOrderOffset, im.mainOrder, mainLength) || !AllWithin(im.mainOrder, 1, m_n))
            return Fail("the main shuffle order names an item outside the deck");
        // The bookmark cursor is read now but checked after the flags, because its range is
        // measured against the number of bookmarked items.
        if (!ReadAt(deck::BookmarkCursorOffset(m_n), im.bmCursor.data(), 4 * im.bmCursor.size()))
            return Fail("it ends inside the bookmark cursor");
        if (!ReadFlags())
            return false;
        const auto& c = im.bmCursor;
        if (!CheckCursor(c[0], c[1], c[2], c[3], c[4], m_bookmarked, "bookmark"))
            return false;
        // The order's length comes from the bookmark range checked just above.
        if (!ReadInts(deck::BookmarkOrderOffset(m_n), im.bmOrder, c[3] - c[2] + 1) ||
            !AllWithin(im.bmOrder, 1, m_bookmarked))
            return Fail("the bookmark shuffle order names an item outside the bookmarks");
        return true;
    }

    bool ReadFlags()
    {
        // The array has room for kMaxItems and starts zero-filled, so slots past N read as not
        // bookmarked; only 4N bytes are read into it.
        m_image->bookmarks.Allocate(kMaxItems);
        if (!ReadAt(deck::FlagsOffset(m_n), m_image->bookmarks.Data(), 4 * static_cast<std::size_t>(m_n)))
            return Fail("the bookmark flags end early");
        // Any non-zero flag counts as a bookmark.
        for (int i = 0; i < m_n; ++i)
            m_bookmarked += m_image->bookmarks[i] != 0;
        return true;
    }

    bool ReadTexts(const LoadProgress& progress)
    {
        const std::int64_t offset = deck::TextsOffset(m_n);
        // Everything after the flags belongs to the texts; ReadHeader guaranteed m_size reaches
        // this offset, so the subtraction cannot go negative.
        const auto size = static_cast<std::size_t>(m_size - offset);
        const bool large = m_n >= kLargePagesFrom;
        try {
            // A bad_alloc from the block becomes CannotOpen rather than Damaged, since the file
            // itself may be sound.
            m_image->textBlock.Allocate(size + DeckTextReader::kSlack, large);
        } catch (const std::bad_alloc&) {
            m_status = {DeckResult::CannotOpen, "This file is too large to open."};
            return false;
        }
        // Each side keeps two texts per item, the main and the support entry, so 2 * kMaxItems
        // slots.
        m_image->sideA.Allocate(2 * kMaxItems, large);
        m_image->sideB.Allocate(2 * kMaxItems, large);
        DeckTextReader texts(m_fd, offset, size, m_image->textBlock.Data());
        // Decks of 65536 items or more use large pages and a second thread that makes their pages
        // present.
        const bool parsed = large ? ParseWhilePrefaulting(texts, size, progress) : ParseTexts(texts, progress);
        if (!parsed)
            return false;
        // The texts shrank on their way in; the rest of the block goes back.
        m_image->textBlock.ReleaseFrom(texts.Used(m_image->textBlock.Data()));
        return true;
    }

    // The kernel clears each new page on first touch; another core clears
    // them for a large deck while this one fills them.
    bool ParseWhilePrefaulting(DeckTextReader& texts, std::size_t size, const LoadProgress& progress)
    {
        DeckImage& im = *m_image;
        // Bytes per side that the parse will fill: two ByteStrings for each of the N items.
        const std::size_t slots = 2 * sizeof(ByteString) * static_cast<std::size_t>(m_n);
        // The jthread is joined when it leaves scope, so this returns only after the prefault
        // thread has finished.
        std::jthread prefault;
        try {
            // Slots(0) hands out the pointers without raising the used mark; the parse's Slots(2N)
            // records the slots it fills.
            prefault = std::jthread([block = im.textBlock.Data(), a = im.sideA.Slots(0), b = im.sideB.Slots(0), size,
                                     slots] {
                PrefaultZeroPages(a, slots);
                PrefaultZeroPages(b, slots);
                PrefaultZeroPages(block, size);
            });
        } catch (const std::system_error&) {
            // No thread to be had: the parse clears its pages itself.
        }
        // The parse runs whether or not the thread started; prefaulting leaves the contents as
        // they are.
        return ParseTexts(texts, progress);
    }

    // The 4N texts in file order; each borrows its bytes from the block.
    bool ParseTexts(DeckTextReader& texts, const LoadProgress& progress)
    {
        const int every = m_n >= kProgressMinimum ? static_cast<int>(static_cast<float>(m_n) / kProgressWidth) : 0;
        ByteString* const sideA = m_image->sideA.Slots(2 * static_cast<std::size_t>(m_n));
        ByteString* const sideB = m_image->sideB.Slots(2 * static_cast<std::size_t>(m_n));
        // untilProgress starts at 0, so the first report comes at item 0 and then every `every`
        // items.
        for (int i = 0, untilProgress = 0; i < m_n; ++i, --untilProgress) {
            if (every > 0 && untilProgress == 0) {
                untilProgress = every;
                if (progress)
                    progress(i, m_n);
            }
            // Item i fills slots 2i and 2i + 1 on each side.
            if (const auto result = ReadItem(texts, sideA + 2 * i, sideB + 2 * i); result != DeckTextReader::Result::Ok)
                return Fail(result == DeckTextReader::Result::ReadFailed
                                ? "the item texts could not be read"
                                : "the texts of item " + std::to_string(i + 1) + " end early");
        }
        return true;
    }

    // Main entry A, main entry B, support entry A, support entry B.
    static DeckTextReader::Result ReadItem(DeckTextReader& texts, ByteString* sideA, ByteString* sideB)
    {
        using Result = DeckTextReader::Result;
        // Stops at the first result that is not Ok; the four reads follow the file's order for one
        // item.
        Result r = texts.Next(sideA[0]);
        if (r == Result::Ok)
            r = texts.Next(sideB[0]);
        if (r == Result::Ok)
            r = texts.Next(sideA[1]);
        if (r == Result::Ok)
            r = texts.Next(sideB[1]);
        return r;
    }

    int m_fd;
    std::int64_t m_size;
    DeckStatus& m_status;
    DeckImagePtr m_image;
    char m_header[deck::kMainOrderOffset];
    int m_n = 0;
    int m_bookmarked = 0;
};

// Closes the descriptor on every return from ReadDeck, early ones included; a failed open's
// negative value is never closed.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return m_fd; }

private:
    int m_fd;
};

} // namespace

// The deleter is defined here, where DeckImage is a complete type.
void DeckImageDeleter::operator()(DeckImage* image) const { delete image; }

bool HasDeckExtension(const std::string& path)
{
    // The match is case-sensitive: "a.tq7" passes, "a.TQ7" does not, and ".tq7" alone passes.
    return path.size() >= 4 && path.compare(path.size() - 4, 4, ".tq7") == 0;
}

std::string FileTitle(const std::string& path)
{
    // Only '/' separates parts; a path without one is returned whole.
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

DeckImagePtr ReadDeck(const std::string& path, DeckStatus& status, const LoadProgress& progress)
{
    // Cleared first, so success leaves result Ok and an empty message.
    status = {};
    if (!HasDeckExtension(path)) {
        status = {DeckResult::WrongName, kWrongFormatMessage};
        return nullptr;
    }
    // Not blocking: a pipe named like a deck must not hang the open.
    FileDescriptor fd(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat st {};
    // errno comes from whichever of open and fstat failed.
    if (fd.Get() < 0 || fstat(fd.Get(), &st) != 0) {
        status = {DeckResult::CannotOpen, std::string("This file could not be opened: ") + std::strerror(errno) + "."};
        return nullptr;
    }
    if (!S_ISREG(st.st_mode)) {
        status = {DeckResult::CannotOpen, "This is not a deck file but a folder, a pipe or a device."};
        return nullptr;
    }
    // The reader is a temporary; its verdict reaches the caller through `status`.
    DeckImagePtr image = DeckReader(fd.Get(), st.st_size, status).Read(progress);
    if (image)
        image->identity = IdentityOf(st, image->values[0]);
    return image;
}

namespace {

// Copies the list areas that follow the header into the document.
void InstallLists(DrillDocument& doc, const DeckImage& image)
{
    // Only the range's entries are copied; the rest of pOrder keeps what it held.
    std::copy(image.mainOrder.begin(), image.mainOrder.end(), doc.m_main.pOrder.Data());
    const auto& c = image.bmCursor;
    doc.m_bm.nSel = c[0];
    doc.m_bm.nPos = c[1];
    doc.m_bm.nStart = c[2];
    doc.m_bm.nEnd = c[3];
    doc.m_bm.nOrderPos = c[4];
    std::copy(image.bmOrder.begin(), image.bmOrder.end(), doc.m_bm.pOrder.Data());
    // The lists now match the file, so none of their flags may be left set.
    doc.m_bMainOrderDirty = 0;
    doc.m_bBmOrderDirty = 0;
    doc.m_bBookmarkDirty = 0;
    doc.m_bBookmarkListStale = 0;
}

void InstallItems(DrillDocument& doc, DeckImage& image, bool editor)
{
    // In editor mode the count goes to m_nEditCount, but the main cursor values still land in
    // m_main, as HeaderField chooses.
    for (int k = 0; k < deck::kValueCount; ++k)
        deck::HeaderField(doc, k, editor) = image.values[k];
    InstallLists(doc, image);
    // Records which file the deck came from, for later in-place writes to compare with the disk.
    doc.m_diskDeck = image.identity;
    // The text block goes along with the texts that borrow their bytes from it.
    doc.AdoptStoredItems(image.sideA, image.sideB, image.bookmarks, image.textBlock);
}

} // namespace

DrillHandOff InstallDeck(DrillDocument& doc, DeckImagePtr image)
{
    doc.m_strHeadingA = std::move(image->headingA);
    doc.m_strHeadingB = std::move(image->headingB);
    InstallItems(doc, *image, false);
    // The random and one-by-one values just installed from the deck.
    return {doc.m_set.m_bRandom, doc.m_set.m_bOneByOne};
}

void InstallDeckForEdit(DrillDocument& doc, DeckImagePtr image, const std::string& path)
{
    // The editor's title is the path's last part.
    doc.m_strEditTitle = FileTitle(path);
    doc.m_strEditHeadingA = std::move(image->headingA);
    doc.m_strEditHeadingB = std::move(image->headingB);
    InstallItems(doc, *image, true);
}
