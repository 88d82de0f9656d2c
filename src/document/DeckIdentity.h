#pragma once

#include <cstdint>

// The file a deck was read from or last written to, as the file system knows
// it. The in-place writes compare it with the file now on disk, so that a
// deck replaced by another program is never patched at the old one's offsets.
struct DeckIdentity {
    bool bKnown = false;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0;
    int count = 0;  // the item count the file's layout is sized by

    friend bool operator==(const DeckIdentity&, const DeckIdentity&) = default;
};
