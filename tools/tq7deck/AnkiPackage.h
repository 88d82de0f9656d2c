#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Past this a collection is not a flash-card deck but a zip bomb: refused
// before it is unpacked whole.
inline constexpr std::uint64_t kMaxCollectionBytes = std::uint64_t(1) << 30;

// The SQLite collection inside an Anki package (.apkg, .colpkg): the
// zstd-compressed collection.anki21b of newer packages before
// collection.anki21 before collection.anki2. False, with `error` saying
// why, for a damaged or truncated zip, a zip without a collection, or a
// collection that would unpack past kMaxCollectionBytes.
bool UnpackCollection(std::string_view package, std::string& collection, std::string& error,
                      std::uint64_t limit = kMaxCollectionBytes);
