/*
 * Maps the names "tsv" and "csv", or a path's ending, to a table's delimiter.
 */
#include "Dialect.h"

bool DialectFromName(const std::string& name, Dialect& dialect)
{
    if (name == "tsv")
        dialect.delimiter = '\t';
    else if (name == "csv")
        dialect.delimiter = ',';
    else
        return false;
    return true;
}

Dialect DialectForPath(const std::string& path)
{
    const std::string ext = ".csv";
    // Only a lowercase ".csv" ending gives a comma; any other path gets a tab.
    const bool csv = path.size() >= ext.size() && path.compare(path.size() - ext.size(), ext.size(), ext) == 0;
    return Dialect{csv ? ',' : '\t'};
}
