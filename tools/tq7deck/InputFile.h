#pragma once

#include "base/ZeroArray.h"

#include <string>
#include <string_view>

// The whole of an input file, or of standard input ("-"), in memory.
class InputFile {
public:
    // On failure `error` is the system's reason.
    bool Read(const std::string& path, std::string& error);
    std::string_view Bytes() const { return {m_block.Data(), m_size}; }

private:
    bool ReadAll(int fd, std::string& error);
    void Grow(std::size_t size);

    ZeroArray<char> m_block;
    std::size_t m_size = 0;
};
