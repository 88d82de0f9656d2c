#pragma once

#include "document/DrillDocument.h"

#include <string>

// Whether a deck's headings and texts are UTF-8 and, when not, where the
// first that is not stands and what the detector makes of all that are not:
// "not UTF-8 (first in item 3, main entry B); looks like CP932".
std::string DeckEncodingReport(const DrillDocument& doc, std::string& guess);
