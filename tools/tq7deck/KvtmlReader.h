#pragma once

#include "ImportSource.h"

#include <string>
#include <string_view>

// What the user picks of a KVTML file: the two sides (identifiers by
// 1-based number or by name, "2,3" or "English,German"; empty for the first
// two) and one lesson by name with its sublessons (empty for every entry).
struct KvtmlChoice {
    std::string sides;
    std::string lesson;
};

// Reads a KVTML 2.0 or 1.0 file into `items`, entries in file order. When
// `encoding` is not empty it overrides what the file declares (the bytes
// have been converted to it already). The headings are the identifiers'
// names (KVTML 1.0: their languages).
bool ImportKvtml(std::string_view bytes, const std::string& encoding, const KvtmlChoice& choice, ItemCollector& items,
                 ImportResult& result);
