#pragma once

#include "document/DeckFile.h"

#include <cstddef>
#include <memory>

// Passes bytes through to the file until `limit` bytes have gone, then fails,
// as a full disk would.
class FailingSink : public ByteSink {
public:
    FailingSink(ByteSink& file, std::size_t limit) : m_file(file), m_left(limit) {}

    bool Write(const char* data, std::size_t size) override
    {
        const std::size_t n = size < m_left ? size : m_left;
        m_left -= n;
        return m_file.Write(data, n) && n == size;
    }

    static SinkFilter FailAt(std::size_t limit)
    {
        return [limit](ByteSink& file) { return std::make_unique<FailingSink>(file, limit); };
    }

private:
    ByteSink& m_file;
    std::size_t m_left;
};
