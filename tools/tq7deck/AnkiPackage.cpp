/*
 * Finds the Anki collection inside a package held in memory and returns its bytes, refusing any
 * result larger than `limit`. OpenZip opens the package bytes as a read-only zip. UnpackCollection
 * takes the first entry of kCollections that the zip holds. ReadEntry copies that entry, and for
 * the zstd entry Unzstd then decodes the copy one piece at a time, checking the limit before each
 * piece. Each failure writes a reason to `error` and returns false. The unique_ptr deleters
 * release the libzip and zstd handles on every return path.
 */
#include "AnkiPackage.h"

#include <zip.h>
#include <zstd.h>

#include <memory>

namespace {

struct ZipClose {
    // zip_discard closes the archive without writing anything back, which fits the read-only open
    // below.
    void operator()(zip_t* z) const { zip_discard(z); }
};
struct ZipFileClose {
    void operator()(zip_file_t* f) const { zip_fclose(f); }
};
struct ZstdFree {
    void operator()(ZSTD_DStream* s) const { ZSTD_freeDStream(s); }
};

// Newest first: a newer package keeps an older collection only to tell old
// programs to update.
struct Candidate {
    const char* name;
    bool zstd;
};
constexpr Candidate kCollections[] = {
    {"collection.anki21b", true},
    {"collection.anki21", false},
    {"collection.anki2", false},
};

// One MiB: how much the zstd output grows before each decompress call.
constexpr std::size_t kPiece = std::size_t(1) << 20;

std::string TooLarge(std::uint64_t limit)
{
    // The limit is shown in whole MiB, so the default of 1 << 30 reads "1024 MiB" and a limit
    // under one MiB reads "0 MiB".
    return "the collection would unpack to more than " + std::to_string(limit >> 20) +
           " MiB; it is refused as a zip bomb";
}

std::unique_ptr<zip_t, ZipClose> OpenZip(std::string_view package, std::string& error)
{
    zip_error_t zerr;
    zip_error_init(&zerr);
    // With a freep of 0 the source does not own the package bytes, so `package` must outlive the
    // returned zip.
    zip_source_t* source = zip_source_buffer_create(package.data(), package.size(), 0, &zerr);
    zip_t* zip = source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &zerr) : nullptr;
    if (!zip) {
        error = std::string("not a readable zip: ") + zip_error_strerror(&zerr);
        // When the open fails, the source still belongs to the caller and is freed here; after a
        // successful open the zip owns it.
        if (source)
            zip_source_free(source);
    }
    zip_error_fini(&zerr);
    return std::unique_ptr<zip_t, ZipClose>(zip);
}

// Reads the entry in pieces, never past `limit` whatever its header says.
bool ReadEntry(zip_t* zip, zip_uint64_t index, std::uint64_t limit, std::string& out, std::string& error)
{
    zip_stat_t st;
    // The size has to be valid because it sets the size of the output buffer.
    if (zip_stat_index(zip, index, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) {
        error = std::string("the zip is damaged: ") + zip_strerror(zip);
        return false;
    }
    // The header's size is checked first so that a huge entry is refused before any memory is
    // reserved.
    if (st.size > limit) {
        error = TooLarge(limit);
        return false;
    }
    const std::unique_ptr<zip_file_t, ZipFileClose> file(zip_fopen_index(zip, index, 0));
    out.resize(static_cast<std::size_t>(st.size));
    // A file that fails to open gives -1, which can never match the size, so it falls into the
    // damaged branch without being read.
    const zip_int64_t n = file ? zip_fread(file.get(), out.data(), st.size) : -1;
    char extra;
    // The extra one-byte read must return nothing; an entry that yields more data than its header
    // claims is refused as damaged rather than silently cut short.
    if (n != static_cast<zip_int64_t>(st.size) || zip_fread(file.get(), &extra, 1) != 0) {
        error = std::string("the zip is damaged: ") + (file ? zip_file_strerror(file.get()) : zip_strerror(zip));
        return false;
    }
    return true;
}

bool Unzstd(std::string_view packed, std::uint64_t limit, std::string& out, std::string& error)
{
    // This reads only the first frame header, and the content size it declares may be unknown.
    const unsigned long long declared = ZSTD_getFrameContentSize(packed.data(), packed.size());
    if (declared == ZSTD_CONTENTSIZE_ERROR) {
        error = "the collection is not zstd-compressed as it should be";
        return false;
    }
    // An unknown size is let through; the loop below enforces the limit as it decodes.
    if (declared != ZSTD_CONTENTSIZE_UNKNOWN && declared > limit) {
        error = TooLarge(limit);
        return false;
    }
    const std::unique_ptr<ZSTD_DStream, ZstdFree> stream(ZSTD_createDStream());
    ZSTD_inBuffer in{packed.data(), packed.size(), 0};
    std::size_t rc = 1;
    // An rc of 0 means the frame is decoded and fully flushed.
    while (rc != 0) {
        // The limit is tested before each piece, so the output can pass `limit` by less than one
        // piece (kPiece) before it is refused.
        if (out.size() >= limit) {
            error = TooLarge(limit);
            return false;
        }
        const std::size_t used = out.size();
        out.resize(used + kPiece);
        ZSTD_outBuffer to{out.data() + used, kPiece, 0};
        rc = ZSTD_decompressStream(stream.get(), &to, &in);
        // Trims the buffer back to the bytes actually produced, so `out` never holds the unused
        // tail of a piece.
        out.resize(used + to.pos);
        // All input consumed, no output, and the frame still unfinished means a truncated frame;
        // without this test the loop would spin forever.
        if (ZSTD_isError(rc) || (rc != 0 && in.pos == in.size && to.pos == 0)) {
            error = std::string("the collection is damaged: ") + (ZSTD_isError(rc) ? ZSTD_getErrorName(rc) : "truncated");
            return false;
        }
    }
    return true;
}

} // namespace

bool UnpackCollection(std::string_view package, std::string& collection, std::string& error, std::uint64_t limit)
{
    const auto zip = OpenZip(package, error);
    if (!zip)
        return false;
    // The first name the zip holds wins, so a package that has both .anki21b and .anki21 yields
    // the .anki21b entry.
    for (const Candidate& c : kCollections) {
        const zip_int64_t index = zip_name_locate(zip.get(), c.name, 0);
        if (index < 0)
            continue;
        if (!c.zstd)
            return ReadEntry(zip.get(), static_cast<zip_uint64_t>(index), limit, collection, error);
        std::string packed;
        // The compressed entry and its decoded result are each held to `limit` on their own.
        return ReadEntry(zip.get(), static_cast<zip_uint64_t>(index), limit, packed, error) &&
               Unzstd(packed, limit, collection, error);
    }
    error = "a zip without an Anki collection (collection.anki2, .anki21 or .anki21b)";
    return false;
}
