#pragma once

#include "document/DeckFile.h"

#include <string>

// Reads and checks the deck at `path` as the program's reader does. On
// failure `error` is "path: reason", one line.
DeckImagePtr ReadCheckedDeck(const std::string& path, std::string& error);

// Reads the deck at `path` into `doc` (allocating its arrays) the way the
// main window opens it.
bool LoadDeck(const std::string& path, DrillDocument& doc, std::string& error);
