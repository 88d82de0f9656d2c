#pragma once

#include "document/DrillDocument.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

// Reading and writing .tq7 decks. Readers check the whole file before they
// change the document; writers report every failure.

enum class DeckResult {
    Ok,
    Missing,      // an in-place write found no file; nothing was written
    WrongName,    // the path does not end in ".tq7"
    CannotOpen,
    Damaged,
    WriteFailed,
    Replaced,     // an in-place write found another file than the deck read; nothing was written
};

struct DeckStatus {
    DeckResult result = DeckResult::Ok;
    std::string message;  // one line, for a message box; empty when Ok

    bool Ok() const { return result == DeckResult::Ok || result == DeckResult::Missing; }
};

// The refusal of a name that is not a deck's; the trailing spaces widen the box.
inline constexpr const char* kWrongFormatMessage = "This file is different format.        ";

bool HasDeckExtension(const std::string& path);
// The file's name as the file system gives it: the last part of the path.
std::string FileTitle(const std::string& path);

// A deck read and checked, not yet in the document.
struct DeckImage;
struct DeckImageDeleter { void operator()(DeckImage*) const; };
using DeckImagePtr = std::unique_ptr<DeckImage, DeckImageDeleter>;

// Called while the texts of a deck of 10,000 items or more are read, for
// every item index i divisible by N / 133 (single precision, truncated).
using LoadProgress = std::function<void(int i, int count)>;

// Reads and checks the deck at `path`. On failure `status` says why and the
// result is null.
DeckImagePtr ReadDeck(const std::string& path, DeckStatus& status, const LoadProgress& progress = {});

// What the main window keeps of the loaded deck beside the document: the
// user's own choices of random stepping and one-by-one display.
struct DrillHandOff {
    int bRandomSaved = 0;
    int bOneByOneSaved = 0;
};

// Puts a read deck into the main window's fields (path and title are the
// caller's) and clears the dirty and stale flags.
DrillHandOff InstallDeck(DrillDocument& doc, DeckImagePtr image);
// Puts a read deck into the editor's copies; sets m_strEditTitle from `path`.
void InstallDeckForEdit(DrillDocument& doc, DeckImagePtr image, const std::string& path);

// The main window's state written back in place: headings, settings, the
// orders and flags that changed. Never creates a file, and never writes into
// a file other than the deck that was read (see DeckIdentity).
DeckStatus WriteDrillState(DrillDocument& doc, int bRandomSaved);
// The editor's headings and settings written in place; count, main range
// and main shuffle position stay as the file has them.
DeckStatus WriteEditorSettings(DrillDocument& doc);

// Sequential output of a whole deck.
class ByteSink {
public:
    virtual ~ByteSink() = default;
    virtual bool Write(const char* data, std::size_t size) = 0;
};
// Lets a test put its own writer between the deck and the file.
using SinkFilter = std::function<std::unique_ptr<ByteSink>(ByteSink& file)>;

// The editor's full save: the working list folded into the stored arrays
// (the journal is then empty) and written through a temporary file renamed
// over the deck. On failure the document and the file on disk are as they were. `bWholeFile` is the
// editor's flag that the main range covers the whole deck.
DeckStatus SaveWholeDeck(DrillDocument& doc, int& bWholeFile, const SinkFilter& filter = {});
