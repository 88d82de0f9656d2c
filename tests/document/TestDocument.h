/*
 * Builds DrillDocument instances for tests: an empty reset document, one with n stored items, and
 * one loaded from a deck file. It also renders the working list and the drilled state as text, so
 * tests can compare whole states. The side arrays hold two entries per item: the main text at even
 * index 2i and the support at odd index 2i+1.
 */
#pragma once

#include "document/DeckFile.h"
#include "document/DrillDocument.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

// A document with its arrays, reset as at start-up.
inline std::unique_ptr<DrillDocument> NewDocument()
{
    auto doc = std::make_unique<DrillDocument>();
    // The arrays are allocated first, then Reset and ResetEditCopy run, in that order.
    doc->AllocateArrays();
    doc->Reset();
    doc->ResetEditCopy();
    return doc;
}

// Stored items "a1"/"b1" ... with empty supports, the whole deck as the range.
inline std::unique_ptr<DrillDocument> DocumentWithItems(int n)
{
    auto doc = NewDocument();
    for (int i = 0; i < n; ++i) {
        // Only the even main slots are filled. The odd support slots keep what NewDocument left in
        // them.
        doc->m_pSideA[2 * i] = ByteString("a" + std::to_string(i + 1));
        doc->m_pSideB[2 * i] = ByteString("b" + std::to_string(i + 1));
    }
    // Both counts are set and no journal entries exist, so working position p maps to stored slot
    // p-1.
    doc->m_nCount = doc->m_nEditCount = n;
    doc->m_main.nEnd = n;
    return doc;
}

inline std::unique_ptr<DrillDocument> LoadedDocument(const std::string& path)
{
    auto doc = NewDocument();
    DeckStatus status;
    DeckImagePtr image = ReadDeck(path, status);
    // EXPECT rather than ASSERT, so a failed read still returns the reset document, with the
    // reader's message in the failure.
    EXPECT_TRUE(image) << status.message;
    if (image) {
        doc->m_strPath = path;
        // The image is moved into InstallDeck, so the local pointer is empty afterwards.
        InstallDeck(*doc, std::move(image));
    }
    return doc;
}

// The working list's main entries, "|"-joined: "a1|a2|x|a3".
inline std::string WorkingList(const DrillDocument& doc)
{
    std::string out;
    for (int p = 1; p <= doc.m_nEditCount; ++p)
        out.append(p > 1 ? "|" : "").append(doc.GetItem(p).mainA.View());
    return out;
}

// Everything the main window drills, as text, to show that nothing changed.
inline std::string Describe(const DrillDocument& doc)
{
    std::ostringstream out;
    out << doc.m_strPath << '/' << doc.m_strHeadingA << '/' << doc.m_strHeadingB << " n=" << doc.m_nCount;
    for (const ListCursor* l : {&doc.m_main, &doc.m_bm}) {
        out << " [" << l->nSel << ',' << l->nPos << ',' << l->nStart << ',' << l->nEnd << ',' << l->nOrderPos << ':';
        // Prints the first RangeLength entries of each cursor's order. The settings that follow
        // are printed with no separators.
        for (int i = 0; i < l->RangeLength(); ++i)
            out << l->pOrder[i] << ' ';
        out << ']';
    }
    const DrillSettings& s = doc.m_set;
    out << " set " << s.m_nDrillMode << s.m_nPageSize << s.m_nQuestionSide << s.m_bRandom << s.m_bReverse;
    for (int i = 0; i < doc.m_nCount; ++i)
        out << " {" << doc.m_pSideA[2 * i].View() << ',' << doc.m_pSideB[2 * i].View() << ','
            << doc.m_pSideA[2 * i + 1].View() << ',' << doc.m_pSideB[2 * i + 1].View() << ',' << doc.m_pBookmark[i]
            << '}';
    return out.str();
}
