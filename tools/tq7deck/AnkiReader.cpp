/*
 * Turns the notes of an Anki package into items. Run parses the --fields choice, unpacks and opens
 * the collection, loads its note types and, when a deck is named, the set of notes in it. It then
 * passes each note to AddNote. MapFor builds a FieldMap for a note type on that type's first note
 * and caches it in m_maps; the first map built also sets the result's headings. Errors are
 * recorded through m_result.Fail, and a non-empty m_result.error.message shows that a failure has
 * already been reported.
 */
#include "AnkiReader.h"

#include "AnkiCollection.h"
#include "AnkiPackage.h"
#include "CommandLine.h"
#include "FieldText.h"
#include "Printable.h"

#include <array>
#include <optional>
#include <vector>

namespace {

// The byte that separates the fields inside a note's stored field string.
constexpr char kFieldSeparator = '\x1f';
constexpr std::size_t kParts = 4;

// A field asked for: by 1-based number or by name; none when left empty.
struct FieldRef {
    // A 1-based field number; 0 means the field is asked for by `name` instead.
    int number = 0;
    std::string name;
    bool Given() const { return number > 0 || !name.empty(); }
};
using FieldChoice = std::array<FieldRef, kParts>;

// For one note type: which of its fields fills each part (-1: none).
using FieldMap = std::array<int, kParts>;

// Items fill the parts in order, and parts past the last item keep their empty FieldRef, which
// stands for none. An item that is a number above 0 picks a field by number; any other item,
// including "0", is taken as a name, and an empty item gives no field. Example: "Front,,Notes"
// puts the field named Front in main A, nothing in main B and the field named Notes in support A,
// and leaves support B unset.
bool ParseFields(const std::string& text, FieldChoice& choice, ImportResult& result)
{
    if (text.empty()) {
        choice = {FieldRef{1, ""}, FieldRef{2, ""}, FieldRef{3, ""}, FieldRef{4, ""}};
        return true;
    }
    const std::vector<std::string> items = SplitList(text);
    if (items.size() > kParts)
        return result.Fail(0, "--fields names at most four fields: main A, main B, support A, support B");
    for (std::size_t part = 0; part < items.size(); ++part) {
        // IsNumber accepts at most seven digits, so stoi cannot overflow here.
        const int number = IsNumber(items[part]) ? std::stoi(items[part]) : 0;
        choice[part] = number > 0 ? FieldRef{number, ""} : FieldRef{0, items[part]};
    }
    return true;
}

// N separators give N+1 fields, and an empty string gives one empty field.
std::vector<std::string_view> SplitFields(std::string_view flds)
{
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (std::size_t sep; (sep = flds.find(kFieldSeparator, start)) != std::string_view::npos; start = sep + 1)
        fields.push_back(flds.substr(start, sep - start));
    fields.push_back(flds.substr(start));
    return fields;
}

class AnkiImporter {
public:
    AnkiImporter(ItemCollector& items, ImportResult& result) : m_items(items), m_result(result) {}
    bool Run(std::string_view package, const AnkiChoice& choice);

private:
    bool ChooseNotes(const std::string& deck);
    bool MapFor(std::int64_t noteId, std::int64_t typeId, const FieldMap*& map);
    bool ResolveField(const NoteType& type, const FieldRef& ref, bool defaulted, int& field, std::string& error) const;
    bool AddNote(const StoredNote& note);
    void SetHeadings(const NoteType& type, const FieldMap& map);

    ItemCollector& m_items;
    ImportResult& m_result;
    AnkiCollection m_collection;
    FieldHtml m_html;
    FieldChoice m_choice;
    bool m_bDefaultFields = true;
    std::map<std::int64_t, NoteType> m_types;
    std::map<std::int64_t, FieldMap> m_maps;
    std::optional<std::set<std::int64_t>> m_notes;  // only these, when a deck is chosen
};

bool AnkiImporter::Run(std::string_view package, const AnkiChoice& choice)
{
    std::string bytes, error;
    // When no fields were given, ResolveField lets a requested field be missing instead of
    // failing.
    m_bDefaultFields = choice.fields.empty();
    if (!ParseFields(choice.fields, m_choice, m_result))
        return false;
    if (!UnpackCollection(package, bytes, error))
        return m_result.Fail(0, error);
    if (!m_collection.Open(bytes) || !m_collection.NoteTypes(m_types) || !ChooseNotes(choice.deck))
        return m_result.error.message.empty() ? m_result.Fail(0, m_collection.Error()) : false;
    const bool read = m_collection.ForEachNote([&](const StoredNote& note) { return AddNote(note); });
    // Success needs both a complete read and no recorded message; a read that fails without a
    // message reports the collection's error.
    return m_result.error.message.empty() && (read || m_result.Fail(0, m_collection.Error()));
}

bool AnkiImporter::ChooseNotes(const std::string& deck)
{
    if (deck.empty())
        return true;
    std::map<std::int64_t, std::string> decks;
    if (!m_collection.Decks(decks))
        return false;
    std::set<std::int64_t> chosen;
    // The "::" prefix brings in subdecks: "Lang" matches "Lang" and "Lang::Verbs" but not
    // "Language".
    for (const auto& [id, name] : decks)
        if (name == deck || name.rfind(deck + "::", 0) == 0)
            chosen.insert(id);
    if (chosen.empty())
        return m_result.Fail(0, "no deck \"" + ShortPrintable(deck) + "\" in the collection");
    // The set is made engaged even when no note falls in the chosen decks, so AddNote then skips
    // every note.
    m_notes.emplace();
    return m_collection.NotesInDecks(chosen, *m_notes);
}

bool AnkiImporter::ResolveField(const NoteType& type, const FieldRef& ref, bool defaulted, int& field,
                                std::string& error) const
{
    field = -1;
    if (!ref.Given())
        return true;
    // The loop keeps the last match, so a field name that appears twice resolves to the later
    // field.
    for (std::size_t i = 0; i < type.fields.size(); ++i)
        if (ref.name.empty() ? static_cast<int>(i) + 1 == ref.number : type.fields[i] == ref.name)
            field = static_cast<int>(i);
    // The default asks for four fields; a type with fewer just fills fewer parts.
    if (field >= 0 || defaulted)
        return true;
    error = "note type \"" + ShortPrintable(type.name) + "\" has no field " +
            (ref.name.empty() ? std::to_string(ref.number) : "\"" + ShortPrintable(ref.name) + "\"");
    return false;
}

void AnkiImporter::SetHeadings(const NoteType& type, const FieldMap& map)
{
    const auto name = [&](int field) { return field >= 0 ? type.fields[static_cast<std::size_t>(field)] : ""; };
    m_result.headingA = name(map[0]);
    // A cloze type's side B shows the same field as side A, only with its deletions filled in, so
    // both headings take that field's name.
    m_result.headingB = type.bCloze ? name(map[0]) : name(map[1]);
}

bool AnkiImporter::MapFor(std::int64_t noteId, std::int64_t typeId, const FieldMap*& map)
{
    if (const auto known = m_maps.find(typeId); known != m_maps.end()) {
        map = &known->second;
        return true;
    }
    const auto type = m_types.find(typeId);
    if (type == m_types.end())
        return m_result.Fail(0, "note " + std::to_string(noteId) + ": its note type is missing from the collection");
    FieldMap fields;
    std::string error;
    for (std::size_t part = 0; part < kParts; ++part)
        if (!ResolveField(type->second, m_choice[part], m_bDefaultFields, fields[part], error))
            return m_result.Fail(0, "note " + std::to_string(noteId) + ": " + error);
    // Only the first map built sets the headings, and it comes from the type of the first note
    // that passes the deck filter.
    if (m_maps.empty())
        SetHeadings(type->second, fields);
    // Elements of a std::map do not move when others are inserted, so the cached pointer stays
    // valid for later notes.
    map = &(m_maps[typeId] = fields);
    return true;
}

bool AnkiImporter::AddNote(const StoredNote& note)
{
    const FieldMap* map = nullptr;
    // Notes outside the chosen decks are skipped before MapFor, so their note types are never
    // resolved and cannot fail the import.
    if (m_notes && !m_notes->count(note.id))
        return true;
    if (!MapFor(note.id, note.type, map))
        return false;
    const std::vector<std::string_view> fields = SplitFields(note.fields);
    const auto html = [&](int part) {
        const int f = (*map)[static_cast<std::size_t>(part)];
        // A note with fewer stored fields than its map expects gets an empty text for the parts it
        // lacks.
        return f >= 0 && static_cast<std::size_t>(f) < fields.size() ? fields[static_cast<std::size_t>(f)]
                                                                       : std::string_view();
    };
    // A cloze note's question hides its deletions; every other text shows
    // the answers in place.
    const bool cloze = m_types.at(note.type).bCloze;
    // `whole` gives the text with cloze deletions answered in place; for other types it is the
    // field as stored.
    const auto whole = [&](int part) { return cloze ? SplitCloze(html(part)).answer : std::string(html(part)); };
    DroppedMedia dropped, again;
    std::string texts[kParts];
    // For cloze notes, part 0 is the question form of the field mapped to A, part 1 is that same
    // field whole, and support B takes the field mapped to B. The question's media go to `again`
    // and are not counted, because the same field's media are already counted through part 1.
    texts[0] = cloze ? m_html.Text(SplitCloze(html(0)).question, again) : m_html.Text(html(0), dropped);
    texts[1] = m_html.Text(whole(cloze ? 0 : 1), dropped);
    texts[2] = m_html.Text(whole(2), dropped);
    texts[3] = m_html.Text(whole(cloze ? 1 : 3), dropped);
    m_result.nSounds += dropped.nSounds;
    m_result.nImages += dropped.nImages;
    ItemParts parts;
    for (std::size_t i = 0; i < kParts; ++i)
        parts.texts[i] = texts[i];
    std::string error;
    // A rejected item fails the import and names the note it came from.
    return m_items.Add(parts, error) || m_result.Fail(0, "note " + std::to_string(note.id) + ": " + error);
}

} // namespace

bool ImportAnki(std::string_view package, const AnkiChoice& choice, ItemCollector& items, ImportResult& result)
{
    return AnkiImporter(items, result).Run(package, choice);
}
