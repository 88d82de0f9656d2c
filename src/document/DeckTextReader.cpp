#include "document/DeckTextReader.h"

#include <algorithm>
#include <cerrno>
#include <unistd.h>

namespace {

// Small enough to stay in the cache between the read and the walk.
constexpr std::size_t kChunk = std::size_t(256) << 10;

} // namespace

bool DeckTextReader::ReadUpTo(const char* want)
{
    while (m_filled < want) {
        const std::size_t size = std::min<std::size_t>(kChunk, static_cast<std::size_t>(m_end - m_filled));
        const ssize_t n = pread(m_fd, m_filled, size, m_offset + (m_filled - m_block));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        m_filled += n;
    }
    return true;
}
