/*
 * Builds the shared bench deck of kBenchDeckItems items at the fixed path BenchDeckPath and saves
 * it. Its texts come from an mt19937 seeded with 7, so they repeat from run to run.
 */
#pragma once

#include "BenchTexts.h"
#include "document/DeckFile.h"

#include <cstdlib>
#include <memory>
#include <random>
#include <string>

// The deck of 1,000,000 items the benchmarks share, written once per machine.
inline constexpr int kBenchDeckItems = 1000000;

inline std::string BenchDeckPath() { return "/tmp/tq7-bench-1m.tq7"; }

inline std::unique_ptr<DrillDocument> NewBenchDocument()
{
    auto doc = std::make_unique<DrillDocument>();
    doc->AllocateArrays();
    doc->Reset();
    doc->ResetEditCopy();
    return doc;
}

inline void WriteBenchDeck()
{
    auto doc = NewBenchDocument();
    doc->m_strPath = BenchDeckPath();
    std::mt19937 rng(7);
    for (int p = 1; p <= kBenchDeckItems; ++p) {
        // Every fourth item gets two supports and every tenth is bookmarked: item 20 has both,
        // item 10 only the bookmark.
        const bool supports = p % 4 == 0;
        doc->InsertItem(p, Item{ByteString(RandomText(rng)), ByteString(RandomText(rng)),
                                ByteString(supports ? RandomText(rng) : ""),
                                ByteString(supports ? RandomText(rng) : ""), p % 10 == 0});
    }
    int whole = 1;
    // A failed save aborts the whole run.
    if (!SaveWholeDeck(*doc, whole).Ok())
        std::abort();
}
