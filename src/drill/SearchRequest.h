#pragma once

#include "document/DrillDocument.h"

#include <string>

// What the search window is asked and answers. The engine fills it, the
// window shows it modally and, when confirmed, the engine reads it back.
struct SearchRequest {
    const DrillDocument* pDoc = nullptr;
    std::string strSearch;
    int nSide = 1;          // 1 = side A, 2 = side B
    int nQuestionSide = 1;  // only colours the side mark
    int bExact = 1;
    int bSupport = 0;
    int bBookmarks = 0;
    int bWholeList = 1;
};
