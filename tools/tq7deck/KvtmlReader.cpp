/*
 * Imports a KVTML 2.0 or 1.0 file in one XmlPass walk. The walk's element callback,
 * KvtmlImporter::OnElement, dispatches by element name and depth. For 2.0 the sides are picked
 * once: at <identifiers>, at the first entry, or at the end. Each entry is added to the
 * ItemCollector as soon as it is expanded, and a chosen lesson's entry ids are gathered first by a
 * second pass started from the root callback. For 1.0 whole rows are kept, the sides grow to the
 * widest row, and the lesson filter, sides and items are settled after the walk. Every failure is
 * recorded in the ImportResult and stops the walk.
 */
#include "KvtmlReader.h"

#include "CommandLine.h"
#include "Printable.h"
#include "TextEncoding.h"
#include "XmlPass.h"
#include "XmlTree.h"

#include <climits>
#include <map>
#include <set>
#include <vector>

namespace {

// One identifier (a side the file can give): KVTML 2.0's id attribute, or
// KVTML 1.0's column (0 the original, 1.. the translations).
struct Side {
    // The value matched against a translation's id attribute; for KVTML 1.0 it is the column
    // number as a decimal string, which AddRows turns back into an index.
    std::string id;
    // Shown as a heading and matched by names given to --sides; empty when the file gives none.
    std::string name;
};

// The two sides picked; B may be absent when the file has one identifier.
struct SidePair {
    const Side* a = nullptr;
    // Null when the file has fewer than two sides and none was named, so that side's texts come
    // out empty.
    const Side* b = nullptr;
};

// The two texts of one side of an entry; support is the example, or the comment when there is no
// example.
struct EntryTexts {
    std::string main, support;
};

const Side* FindSide(const std::vector<Side>& sides, const std::string& wanted)
{
    // A number is a 1-based position: with three sides "3" gives the third, and "0" or "4" gives
    // null. Any other text matches the first side of that name.
    if (IsNumber(wanted)) {
        const std::size_t n = std::stoul(wanted);
        return n >= 1 && n <= sides.size() ? &sides[n - 1] : nullptr;
    }
    for (const Side& s : sides)
        if (s.name == wanted)
            return &s;
    return nullptr;
}

// Used in an error; sides named English and nothing give "1 English, 2 (no name)".
std::string SideNames(const std::vector<Side>& sides)
{
    std::string names;
    for (std::size_t i = 0; i < sides.size(); ++i)
        names += (i ? ", " : "") + std::to_string(i + 1) + " " + (sides[i].name.empty() ? "(no name)" : sides[i].name);
    return names;
}

bool PickSides(const std::vector<Side>& sides, const std::string& choice, SidePair& pair, ImportResult& result)
{
    // With no choice, the first two sides in file order are used; a missing one stays null and
    // gives empty texts rather than an error.
    if (choice.empty()) {
        pair = {sides.empty() ? nullptr : &sides[0], sides.size() < 2 ? nullptr : &sides[1]};
        return true;
    }
    const std::vector<std::string> wanted = SplitList(choice);
    // A list of one or three names fails before any lookup.
    if (wanted.size() != 2)
        return result.Fail(0, "--sides takes two sides, \"A,B\", by number or name");
    pair = {FindSide(sides, wanted[0]), FindSide(sides, wanted[1])};
    // Each name must resolve; the first that does not is quoted along with the whole list of
    // sides.
    for (int i = 0; i < 2; ++i)
        if (!(i ? pair.b : pair.a))
            return result.Fail(0, "no side \"" + ShortPrintable(wanted[i]) + "\" in the file; its sides are " +
                                      SideNames(sides));
    return true;
}

void SetHeadings(const SidePair& pair, ImportResult& result)
{
    result.headingA = pair.a ? pair.a->name : "";
    result.headingB = pair.b ? pair.b->name : "";
}

bool AddEntry(const EntryTexts& a, const EntryTexts& b, long line, ItemCollector& items, ImportResult& result)
{
    // The texts live in this local array, which never lies inside the input, so ItemCollector
    // copies each one into its arena instead of borrowing it; the order is main A, main B, support
    // A, support B, as ItemParts expects.
    const std::string texts[4] = {WithCrLf(a.main), WithCrLf(b.main), WithCrLf(a.support), WithCrLf(b.support)};
    ItemParts parts;
    for (int i = 0; i < 4; ++i)
        parts.texts[i] = texts[i];
    std::string error;
    // A rejected item reports its error at the entry's line.
    return items.Add(parts, error) || result.Fail(line, error);
}

std::vector<Side> Identifiers(const xmlNode* identifiers)
{
    std::vector<Side> sides;
    // A null identifiers element gives no sides.
    for (const xmlNode* n = identifiers ? identifiers->children : nullptr; n; n = n->next)
        if (IsElement(n, "identifier")) {
            std::string name = Content(ChildElement(n, "name"));
            sides.push_back({Attribute(n, "id"), name.empty() ? Content(ChildElement(n, "locale")) : name});
        }
    return sides;
}

// Nested containers are sublessons, so their entries count as the lesson's too.
void CollectEntries(const xmlNode* container, std::set<std::string>& ids)
{
    for (const xmlNode* n = container->children; n; n = n->next)
        if (IsElement(n, "entry"))
            ids.insert(Attribute(n, "id"));
        else if (IsElement(n, "container"))
            CollectEntries(n, ids);
}

const xmlNode* FindLesson(const xmlNode* parent, const std::string& name)
{
    // The search is depth first: a container is matched before its sublessons, and those before
    // its later siblings, so the first of several containers with the same name in that order
    // wins.
    for (const xmlNode* n = parent ? parent->children : nullptr; n; n = n->next) {
        if (!IsElement(n, "container"))
            continue;
        if (Content(ChildElement(n, "name")) == name)
            return n;
        if (const xmlNode* inner = FindLesson(n, name))
            return inner;
    }
    return nullptr;
}

EntryTexts Translation(const xmlNode* entry, const Side* side)
{
    // A null side gives empty texts. Otherwise the first translation with the side's id is used,
    // and an entry with no translation for that side also gives empty texts.
    for (const xmlNode* n = side ? entry->children : nullptr; n; n = n->next)
        if (IsElement(n, "translation") && Attribute(n, "id") == side->id) {
            std::string support = Content(ChildElement(n, "example"));
            return {Content(ChildElement(n, "text")), support.empty() ? Content(ChildElement(n, "comment")) : support};
        }
    return {};
}

// The parser's own word for malformed XML, with its line and column.
bool ParseFailure(const xmlError& e, std::string_view bytes, bool encodingForced, ImportResult& result)
{
    // If the parser rejects a byte, no --encoding was given and the bytes hold invalid UTF-8, the
    // error is reported at the line of the first invalid byte with the advice NotUtf8Advice gives.
    const bool badBytes = e.code == XML_ERR_INVALID_CHAR || e.code == XML_ERR_INVALID_ENCODING;
    const std::size_t invalid = FirstInvalidUtf8(bytes);
    if (badBytes && !encodingForced && invalid != std::string_view::npos)
        return result.Fail(static_cast<long>(TextLineCount(bytes.substr(0, invalid))), NotUtf8Advice(bytes));
    std::string message = e.message ? e.message : "malformed XML";
    // Trailing newlines and spaces are trimmed so the error stays on one line.
    while (!message.empty() && (message.back() == '\n' || message.back() == ' '))
        message.pop_back();
    // For a parser error, libxml2's xmlError carries the column in int2.
    return result.Fail(e.line, "column " + std::to_string(e.int2) + ": malformed XML: " + Printable(message));
}

// One walk over the file. KVTML 2.0 (identifiers, entries with
// translations, lessons as nested containers naming their entries) goes
// straight into the items an entry at a time; KVTML 1.0 (<e> entries of an
// original <o> and translations <t>, with the language in "l", a comment in
// "c" and an example in "x"; lessons numbered descriptions that entries name
// in "m") is small and kept until its columns are all known.
class KvtmlImporter {
public:
    KvtmlImporter(std::string_view bytes, const std::string& encoding, const KvtmlChoice& choice,
                  ItemCollector& items, ImportResult& result)
        : m_bytes(bytes), m_encoding(encoding), m_choice(choice), m_items(items), m_result(result)
    {
    }
    bool Run();

private:
    // A KVTML 1.0 entry: each column's texts, its lesson and line.
    struct Row {
        // One entry per <o> or <t> child, in file order; the position is the column.
        std::vector<EntryTexts> columns;
        std::string lesson;
        long line;
    };

    bool Fail(const XmlPass& pass);
    bool LessonEntries();
    Visit OnElement(XmlPass& pass, std::string_view name, int depth);
    Visit OnIdentifiers(XmlPass& pass);
    Visit OnEntry(XmlPass& pass);
    Visit OnRow(XmlPass& pass);
    Visit OnLessonNames(XmlPass& pass);
    bool PickSidesOnce(const std::vector<Side>& sides);
    bool AddRows();

    std::string_view m_bytes;
    const std::string& m_encoding;
    const KvtmlChoice& m_choice;
    ItemCollector& m_items;
    ImportResult& m_result;
    // Set at the root; Run uses it to tell a wrong root apart from a parse failure.
    bool m_bRoot = false;
    // A version attribute starting with "2" selects the 2.0 layout; any other version, or none, is
    // read as 1.0.
    bool m_bVersion2 = false;
    // 2.0
    std::vector<Side> m_sides;
    // Points into m_sides, so that vector must not change once the pair is picked.
    SidePair m_pair;
    // After the first PickSidesOnce call, later calls return true without looking.
    bool m_bSidesPicked = false;
    // Ids of the chosen lesson's entries and its sublessons' entries; filled only for a 2.0 file
    // with a lesson chosen.
    std::set<std::string> m_lessonEntries;
    // 1.0
    std::vector<Row> m_rows;
    // Maps each lesson's name to its "no" attribute, which rows name in their "m" attribute.
    std::map<std::string, std::string> m_lessonNumbers;  // by name
};

bool KvtmlImporter::Fail(const XmlPass& pass)
{
    // A non-empty encoding means the bytes were converted already, so the UTF-8 advice is not
    // given.
    return ParseFailure(pass.Error(), m_bytes, !m_encoding.empty(), m_result);
}

// A pass of its own before the entries: the lessons come after them.
bool KvtmlImporter::LessonEntries()
{
    const xmlNode* lesson = nullptr;
    XmlPass pass(m_bytes, m_encoding);
    // The walk enters only the root. It skips every depth-1 element unexpanded until it reaches a
    // <lessons> that holds the chosen name; a <lessons> without that name is skipped and the walk
    // goes on.
    const bool walked = pass.Walk([&](std::string_view name, int depth) {
        if (depth == 0)
            return Visit::Enter;
        if (name == "lessons" && (lesson = FindLesson(pass.Expand(), m_choice.lesson)) != nullptr) {
            CollectEntries(lesson, m_lessonEntries);
            return Visit::Stop;
        }
        return Visit::Skip;
    });
    // Stopping at a found lesson is not a failure; any other early end is a parse error.
    if (!walked && !pass.Stopped())
        return Fail(pass);
    // A missing lesson fails here, before any entry is read.
    return lesson || m_result.Fail(0, "no lesson \"" + ShortPrintable(m_choice.lesson) + "\" in the file");
}

bool KvtmlImporter::PickSidesOnce(const std::vector<Side>& sides)
{
    // Only the first call counts. In 2.0 the pair is settled by <identifiers>, or by no sides at
    // all when an entry comes first or there is neither.
    if (m_bSidesPicked)
        return true;
    m_bSidesPicked = true;
    // The sides are copied into the member first, because the pair points into the vector it was
    // picked from and the argument may be a temporary.
    m_sides = sides;
    if (!PickSides(m_sides, m_choice.sides, m_pair, m_result))
        return false;
    SetHeadings(m_pair, m_result);
    return true;
}

Visit KvtmlImporter::OnIdentifiers(XmlPass& pass)
{
    // A failed pick stops the walk; its error is already recorded.
    return PickSidesOnce(Identifiers(pass.Expand())) ? Visit::Skip : Visit::Stop;
}

Visit KvtmlImporter::OnEntry(XmlPass& pass)
{
    // A null expansion stops the walk; since the root was <kvtml>, Run then reports the parser's
    // error.
    const xmlNode* entry = pass.Expand();
    // An entry met before any <identifiers> picks from no sides: both are null without --sides,
    // and the pick fails with it.
    if (!entry || !PickSidesOnce({}))
        return Visit::Stop;
    if (!m_choice.lesson.empty() && !m_lessonEntries.count(Attribute(entry, "id")))
        return Visit::Skip;
    // xmlGetLineNo supplies the line reported for a rejected text.
    const bool added = AddEntry(Translation(entry, m_pair.a), Translation(entry, m_pair.b), xmlGetLineNo(entry),
                                m_items, m_result);
    return added ? Visit::Skip : Visit::Stop;
}

Visit KvtmlImporter::OnRow(XmlPass& pass)
{
    const xmlNode* e = pass.Expand();
    if (!e)
        return Visit::Stop;
    // The lesson is the "m" attribute, a lesson number that AddRows matches.
    Row row{{}, Attribute(e, "m"), xmlGetLineNo(e)};
    for (const xmlNode* n = e->children; n; n = n->next) {
        if (!IsElement(n, "o") && !IsElement(n, "t"))
            continue;
        std::string support = Attribute(n, "x");
        row.columns.push_back({Content(n), support.empty() ? Attribute(n, "c") : support});
        // The sides grow to the widest row, each taking its column number as id; a row with one
        // <o> and two <t> makes sides "0", "1" and "2".
        if (m_sides.size() < row.columns.size())
            m_sides.push_back({std::to_string(m_sides.size()), ""});
        // A column's name is the first non-empty "l" met in it, so later rows can fill in a name
        // that earlier rows left out.
        if (Side& side = m_sides[row.columns.size() - 1]; side.name.empty())
            side.name = Attribute(n, "l");
    }
    m_rows.push_back(std::move(row));
    return Visit::Skip;
}

Visit KvtmlImporter::OnLessonNames(XmlPass& pass)
{
    const xmlNode* lesson = pass.Expand();
    // Several <lesson> elements add to the same map, and a name seen twice keeps its first number.
    for (const xmlNode* d = lesson ? lesson->children : nullptr; d; d = d->next)
        if (IsElement(d, "desc"))
            m_lessonNumbers.emplace(Content(d), Attribute(d, "no"));
    return Visit::Skip;
}

Visit KvtmlImporter::OnElement(XmlPass& pass, std::string_view name, int depth)
{
    // The root decides the layout. For 2.0 with a lesson chosen, it also runs the lesson pass
    // before any entry is entered; a false result has already recorded the error that Run returns.
    if (depth == 0) {
        m_bRoot = name == "kvtml";
        m_bVersion2 = pass.Attribute("version").rfind("2", 0) == 0;
        const bool lessonKnown = !m_bVersion2 || m_choice.lesson.empty() || LessonEntries();
        return m_bRoot && lessonKnown ? Visit::Enter : Visit::Stop;
    }
    // Only these depths are read; elements anywhere else, 2.0's <lessons> included, are skipped
    // whole.
    if (m_bVersion2 && depth == 1 && name == "identifiers")
        return OnIdentifiers(pass);
    if (m_bVersion2 && depth == 1 && name == "entries")
        return Visit::Enter;
    if (m_bVersion2 && depth == 2 && name == "entry")
        return OnEntry(pass);
    if (!m_bVersion2 && depth == 1 && name == "e")
        return OnRow(pass);
    if (!m_bVersion2 && depth == 1 && name == "lesson")
        return OnLessonNames(pass);
    return Visit::Skip;
}

bool KvtmlImporter::AddRows()
{
    // With a lesson chosen, its number filters the rows; an unknown name fails before the sides
    // are picked.
    std::string lesson;
    if (!m_choice.lesson.empty()) {
        const auto found = m_lessonNumbers.find(m_choice.lesson);
        if (found == m_lessonNumbers.end())
            return m_result.Fail(0, "no lesson \"" + ShortPrintable(m_choice.lesson) + "\" in the file");
        lesson = found->second;
    }
    // The sides are picked only now, when every row has added its columns and names.
    if (!PickSidesOnce(m_sides))
        return false;
    for (const Row& row : m_rows) {
        if (!lesson.empty() && row.lesson != lesson)
            continue;
        const auto texts = [&](const Side* side) {
            // The side's id is its column. An absent side, or a row shorter than that column,
            // gives empty texts; for example, side "2" on a row with two columns.
            const std::size_t i = side ? std::stoul(side->id) : row.columns.size();
            return i < row.columns.size() ? row.columns[i] : EntryTexts{};
        };
        if (!AddEntry(texts(m_pair.a), texts(m_pair.b), row.line, m_items, m_result))
            return false;
    }
    return true;
}

bool KvtmlImporter::Run()
{
    // The XML reader takes the length as an int, so larger input is refused before parsing.
    if (m_bytes.size() > INT_MAX)
        return m_result.Fail(0, "the file is too large for the XML reader");
    XmlPass pass(m_bytes, m_encoding);
    const bool walked = pass.Walk([&](std::string_view name, int depth) { return OnElement(pass, name, depth); });
    // An error recorded by a handler wins over the parser's, since the handler's stop is what left
    // the walk unfinished.
    if (!m_result.error.message.empty())
        return false;
    // A walk stops early of its own only at a root that is not <kvtml>.
    if (!walked && (m_bRoot || !pass.Stopped()))
        return Fail(pass);
    // Reached when the walk stopped at a root that is not <kvtml>.
    if (!m_bRoot)
        return m_result.Fail(0, "not a KVTML file: its root element is not <kvtml>");
    // For 2.0 this pick covers a file with neither identifiers nor entries, so the headings are
    // set and a --sides choice still fails; for 1.0 the items are made here.
    return m_bVersion2 ? PickSidesOnce({}) : AddRows();
}

} // namespace

bool ImportKvtml(std::string_view bytes, const std::string& encoding, const KvtmlChoice& choice, ItemCollector& items,
                 ImportResult& result)
{
    return KvtmlImporter(bytes, encoding, choice, items, result).Run();
}
