#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

// The offset of the first byte that is not part of valid UTF-8, or npos.
std::size_t FirstInvalidUtf8(std::string_view bytes);

// The legacy encoding `bytes` most likely are in, under the name iconv and
// the user know it by ("CP932" for what Windows wrote as Shift-JIS); empty
// when the detector has no answer.
std::string GuessEncoding(std::string_view bytes);

// "looks like CP932; try --encoding CP932", or a plainer word when the
// detector has no answer, for the refusal of an input that is not UTF-8.
std::string NotUtf8Advice(std::string_view bytes);

struct ConversionError {
    std::size_t offset = std::string_view::npos;  // of the bytes that do not convert; npos for an unknown encoding
    std::string message;
};

// `bytes` from `encoding` (any name iconv knows) to UTF-8, appended to `out`.
bool ConvertToUtf8(std::string_view bytes, const std::string& encoding, std::string& out, ConversionError& error);

// One conversion to UTF-8 used for many texts.
class Utf8Converter {
public:
    // False for an encoding iconv does not know.
    bool Open(const std::string& encoding);
    // Appends `bytes` converted to `out`; false at bytes that do not
    // convert, with `stop` their offset.
    bool Convert(std::string_view bytes, std::string& out, std::size_t& stop);

private:
    struct Closer {
        void operator()(void* cd) const;
    };
    std::unique_ptr<void, Closer> m_cd;
    bool m_bAsciiAsIs = false;
};
