#include "TextEncoding.h"

#include <iconv.h>
#include <uchardet.h>

#include <cerrno>
#include <cstring>
#include <memory>

namespace {

// What the detector says, as the names the decks' writers used: Windows
// wrote the supersets of the standard sets.
struct EncodingName {
    const char* detected;
    const char* name;
};
constexpr EncodingName kWindowsNames[] = {
    {"SHIFT_JIS", "CP932"}, {"EUC-KR", "CP949"}, {"BIG5", "CP950"},
    {"ISO-8859-1", "CP1252"}, {"GB2312", "GB18030"}, {"ISO-8859-2", "CP1250"},
};

// The detector needs no more than this to make up its mind.
constexpr std::size_t kDetectorSample = std::size_t(4) << 20;

bool IsAscii(std::string_view bytes, std::size_t& firstHigh)
{
    for (firstHigh = 0; firstHigh < bytes.size(); ++firstHigh)
        if (static_cast<unsigned char>(bytes[firstHigh]) >= 0x80)
            return false;
    return true;
}

// Bytes that switch a stateful encoding (ISO-2022-JP) into another set.
bool IsShift(char c) { return c == '\x1b' || c == '\x0e' || c == '\x0f'; }

// Text that every ASCII-compatible encoding gives back as it is.
bool IsPlainAscii(std::string_view bytes)
{
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80 || IsShift(c))
            return false;
    return true;
}

} // namespace

void Utf8Converter::Closer::operator()(void* cd) const { iconv_close(static_cast<iconv_t>(cd)); }

bool Utf8Converter::Open(const std::string& encoding)
{
    const iconv_t cd = iconv_open("UTF-8", encoding.c_str());
    m_cd.reset(cd == reinterpret_cast<iconv_t>(-1) ? nullptr : cd);
    if (!m_cd)
        return false;
    // Most texts of most decks are plain ASCII; where the encoding gives
    // ASCII back as it is, those need no conversion.
    std::string ascii, converted;
    for (int c = 1; c < 0x80; ++c)
        if (!IsShift(static_cast<char>(c)))
            ascii += static_cast<char>(c);
    std::size_t stop = 0;
    m_bAsciiAsIs = false;
    m_bAsciiAsIs = Convert(ascii, converted, stop) && converted == ascii;
    return true;
}

bool Utf8Converter::Convert(std::string_view bytes, std::string& out, std::size_t& stop)
{
    if (m_bAsciiAsIs && IsPlainAscii(bytes)) {
        out.append(bytes);
        return true;
    }
    const auto cd = static_cast<iconv_t>(m_cd.get());
    // Each text starts in the initial shift state.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    char buffer[1 << 14];
    for (;;) {
        char* to = buffer;
        std::size_t toLeft = sizeof buffer;
        const std::size_t rc = iconv(cd, inLeft ? &in : nullptr, &inLeft, &to, &toLeft);
        const int err = errno;
        out.append(buffer, static_cast<std::size_t>(to - buffer));
        if (rc != static_cast<std::size_t>(-1) && inLeft == 0)
            return true;
        if (rc == static_cast<std::size_t>(-1) && err != E2BIG) {
            stop = bytes.size() - inLeft;
            return false;
        }
    }
}

std::size_t FirstInvalidUtf8(std::string_view bytes)
{
    std::size_t firstHigh = 0;
    if (IsAscii(bytes, firstHigh))
        return std::string_view::npos;
    // iconv checks every sequence on the way from UTF-8 to itself.
    Utf8Converter utf8;
    utf8.Open("UTF-8");
    std::string scratch;
    std::size_t stop = 0;
    if (utf8.Convert(bytes.substr(firstHigh), scratch, stop))
        return std::string_view::npos;
    return firstHigh + stop;
}

std::string GuessEncoding(std::string_view bytes)
{
    const std::unique_ptr<std::remove_pointer_t<uchardet_t>, void (*)(uchardet_t)> detector(uchardet_new(),
                                                                                            uchardet_delete);
    const std::string_view sample = bytes.substr(0, kDetectorSample);
    if (uchardet_handle_data(detector.get(), sample.data(), sample.size()) != 0)
        return "";
    uchardet_data_end(detector.get());
    const std::string detected = uchardet_get_charset(detector.get());
    for (const EncodingName& e : kWindowsNames)
        if (detected == e.detected)
            return e.name;
    if (detected.rfind("WINDOWS-", 0) == 0)
        return "CP" + detected.substr(8);
    return detected == "ASCII" || detected == "UTF-8" ? "" : detected;
}

std::string NotUtf8Advice(std::string_view bytes)
{
    const std::string guess = GuessEncoding(bytes);
    if (guess.empty())
        return "not valid UTF-8; name its encoding with --encoding";
    return "not valid UTF-8; looks like " + guess + "; try --encoding " + guess;
}

bool ConvertToUtf8(std::string_view bytes, const std::string& encoding, std::string& out, ConversionError& error)
{
    Utf8Converter converter;
    if (!converter.Open(encoding)) {
        error = {std::string_view::npos, "unknown encoding \"" + encoding + "\""};
        return false;
    }
    std::size_t stop = 0;
    if (converter.Convert(bytes, out, stop))
        return true;
    error = {stop, "bytes that are not valid " + encoding};
    return false;
}
