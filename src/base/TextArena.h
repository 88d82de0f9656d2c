#pragma once

#include "base/ByteString.h"

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

// Many texts made at once (a table being imported) kept in large chunks
// instead of one allocation each. The texts it makes borrow from the arena,
// which must outlive them.
class TextArena {
public:
    // A copy of `text` up to its first NUL.
    ByteString Keep(std::string_view text);

private:
    static constexpr std::size_t kChunk = std::size_t(1) << 20;

    char* Reserve(std::size_t bytes);

    std::vector<std::unique_ptr<char[]>> m_chunks;
    std::size_t m_used = 0;
    std::size_t m_capacity = 0;
};
