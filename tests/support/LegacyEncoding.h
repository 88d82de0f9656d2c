#pragma once

#include <iconv.h>

#include <string>

// UTF-8 text as a legacy code page holds it, for the decks and tables of
// tests and benchmarks written as old programs wrote them.
inline std::string EncodeAs(const std::string& utf8, const char* encoding)
{
    iconv_t cd = iconv_open(encoding, "UTF-8");
    std::string out(utf8.size() * 4, '\0');
    char* in = const_cast<char*>(utf8.data());
    char* to = out.data();
    std::size_t inLeft = utf8.size(), outLeft = out.size();
    iconv(cd, &in, &inLeft, &to, &outLeft);
    iconv_close(cd);
    out.resize(out.size() - outLeft);
    return out;
}
