#pragma once

#include <string>
#include <string_view>

// The kinds of input import reads.
enum class InputFormat { Tsv, Csv, Kvtml, Anki, Unknown };

// "tsv", "csv", "kvtml", "apkg" (or "colpkg", "anki"); Unknown for others.
InputFormat FormatFromName(const std::string& name);
// What a name's ending says (".tsv", ".txt", ".csv", ".kvtml", ".apkg",
// ".colpkg", any case); Unknown when it says nothing.
InputFormat FormatForPath(const std::string& path);
// What the bytes are: a zip is a package, XML with a kvtml root is KVTML
// (with an XML declaration or without), text without NUL bytes is a table
// (TSV unless its header says otherwise). Unknown for anything else: other
// XML documents, decks and binary files.
InputFormat FormatFromContent(std::string_view bytes);
