#pragma once

#include "document/DrillDocument.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// What the fuzzing harnesses share. Each harness checks invariants and stops
// the run with a readable message when one breaks; the input that did it
// then goes into tests/fuzz/regressions/<harness>/, where every build
// replays it.

// Prints "invariant broken: <what>" and aborts, so the fuzzer keeps the input.
[[noreturn]] void FuzzFail(const std::string& what);
inline void Require(bool ok, const std::string& what)
{
    if (!ok)
        FuzzFail(what);
}

// A file in a scratch folder of this process, removed when it exits.
std::string ScratchPath(const std::string& name);
void WriteBytes(const std::string& path, std::string_view bytes);

// The items of a document in file order, one text per part and whether it
// is bookmarked, for comparing and for messages.
std::string DescribeItems(const DrillDocument& doc);
// Empty when both documents hold the same items; otherwise which differs.
std::string ItemDifference(const DrillDocument& a, const DrillDocument& b);

// Reads the deck at `path` back after a state save and compares it with the
// document that was saved: headings, settings, cursors, orders, flags and
// items. Fails the run when the reader refuses it or anything differs.
void CheckSavedState(DrillDocument& doc, const std::string& path);

// The input read a byte at a time; zeros once it is used up.
class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : m_p(data), m_end(data + size) {}
    bool Empty() const { return m_p == m_end; }
    int Byte() { return m_p == m_end ? 0 : *m_p++; }
    // A value from 0 to n - 1.
    int Below(int n) { return n <= 0 ? 0 : Byte() % n; }

private:
    const std::uint8_t* m_p;
    const std::uint8_t* m_end;
};
