/*
 * Measures one UTF-8 character, giving 1 for any byte that does not start a complete, well-formed
 * sequence.
 */
#include "MultiByte.h"

namespace {

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The second byte's range for leads that exclude overlong forms, surrogates
// and code points above U+10FFFF.
bool SecondByteFits(unsigned char lead, unsigned char c)
{
    switch (lead) {
    case 0xE0: return c >= 0xA0 && c <= 0xBF;
    case 0xED: return c >= 0x80 && c <= 0x9F;
    case 0xF0: return c >= 0x90 && c <= 0xBF;
    case 0xF4: return c >= 0x80 && c <= 0x8F;
    default: return IsContinuation(c);
    }
}

std::size_t SequenceLength(unsigned char lead)
{
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    // ASCII, stray continuation bytes, C0, C1 and F5 to FF all count as one byte.
    return 1;
}

} // namespace

std::size_t CharLength(const char* p, const char* end)
{
    const auto lead = static_cast<unsigned char>(*p);
    const std::size_t n = SequenceLength(lead);
    // p must lie before end, and a sequence cut off by end counts as one byte.
    if (n == 1 || static_cast<std::size_t>(end - p) < n)
        return 1;
    // E0 80 80, an overlong form, fails here and counts as 1; E2 82 AC passes and gives 3.
    if (!SecondByteFits(lead, static_cast<unsigned char>(p[1])))
        return 1;
    for (std::size_t i = 2; i < n; ++i)
        if (!IsContinuation(static_cast<unsigned char>(p[i])))
            return 1;
    return n;
}
