/*
 * Shared helpers for the fuzz harnesses: stopping a run with a message, a scratch folder per
 * process, writing input bytes, and printing items in one readable form. The scratch folder lives
 * in /dev/shm when that exists and is made on the first ScratchPath call, with file sizes capped;
 * it is removed when the process exits normally. CheckSavedState reads a saved deck into a new
 * document and compares headings, header values, both cursors with their shuffle orders, items and
 * raw bookmark flags.
 */
#include "FuzzSupport.h"

#include "document/DeckFile.h"
#include "document/DeckLayout.h"

#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

// The harnesses' files are small; a write that runs away fails instead of
// filling the disk (or the memory behind /dev/shm).
constexpr rlim_t kMaxFileBytes = rlim_t(64) << 20;

// With SIGXFSZ ignored, a write past the 64 MiB limit fails with an error instead of killing the
// process, so the harness reports it.
void LimitFileSize()
{
    signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{kMaxFileBytes, kMaxFileBytes};
    setrlimit(RLIMIT_FSIZE, &limit);
}

// Memory-backed when the system has it: the harnesses write a file per run.
std::filesystem::path MakeScratchDir()
{
    // Runs once, from the static folder's initializer.
    LimitFileSize();
    const std::filesystem::path shm = "/dev/shm";
    std::error_code ec;
    // The error code keeps a failed check from throwing; anything but a directory falls back to
    // the temp directory.
    const std::filesystem::path base = std::filesystem::is_directory(shm, ec) ? shm : std::filesystem::temp_directory_path();
    std::string pattern = (base / "tq7-fuzz-XXXXXX").string();
    // mkdtemp fills in the XXXXXX in place, which is why the string's own buffer is passed.
    if (!mkdtemp(pattern.data()))
        FuzzFail("cannot make a scratch folder in " + base.string());
    return pattern;
}

struct ScratchFolder {
    std::filesystem::path path = MakeScratchDir();
    ~ScratchFolder()
    {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

const std::filesystem::path& ScratchDir()
{
    // Made on first use; std::abort skips static destructors, so a failing run leaves its folder
    // behind.
    static const ScratchFolder folder;
    return folder.path;
}

std::string Escaped(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        // Control bytes, DEL, quote and backslash become \xNN, so a CRLF prints as \x0d\x0a; bytes
        // from 0x80 pass through, keeping UTF-8 text readable.
        if (u < 0x20 || u == 0x7f || c == '"' || c == '\\') {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02x", u);
            out += escape;
        } else
            out += c;
    }
    return out;
}

std::string DescribeItem(const DrillDocument& doc, int slot)
{
    // Slot 2 * slot holds the item's main texts and 2 * slot + 1 its supports; any nonzero flag
    // prints as 1.
    return "{\"" + Escaped(doc.m_pSideA[2 * slot].View()) + "\", \"" + Escaped(doc.m_pSideB[2 * slot].View()) +
           "\", \"" + Escaped(doc.m_pSideA[2 * slot + 1].View()) + "\", \"" +
           Escaped(doc.m_pSideB[2 * slot + 1].View()) + "\", " + (doc.m_pBookmark[slot] != 0 ? "1" : "0") + "}";
}

} // namespace

void FuzzFail(const std::string& what)
{
    // The leading newline starts the message on a line of its own after the fuzzer's output.
    std::fprintf(stderr, "\ninvariant broken: %s\n", what.c_str());
    std::abort();
}

std::string ScratchPath(const std::string& name) { return (ScratchDir() / name).string(); }

void WriteBytes(const std::string& path, std::string_view bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // The stream state after the write covers both a failed open and a failed write.
    Require(static_cast<bool>(out), "cannot write " + path);
}

std::string DescribeItems(const DrillDocument& doc)
{
    std::string out;
    for (int slot = 0; slot < doc.m_nCount; ++slot)
        out += DescribeItem(doc, slot) + "\n";
    return out;
}

// Compares the printed forms, so flags of 1 and 2 look alike here; CheckSavedState checks raw
// flags separately.
std::string ItemDifference(const DrillDocument& a, const DrillDocument& b)
{
    if (a.m_nCount != b.m_nCount)
        return std::to_string(a.m_nCount) + " items against " + std::to_string(b.m_nCount);
    for (int slot = 0; slot < a.m_nCount; ++slot) {
        const std::string x = DescribeItem(a, slot), y = DescribeItem(b, slot);
        // Reports only the first differing item, numbered from 1.
        if (x != y)
            return "item " + std::to_string(slot + 1) + ": " + x + " against " + y;
    }
    return {};
}

namespace {

std::string Values(const ListCursor& c)
{
    // The five cursor fields as one string, used both to compare and in the message.
    return std::to_string(c.nSel) + " " + std::to_string(c.nPos) + " " + std::to_string(c.nStart) + " " +
           std::to_string(c.nEnd) + " " + std::to_string(c.nOrderPos);
}

bool SameOrder(const ListCursor& a, const ListCursor& b)
{
    // Reads RangeLength entries of a's order; CompareLists calls this only after the cursors'
    // values matched.
    for (int i = 0; i < a.RangeLength(); ++i)
        if (a.pOrder[i] != b.pOrder[i])
            return false;
    return true;
}

void CompareLists(const ListCursor& saved, const ListCursor& back, const char* name)
{
    Require(Values(saved) == Values(back), std::string(name) + " cursor saved as " + Values(saved) + ", read back as " +
                                               Values(back));
    Require(SameOrder(saved, back), std::string(name) + " shuffle order read back differs");
}

void CompareHeader(DrillDocument& saved, DrillDocument& back)
{
    Require(saved.m_strHeadingA == back.m_strHeadingA && saved.m_strHeadingB == back.m_strHeadingB,
            "headings read back differ");
    // Each of the deck::kValueCount header values is compared through deck::HeaderField with
    // false.
    for (int k = 0; k < deck::kValueCount; ++k)
        Require(deck::HeaderField(saved, k, false) == deck::HeaderField(back, k, false),
                std::string("the ") + deck::kHeaderValues[k].name + " saved as " +
                    std::to_string(deck::HeaderField(saved, k, false)) + ", read back as " +
                    std::to_string(deck::HeaderField(back, k, false)));
}

} // namespace

void CheckSavedState(DrillDocument& doc, const std::string& path)
{
    DeckStatus status;
    DeckImagePtr image = ReadDeck(path, status);
    // A refused deck's message lists the saved items.
    Require(image != nullptr, "the reader refuses the state just saved: " + status.message + "\nitems:\n" +
                                  DescribeItems(doc));
    DrillDocument back;
    back.AllocateArrays();
    back.Reset();
    InstallDeck(back, std::move(image));
    CompareHeader(doc, back);
    CompareLists(doc.m_main, back.m_main, "main");
    CompareLists(doc.m_bm, back.m_bm, "bookmark");
    const std::string items = ItemDifference(doc, back);
    Require(items.empty(), "items read back differ: " + items);
    // A deck made elsewhere may hold flags other than 1; they stay as they are.
    for (int slot = 0; slot < doc.m_nCount; ++slot)
        Require(doc.m_pBookmark[slot] == back.m_pBookmark[slot],
                "bookmark flag of item " + std::to_string(slot + 1) + " saved as " +
                    std::to_string(doc.m_pBookmark[slot]) + ", read back as " + std::to_string(back.m_pBookmark[slot]));
}
