#pragma once

#include <optional>
#include <string>
#include <string_view>

// The manual pages are made from the README's usage sections, so that the
// README and `man` say the same. A usage section starts with the heading
// "## NAME(SECTION)..." and holds "### TITLE" subsections written in a small
// part of Markdown: paragraphs, fenced code, `code` spans, "- " lists and
// definition lists ("`term`" on one line, ": text" on the next, the text
// continuing on lines indented by two spaces, where "- " lists may nest).

struct ManPageHeading
{
    std::string name;     // "tq7deck"
    std::string section;  // "1"
};

// The text of the usage section of `name` (the lines after its heading, up
// to the next "## " heading outside code), or nullopt when there is none.
std::optional<std::string> FindUsageSection(std::string_view markdown, std::string_view name, ManPageHeading& heading);

// The roff (man macros) of a usage section; `source` names the manual in the
// footer ("TQ7 1.2.1.3").
std::string MarkdownToMan(std::string_view section, const ManPageHeading& heading, std::string_view source);
