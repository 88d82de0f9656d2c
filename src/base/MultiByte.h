#pragma once

#include <cstddef>

// Texts are UTF-8 here. A character is never split: word wrapping, shortening
// a row and search all step by this length. Bytes that do not form a valid
// character count as one byte each, so damaged text is still walked safely.
std::size_t CharLength(const char* p, const char* end);
