#pragma once

#include "document/DeckFile.h"

#include "BenchTexts.h"

#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <unistd.h>

// Where the benchmark deck of `items` items is kept between runs.
inline std::string BenchDeckPath(int items)
{
    return "/tmp/tq7-bench-" + (items % 1000000 == 0 ? std::to_string(items / 1000000) + "m"
                                                     : std::to_string(items / 1000) + "k") + ".tq7";
}

// A document with its arrays, reset as at start-up.
inline std::unique_ptr<DrillDocument> NewBenchDocument()
{
    auto doc = std::make_unique<DrillDocument>();
    doc->AllocateArrays();
    doc->Reset();
    doc->ResetEditCopy();
    return doc;
}

// The benchmark deck of `items` items, written once: texts of 5 to 40 bytes,
// supports on every fourth item, every tenth item bookmarked.
inline void WriteBenchDeck(const std::string& path, int items)
{
    if (access(path.c_str(), R_OK) == 0)
        return;
    auto doc = NewBenchDocument();
    doc->m_strPath = path;
    std::mt19937 rng(7);
    for (int p = 1; p <= items; ++p) {
        const bool supports = p % 4 == 0;
        doc->InsertItem(p, Item{ByteString(RandomText(rng)), ByteString(RandomText(rng)),
                                ByteString(supports ? RandomText(rng) : ""),
                                ByteString(supports ? RandomText(rng) : ""), p % 10 == 0});
    }
    int whole = 1;
    if (!SaveWholeDeck(*doc, whole).Ok())
        std::abort();
}
