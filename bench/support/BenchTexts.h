#pragma once

#include <random>
#include <string>

// A text of the benchmark decks: 5 to 40 bytes, a fifth of them made of
// three-byte characters.
inline std::string RandomText(std::mt19937& rng)
{
    const int length = 5 + static_cast<int>(rng() % 36);
    std::string s;
    const bool wide = rng() % 5 == 0;
    while (static_cast<int>(s.size()) < length)
        s += wide ? std::string("語") : std::string(1, static_cast<char>('a' + rng() % 26));
    return s;
}
