#pragma once

#include "document/DrillDocument.h"

#include <string>

// Items put straight into a document's stored arrays, as a load leaves them.
inline void AppendStoredItem(DrillDocument& doc, const std::string& mainA, const std::string& mainB,
                             const std::string& supportA = "", const std::string& supportB = "", int bookmark = 0)
{
    const int slot = doc.m_nCount++;
    doc.m_pSideA[2 * slot] = ByteString(mainA);
    doc.m_pSideA[2 * slot + 1] = ByteString(supportA);
    doc.m_pSideB[2 * slot] = ByteString(mainB);
    doc.m_pSideB[2 * slot + 1] = ByteString(supportB);
    doc.m_pBookmark[slot] = bookmark;
}

// Items "a<n>" / "b<n>" numbered on from the count, with supports
// "sa<n>" / "sb<n>" when asked.
inline void AppendStoredItems(DrillDocument& doc, int n, bool supports = false)
{
    for (int i = 0; i < n; ++i) {
        const std::string k = std::to_string(doc.m_nCount + 1);
        AppendStoredItem(doc, "a" + k, "b" + k, supports ? "sa" + k : "", supports ? "sb" + k : "");
    }
}
