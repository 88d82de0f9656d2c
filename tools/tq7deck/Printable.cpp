/*
 * Escapes text for one-line messages. Printable rewrites backslashes and control bytes;
 * ShortPrintable first cuts the text to 40 characters by CharLength, so no multi-byte character is
 * split.
 */
#include "Printable.h"

#include "base/MultiByte.h"

#include <cstdio>

namespace {

constexpr std::size_t kShortCharacters = 40;

} // namespace

std::string Printable(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        if (c == '\\')
            out += "\\\\";
        else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02x", static_cast<unsigned char>(c));
            out += escape;
        } else
            out += c;
    }
    return out;
}

std::string ShortPrintable(std::string_view text)
{
    const char *p = text.data(), *end = p + text.size();
    for (std::size_t n = 0; n < kShortCharacters && p < end; ++n)
        p += CharLength(p, end);
    const auto kept = static_cast<std::size_t>(p - text.data());
    return Printable(text.substr(0, kept)) + (kept < text.size() ? "..." : "");
}
