/*
 * Reads an Anki collection file held in memory through SQLite, in either the older or the newer
 * schema. Open loads the bytes read-only and registers the collation the newer schema's indexes
 * use. It then records which schema is present by looking for the notetypes table, and NoteTypes
 * and Decks pick their SQL by that flag. Every reader goes through Query, which prepares, binds
 * and steps a statement. A SQLite failure is turned into an error message there.
 */
#include "AnkiCollection.h"

#include <sqlite3.h>

#include <cstring>

namespace {

// The older schema: note types and decks as JSON objects in `col`, read
// with SQLite's own JSON functions.
constexpr const char* kOldFields =
    "SELECT m.key, json_extract(m.value, '$.name'), json_extract(m.value, '$.type'),"
    " json_extract(f.value, '$.name'), json_extract(f.value, '$.ord')"
    " FROM col, json_each(col.models) AS m, json_each(m.value, '$.flds') AS f";
// A cross join through json_each gives one row per deck key in `col.decks`.
constexpr const char* kOldDecks =
    "SELECT d.key, json_extract(d.value, '$.name') FROM col, json_each(col.decks) AS d";
// The newer schema: tables of their own; deck names join their parts with
// U+001F, and a note type's kind is field 1 of its config.
constexpr const char* kNewFields =
    "SELECT t.id, t.name, t.config, f.name, f.ord FROM notetypes AS t JOIN fields AS f ON f.ntid = t.id";
// Deck names are rewritten to the same "::" form the older schema stores.
constexpr const char* kNewDecks = "SELECT id, replace(name, char(31), '::') FROM decks";
constexpr const char* kNotes = "SELECT id, mid, flds FROM notes ORDER BY id";
// DISTINCT, since a note can have several cards in one deck.
constexpr const char* kCardsInDeck = "SELECT DISTINCT nid FROM cards WHERE did = ?1";

std::string Column(sqlite3_stmt* st, int i)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
    // The byte count is used rather than searching for a terminator, so embedded NUL bytes
    // survive. A NULL value becomes an empty string.
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(st, i))) : std::string();
}

// NotetypeConfig starts with its kind (field 1, a varint) when it is not
// the default, normal; 1 is cloze.
bool IsClozeConfig(sqlite3_stmt* st, int i)
{
    const auto* config = static_cast<const unsigned char*>(sqlite3_column_blob(st, i));
    // A config shorter than two bytes, or one starting with anything else, counts as not cloze.
    // This covers an absent kind field, which means normal.
    return sqlite3_column_bytes(st, i) >= 2 && config[0] == 0x08 && config[1] == 0x01;
}

// Anki's collation for names, which the newer schema's indexes name: a
// comparison that ignores ASCII case is all a reader needs.
int CompareUnicase(void*, int lengthA, const void* a, int lengthB, const void* b)
{
    // Compares the common prefix ignoring ASCII case, then puts the shorter name first: "abc"
    // against "ABCd" gives 3 - 4, so negative.
    const int common = lengthA < lengthB ? lengthA : lengthB;
    const int rc = sqlite3_strnicmp(static_cast<const char*>(a), static_cast<const char*>(b), common);
    return rc != 0 ? rc : lengthA - lengthB;
}

} // namespace

AnkiCollection::AnkiCollection() = default;

// sqlite3_close accepts a null handle, so this holds even when Open was never called.
AnkiCollection::~AnkiCollection() { sqlite3_close(m_db); }

bool AnkiCollection::Fail()
{
    m_error = std::string("the collection is damaged or not SQLite: ") + sqlite3_errmsg(m_db);
    return false;
}

bool AnkiCollection::Open(std::string& bytes)
{
    // An empty in-memory database is opened first so that the collection bytes can be deserialized
    // into it.
    if (sqlite3_open_v2(":memory:", &m_db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        return Fail();
    auto* data = reinterpret_cast<unsigned char*>(bytes.data());
    const auto size = static_cast<sqlite3_int64>(bytes.size());
    // Without SQLITE_DESERIALIZE_FREEONCLOSE, SQLite uses `bytes` in place and never frees it.
    // Read-only keeps SQLite from writing into or resizing the buffer.
    if (sqlite3_deserialize(m_db, "main", data, size, size, SQLITE_DESERIALIZE_READONLY) != SQLITE_OK ||
        sqlite3_create_collation(m_db, "unicase", SQLITE_UTF8, nullptr, CompareUnicase) != SQLITE_OK)
        return Fail();
    return HasTable("notetypes", m_bNewSchema);
}

bool AnkiCollection::Query(const char* sql, const std::function<bool(sqlite3_stmt*)>& row,
                           const std::function<void(sqlite3_stmt*)>& bind)
{
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(m_db, sql, -1, &st, nullptr) != SQLITE_OK)
        return Fail();
    if (bind)
        bind(st);
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW && row(st)) {
    }
    // SQLITE_ROW here means `row` asked to stop early, which counts as success. Any other code
    // becomes an error.
    const bool ok = rc == SQLITE_DONE || rc == SQLITE_ROW || Fail();
    // The statement is finalized on every path after a successful prepare.
    sqlite3_finalize(st);
    return ok;
}

bool AnkiCollection::HasTable(const char* name, bool& has)
{
    has = false;
    return Query(
        "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1", [&](sqlite3_stmt*) { return has = true; },
        [&](sqlite3_stmt* st) { sqlite3_bind_text(st, 1, name, -1, SQLITE_STATIC); });
}

bool AnkiCollection::NoteTypes(std::map<std::int64_t, NoteType>& types)
{
    return Query(m_bNewSchema ? kNewFields : kOldFields, [&](sqlite3_stmt* st) {
        // There is one row per field, so the same type is looked up for each of its fields and its
        // name and kind are simply set again.
        NoteType& type = types[sqlite3_column_int64(st, 0)];
        type.name = Column(st, 1);
        // The older schema stores the kind as the JSON number type, where 1 is cloze.
        type.bCloze = m_bNewSchema ? IsClozeConfig(st, 2) : sqlite3_column_int(st, 2) == 1;
        const int ord = sqlite3_column_int(st, 4);
        // Field positions are placed by ord, and any gaps stay as empty names. An ord outside 0 to
        // 999 is skipped, so a damaged value can't force a huge resize.
        if (ord >= 0 && ord < 1000) {
            if (type.fields.size() <= static_cast<std::size_t>(ord))
                type.fields.resize(static_cast<std::size_t>(ord) + 1);
            type.fields[static_cast<std::size_t>(ord)] = Column(st, 3);
        }
        return true;
    });
}

bool AnkiCollection::Decks(std::map<std::int64_t, std::string>& decks)
{
    return Query(m_bNewSchema ? kNewDecks : kOldDecks,
                 [&](sqlite3_stmt* st) {
                     decks[sqlite3_column_int64(st, 0)] = Column(st, 1);
                     return true;
                 });
}

bool AnkiCollection::NotesInDecks(const std::set<std::int64_t>& decks, std::set<std::int64_t>& notes)
{
    // Runs one query for each deck. The set merges notes found in several decks, and the first
    // failing query ends the call.
    for (const std::int64_t deck : decks)
        if (!Query(
                kCardsInDeck, [&](sqlite3_stmt* st) {
                    notes.insert(sqlite3_column_int64(st, 0));
                    return true;
                },
                [&](sqlite3_stmt* st) { sqlite3_bind_int64(st, 1, deck); }))
            return false;
    return true;
}

bool AnkiCollection::ForEachNote(const std::function<bool(const StoredNote&)>& each)
{
    return Query(kNotes, [&](sqlite3_stmt* st) {
        // The text pointer is valid only until the next step, so the StoredNote's fields view must
        // not be kept after `each` returns.
        const auto* flds = reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
        return each({sqlite3_column_int64(st, 0), sqlite3_column_int64(st, 1),
                     std::string_view(flds ? flds : "", static_cast<std::size_t>(sqlite3_column_bytes(st, 2)))});
    });
}
