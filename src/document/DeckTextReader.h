#pragma once

#include "base/ByteString.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

// Reads the item texts of a deck into one block and makes each text borrow
// its bytes there. The file is read a chunk at a time into a small buffer
// that stays in the cache, and each text is moved on into the block at once:
// a text below 64 KiB goes without its length field (the text keeps its
// length itself) and an empty text takes no room, so the block holds little
// more than the bytes of the texts.
class DeckTextReader {
public:
    enum class Result { Ok, EndsEarly, ReadFailed };

    // The block needs this many bytes to spare after the texts: texts are
    // moved and checked in whole words.
    static constexpr std::size_t kSlack = 32;

    // The `size` bytes of texts start at `offset` in the file; `block` has
    // room for them and kSlack more.
    DeckTextReader(int fd, std::int64_t offset, std::size_t size, char* block);

    // The next text into `slot`, which must still be empty zero memory.
    Result Next(ByteString& slot)
    {
        if (m_left < 4)
            return Result::EndsEarly;
        std::int32_t length;
        if (!Take(&length, 4))
            return Result::ReadFailed;
        m_left -= 4;
        if (length < 0 || static_cast<std::size_t>(length) > m_left)
            return Result::EndsEarly;
        if (length == 0)
            return Result::Ok;
        return Store(static_cast<std::size_t>(length), slot);
    }

private:
    Result Store(std::size_t length, ByteString& slot)
    {
        m_left -= length;
        // Locals: the bytes written below could otherwise alias the members.
        char* const out = m_out;
        const bool inlined = ByteString::FitsInline(out, length);
        char* const text = inlined ? out : out + 4;
        if (const char* const p = m_p; static_cast<std::size_t>(m_filled - p) >= length) {
            MoveWords(text, p, length);
            m_p = p + length;
        } else if (!TakeSlowly(text, length)) {
            return Result::ReadFailed;
        }
        const std::size_t kept = KeptLength(text, length);
        if (kept == 0)
            return Result::Ok;
        // Written, not assigned: assigning would read each fresh page
        // before writing it, and fault twice.
        if (inlined) {
            ::new (&slot) ByteString(ByteString::BorrowInline(text, kept));
        } else {
            const auto length32 = static_cast<std::int32_t>(kept);
            std::memcpy(out, &length32, 4);
            ::new (&slot) ByteString(ByteString::Borrow(out));
        }
        m_out = text + kept;
        return Result::Ok;
    }

    bool Take(void* out, std::size_t size)
    {
        if (static_cast<std::size_t>(m_filled - m_p) < size)
            return TakeSlowly(static_cast<char*>(out), size);
        std::memcpy(out, m_p, size);
        m_p += size;
        return true;
    }
    bool TakeSlowly(char* out, std::size_t size);
    bool Refill();

    // Whole 16-byte words: the buffer and the block both have room past the end.
    static void MoveWords(char* out, const char* in, std::size_t size)
    {
        for (std::size_t i = 0; i < size; i += 16)
            std::memcpy(out + i, in + i, 16);
    }

    // A text ends at a NUL byte, should one have crept in. Texts are short:
    // a word at a time beats a library call per text.
    static std::size_t KeptLength(const char* text, std::size_t length)
    {
        for (std::size_t i = 0; i < length; i += 8) {
            std::uint64_t word;
            std::memcpy(&word, text + i, 8);
            // A flag for each zero byte; flags above the first zero may be
            // false, so only bytes inside the text count, lowest first.
            std::uint64_t zeros = (word - 0x0101010101010101u) & ~word & 0x8080808080808080u;
            if (length - i < 8)
                zeros &= (std::uint64_t(1) << (8 * (length - i))) - 1;
            if (zeros)
                return i + static_cast<std::size_t>(std::countr_zero(zeros)) / 8;
        }
        return length;
    }

    int m_fd;
    std::int64_t m_next;          // the file offset the buffer reads next
    std::size_t m_unread;         // bytes of texts not yet read from the file
    std::size_t m_left;           // bytes of texts not yet walked
    std::unique_ptr<char[]> m_buffer;
    const char* m_p;              // the next byte to walk in the buffer
    const char* m_filled;         // the end of what the buffer holds
    char* m_out;                  // where the next text goes in the block
};
