#pragma once

#include "base/ByteString.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>

// Reads the item texts of a deck into one block and makes each text borrow
// its bytes there. The file is read a chunk at a time and each chunk walked
// at once, while it is still in the cache: the bytes are touched by the read
// and by the check for NUL bytes, never by a second pass over memory.
class DeckTextReader {
public:
    enum class Result { Ok, EndsEarly, ReadFailed };

    // The block needs this many bytes to spare after the texts: the NUL check
    // reads whole words.
    static constexpr std::size_t kSlack = 8;

    DeckTextReader(int fd, std::int64_t offset, char* block, std::size_t size)
        : m_fd(fd), m_offset(offset), m_block(block), m_p(block), m_filled(block), m_end(block + size)
    {
    }

    // The next text into `slot`, which must still be empty zero memory.
    Result Next(ByteString& slot)
    {
        if (m_end - m_p < 4)
            return Result::EndsEarly;
        if (m_filled < m_p + 4 && !ReadUpTo(m_p + 4))
            return Result::ReadFailed;
        std::int32_t length;
        std::memcpy(&length, m_p, 4);
        if (length < 0 || length > m_end - m_p - 4)
            return Result::EndsEarly;
        char* record = m_p;
        m_p += ByteString::RecordSize(static_cast<std::size_t>(length));
        if (m_filled < m_p && !ReadUpTo(m_p))
            return Result::ReadFailed;
        if (length == 0)
            return Result::Ok;
        EndAtNul(record, static_cast<std::size_t>(length));
        // Written, not assigned: assigning would read each fresh page before
        // writing it, and fault twice.
        ::new (&slot) ByteString(ByteString::Borrow(record));
        return Result::Ok;
    }

private:
    bool ReadUpTo(const char* want);

    // A text ends at a NUL byte, should one have crept in. Texts are short:
    // a word at a time beats a library call per text.
    static void EndAtNul(char* record, std::size_t length)
    {
        const char* text = record + 4;
        for (std::size_t i = 0; i < length; i += 8) {
            std::uint64_t word;
            std::memcpy(&word, text + i, 8);
            // A flag for each zero byte; flags above the first zero may be
            // false, so only bytes inside the text count, lowest first.
            std::uint64_t zeros = (word - 0x0101010101010101u) & ~word & 0x8080808080808080u;
            if (length - i < 8)
                zeros &= (std::uint64_t(1) << (8 * (length - i))) - 1;
            if (zeros) {
                const auto kept = static_cast<std::int32_t>(i + std::countr_zero(zeros) / 8);
                std::memcpy(record, &kept, 4);
                return;
            }
        }
    }

    int m_fd;
    std::int64_t m_offset;  // where the block starts in the file
    char* m_block;
    char* m_p;              // the next record
    char* m_filled;         // the bytes before this are read
    const char* m_end;
};
