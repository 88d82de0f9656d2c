#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

// A note type: its name, whether it is a cloze type, its field names by
// position.
struct NoteType {
    std::string name;
    bool bCloze = false;
    std::vector<std::string> fields;
};

// One note as stored: its id, its type and its fields' HTML joined by U+001F.
struct StoredNote {
    std::int64_t id;
    std::int64_t type;
    std::string_view fields;
};

// An Anki collection (SQLite) held in memory, in either schema: the older
// one keeps note types and decks as JSON in `col`, the newer one in tables
// of their own. Every call returns false with Error() on a damaged
// collection.
class AnkiCollection {
public:
    AnkiCollection();
    ~AnkiCollection();
    AnkiCollection(const AnkiCollection&) = delete;
    AnkiCollection& operator=(const AnkiCollection&) = delete;

    // `bytes` must outlive the collection.
    bool Open(std::string& bytes);
    bool NoteTypes(std::map<std::int64_t, NoteType>& types);
    // Deck names with "::" between a parent and its subdeck.
    bool Decks(std::map<std::int64_t, std::string>& decks);
    // The notes with a card in one of `decks`.
    bool NotesInDecks(const std::set<std::int64_t>& decks, std::set<std::int64_t>& notes);
    // Every note in the order the notes were made; `each` returns false to stop.
    bool ForEachNote(const std::function<bool(const StoredNote&)>& each);
    const std::string& Error() const { return m_error; }

private:
    bool HasTable(const char* name, bool& has);
    // Runs `sql`, handing each row to `row` until it returns false.
    bool Query(const char* sql, const std::function<bool(struct sqlite3_stmt*)>& row,
               const std::function<void(struct sqlite3_stmt*)>& bind = {});
    bool Fail();

    sqlite3* m_db = nullptr;
    bool m_bNewSchema = false;
    std::string m_error;
};
