#pragma once

#include <string>

// Decks the editor could not save where they belong when the session ended
// are kept in the user's data folder ($XDG_DATA_HOME/tq7/recovered, or
// ~/.local/share/tq7/recovered) and reported at the next start.

// A new file name there for a deck titled `title`; "" when there is no
// data folder.
std::string NewRecoveryPath(const std::string& title);

// Notes that `path` now holds the deck that belonged at `original` ("" for
// a deck that had no file yet).
void NoteRecoveredDeck(const std::string& path, const std::string& original);

// The message telling the user where the decks noted since the last start
// are; "" when there are none. The decks stay; the note is forgotten.
std::string TakeRecoveryReport();
