#pragma once

#include <ostream>
#include <string>
#include <vector>

// What one run of the tool printed and returned.
struct ToolRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs the tool's commands in this process.
ToolRun RunInProcess(const std::vector<std::string>& args);
// Runs the built tq7deck program, feeding `input` to its standard input.
ToolRun RunProgram(const std::vector<std::string>& args, const std::string& input = "");

// An item as read back from a deck.
struct ItemTexts {
    std::string mainA, mainB, supportA, supportB;
    int bookmark = 0;
    friend bool operator==(const ItemTexts&, const ItemTexts&) = default;
    friend std::ostream& operator<<(std::ostream& os, const ItemTexts& t)
    {
        return os << "{\"" << t.mainA << "\", \"" << t.mainB << "\", \"" << t.supportA << "\", \"" << t.supportB
                  << "\", " << t.bookmark << "}";
    }
};

// The headings and items of the deck at `path`, read with the program's own
// reader; fails the current test when the deck does not read.
struct DeckContents {
    std::string headingA, headingB;
    std::vector<ItemTexts> items;
};
DeckContents ReadBack(const std::string& path);

// "import INPUT -o DECK" with `options` after, run in this process.
ToolRun RunImport(const std::string& input, const std::string& deck, const std::vector<std::string>& options = {});
// The import succeeded and the deck holds these headings and items.
void ExpectImported(const ToolRun& run, const std::string& deck, const std::string& headingA,
                    const std::string& headingB, const std::vector<ItemTexts>& items);
// The import was refused with exactly `line` and wrote no deck.
void ExpectRefused(const ToolRun& run, const std::string& deck, const std::string& line);

void WriteFile(const std::string& path, const std::string& bytes);
bool FileExists(const std::string& path);
