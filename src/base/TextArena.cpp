/*
 * Copies texts as length-and-bytes records into large chunks and hands out ByteStrings that borrow
 * them.
 */
#include "TextArena.h"

#include <cstdint>
#include <cstring>

ByteString TextArena::Keep(std::string_view text)
{
    text = text.substr(0, text.find('\0'));
    if (text.empty())
        return {};
    char* record = Reserve(ByteString::RecordSize(text.size()));
    const auto length = static_cast<std::uint32_t>(text.size());
    std::memcpy(record, &length, 4);
    std::memcpy(record + 4, text.data(), text.size());
    return ByteString::Borrow(record);
}

char* TextArena::Reserve(std::size_t bytes)
{
    // A record that does not fit the current chunk starts a new one, and the rest of the old chunk
    // goes unused. A record larger than 1 MiB gets a chunk of its own size.
    if (m_chunks.empty() || m_capacity - m_used < bytes) {
        m_capacity = bytes > kChunk ? bytes : kChunk;
        m_chunks.emplace_back(new char[m_capacity]);
        m_used = 0;
    }
    char* p = m_chunks.back().get() + m_used;
    m_used += bytes;
    return p;
}
