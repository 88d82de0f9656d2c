#pragma once

#include <string>

// The two table formats differ only in their delimiter; both quote the same
// way (a field in double quotes may hold the delimiter, doubled quotes and
// line breaks).
struct Dialect {
    char delimiter = '\t';
};

// "tsv" or "csv"; false for any other name.
bool DialectFromName(const std::string& name, Dialect& dialect);
// What a file's name suggests: ".csv" means commas, anything else tabs.
Dialect DialectForPath(const std::string& path);
