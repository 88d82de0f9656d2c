#pragma once

#include "document/DrillDocument.h"

#include <string>

// The deck as a KVTML 2.0 file that KWordQuiz and Parley open: the headings
// as the two identifiers, each item an entry with two translations, support
// entries as the translations' examples. False, with `error` saying why,
// when a text is not UTF-8 (XML cannot hold it) or the writer fails.
bool WriteKvtml(const DrillDocument& doc, std::string& out, std::string& error);
