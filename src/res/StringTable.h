#pragma once

// The string table: one text per command id, 101 to 191.
// Returns the text of `id`, or nullptr for a number that has none.
const char* LoadString(int id);
