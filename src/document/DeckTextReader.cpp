#include "document/DeckTextReader.h"

#include <algorithm>
#include <cerrno>
#include <unistd.h>

namespace {

// Small enough to stay in the cache while its texts are moved on.
constexpr std::size_t kChunk = std::size_t(256) << 10;

// Reads `size` bytes at `offset`; false when the file ends first.
bool ReadFully(int fd, char* out, std::size_t size, std::int64_t offset)
{
    while (size > 0) {
        const ssize_t n = pread(fd, out, size, offset);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        out += n;
        offset += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

DeckTextReader::DeckTextReader(int fd, std::int64_t offset, std::size_t size, char* block)
    : m_fd(fd), m_next(offset), m_unread(size), m_left(size), m_buffer(new char[kChunk + kSlack]()),
      m_p(m_buffer.get()), m_filled(m_buffer.get()), m_out(block)
{
}

bool DeckTextReader::Refill()
{
    const std::size_t size = std::min(kChunk, m_unread);
    if (!ReadFully(m_fd, m_buffer.get(), size, m_next))
        return false;
    m_next += static_cast<std::int64_t>(size);
    m_unread -= size;
    m_p = m_buffer.get();
    m_filled = m_p + size;
    return size > 0;
}

bool DeckTextReader::TakeSlowly(char* out, std::size_t size)
{
    while (size > 0) {
        if (m_p == m_filled && size >= kChunk) {
            // A text larger than the buffer goes straight into the block.
            if (!ReadFully(m_fd, out, size, m_next))
                return false;
            m_next += static_cast<std::int64_t>(size);
            m_unread -= size;
            return true;
        }
        if (m_p == m_filled && !Refill())
            return false;
        const std::size_t n = std::min(size, static_cast<std::size_t>(m_filled - m_p));
        std::memcpy(out, m_p, n);
        out += n;
        m_p += n;
        size -= n;
    }
    return true;
}
