#pragma once

#include "base/ByteString.h"
#include "base/ZeroArray.h"
#include "document/DeckIdentity.h"
#include "document/DeckLayout.h"

#include <array>
#include <string>
#include <vector>

// A deck as read from its file and checked, waiting to be installed. Its
// texts borrow from textBlock, which the document takes over with them.
struct DeckImage {
    ZeroArray<char> textBlock;  // first, so that it outlives the texts
    std::string headingA;
    std::string headingB;
    std::array<int, deck::kValueCount> values{};
    std::vector<int> mainOrder;
    std::array<int, deck::kBookmarkCursorValues> bmCursor{};
    std::vector<int> bmOrder;
    ZeroArray<int> bookmarks;
    ZeroArray<ByteString> sideA;
    ZeroArray<ByteString> sideB;
    DeckIdentity identity;  // the file as it was when read
};
