#pragma once

#include <string>
#include <utility>
#include <vector>

// A zip made in memory with libzip, entries deflated, for packages that
// are broken on purpose.
std::string MakeZip(const std::vector<std::pair<std::string, std::string>>& entries);
// An entry of an existing zip, unpacked.
std::string ZipEntry(const std::string& zip, const std::string& name);
// zstd-compressed bytes.
std::string Zstd(const std::string& bytes);
