#include "KvtmlReader.h"

#include "Printable.h"
#include "TextEncoding.h"
#include "XmlTree.h"

#include <libxml/parser.h>

#include <climits>
#include <set>
#include <vector>

namespace {

// One identifier (a side the file can give): KVTML 2.0's id attribute, or
// KVTML 1.0's column (0 the original, 1.. the translations).
struct Side {
    std::string id;
    std::string name;
};

// The two sides picked; B may be absent when the file has one identifier.
struct SidePair {
    const Side* a = nullptr;
    const Side* b = nullptr;
};

struct EntryTexts {
    std::string main, support;
};

std::vector<std::string> SplitList(const std::string& list)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t comma; (comma = list.find(',', start)) != std::string::npos; start = comma + 1)
        parts.push_back(list.substr(start, comma - start));
    parts.push_back(list.substr(start));
    return parts;
}

bool IsNumber(const std::string& text)
{
    return !text.empty() && text.size() < 8 && text.find_first_not_of("0123456789") == std::string::npos;
}

const Side* FindSide(const std::vector<Side>& sides, const std::string& wanted)
{
    if (IsNumber(wanted)) {
        const std::size_t n = std::stoul(wanted);
        return n >= 1 && n <= sides.size() ? &sides[n - 1] : nullptr;
    }
    for (const Side& s : sides)
        if (s.name == wanted)
            return &s;
    return nullptr;
}

std::string SideNames(const std::vector<Side>& sides)
{
    std::string names;
    for (std::size_t i = 0; i < sides.size(); ++i)
        names += (i ? ", " : "") + std::to_string(i + 1) + " " + (sides[i].name.empty() ? "(no name)" : sides[i].name);
    return names;
}

bool PickSides(const std::vector<Side>& sides, const std::string& choice, SidePair& pair, ImportResult& result)
{
    if (choice.empty()) {
        pair = {sides.empty() ? nullptr : &sides[0], sides.size() < 2 ? nullptr : &sides[1]};
        return true;
    }
    const std::vector<std::string> wanted = SplitList(choice);
    if (wanted.size() != 2)
        return result.Fail(0, "--sides takes two sides, \"A,B\", by number or name");
    pair = {FindSide(sides, wanted[0]), FindSide(sides, wanted[1])};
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
    const std::string texts[4] = {WithCrLf(a.main), WithCrLf(b.main), WithCrLf(a.support), WithCrLf(b.support)};
    ItemParts parts;
    for (int i = 0; i < 4; ++i)
        parts.texts[i] = texts[i];
    std::string error;
    return items.Add(parts, error) || result.Fail(line, error);
}

// KVTML 2.0: identifiers, entries with translations, lessons as nested
// containers naming their entries.
class Kvtml2Reader {
public:
    Kvtml2Reader(xmlNode* root, ItemCollector& items, ImportResult& result)
        : m_root(root), m_items(items), m_result(result)
    {
    }
    bool Run(const KvtmlChoice& choice);

private:
    std::vector<Side> Identifiers() const;
    bool LessonEntries(const std::string& lesson);
    EntryTexts Translation(xmlNode* entry, const Side* side) const;

    xmlNode* m_root;
    ItemCollector& m_items;
    ImportResult& m_result;
    bool m_bAllEntries = true;
    std::set<std::string> m_lessonEntries;
};

std::vector<Side> Kvtml2Reader::Identifiers() const
{
    std::vector<Side> sides;
    for (xmlNode* n = ChildElement(m_root, "identifiers") ? ChildElement(m_root, "identifiers")->children : nullptr; n;
         n = n->next)
        if (IsElement(n, "identifier")) {
            std::string name = Content(ChildElement(n, "name"));
            sides.push_back({Attribute(n, "id"), name.empty() ? Content(ChildElement(n, "locale")) : name});
        }
    return sides;
}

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

bool Kvtml2Reader::LessonEntries(const std::string& lesson)
{
    if (lesson.empty())
        return true;
    const xmlNode* container = FindLesson(ChildElement(m_root, "lessons"), lesson);
    if (!container)
        return m_result.Fail(0, "no lesson \"" + ShortPrintable(lesson) + "\" in the file");
    m_bAllEntries = false;
    CollectEntries(container, m_lessonEntries);
    return true;
}

EntryTexts Kvtml2Reader::Translation(xmlNode* entry, const Side* side) const
{
    for (xmlNode* n = side ? entry->children : nullptr; n; n = n->next)
        if (IsElement(n, "translation") && Attribute(n, "id") == side->id) {
            std::string support = Content(ChildElement(n, "example"));
            return {Content(ChildElement(n, "text")), support.empty() ? Content(ChildElement(n, "comment")) : support};
        }
    return {};
}

bool Kvtml2Reader::Run(const KvtmlChoice& choice)
{
    const std::vector<Side> sides = Identifiers();
    SidePair pair;
    if (!PickSides(sides, choice.sides, pair, m_result) || !LessonEntries(choice.lesson))
        return false;
    SetHeadings(pair, m_result);
    for (xmlNode* n = ChildElement(m_root, "entries") ? ChildElement(m_root, "entries")->children : nullptr; n;
         n = n->next) {
        if (!IsElement(n, "entry") || (!m_bAllEntries && !m_lessonEntries.count(Attribute(n, "id"))))
            continue;
        if (!AddEntry(Translation(n, pair.a), Translation(n, pair.b), xmlGetLineNo(n), m_items, m_result))
            return false;
    }
    return true;
}

// KVTML 1.0: <e> entries of an original <o> and translations <t>, with the
// language in "l", a comment in "c" and an example in "x"; lessons are
// numbered descriptions that entries name in "m".
class Kvtml1Reader {
public:
    Kvtml1Reader(xmlNode* root, ItemCollector& items, ImportResult& result)
        : m_root(root), m_items(items), m_result(result)
    {
    }
    bool Run(const KvtmlChoice& choice);

private:
    std::vector<Side> Columns() const;
    bool LessonNumber(const std::string& lesson);
    static EntryTexts Column(xmlNode* entry, const Side* side);

    xmlNode* m_root;
    ItemCollector& m_items;
    ImportResult& m_result;
    std::string m_lesson;  // the number of the lesson asked for; empty for all
};

std::vector<Side> Kvtml1Reader::Columns() const
{
    std::vector<Side> sides;
    for (xmlNode* e = m_root->children; e; e = e->next) {
        if (!IsElement(e, "e"))
            continue;
        std::size_t column = 0;
        for (xmlNode* n = e->children; n; n = n->next) {
            if (!IsElement(n, "o") && !IsElement(n, "t"))
                continue;
            if (column == sides.size())
                sides.push_back({std::to_string(column), ""});
            if (sides[column].name.empty())
                sides[column].name = Attribute(n, "l");
            ++column;
        }
    }
    return sides;
}

bool Kvtml1Reader::LessonNumber(const std::string& lesson)
{
    if (lesson.empty())
        return true;
    for (xmlNode* d = ChildElement(ChildElement(m_root, "lesson"), "desc"); d; d = d->next)
        if (IsElement(d, "desc") && Content(d) == lesson) {
            m_lesson = Attribute(d, "no");
            return true;
        }
    return m_result.Fail(0, "no lesson \"" + ShortPrintable(lesson) + "\" in the file");
}

EntryTexts Kvtml1Reader::Column(xmlNode* entry, const Side* side)
{
    std::size_t column = 0;
    for (xmlNode* n = side ? entry->children : nullptr; n; n = n->next) {
        if (!IsElement(n, "o") && !IsElement(n, "t"))
            continue;
        if (std::to_string(column++) == side->id) {
            std::string support = Attribute(n, "x");
            return {Content(n), support.empty() ? Attribute(n, "c") : support};
        }
    }
    return {};
}

bool Kvtml1Reader::Run(const KvtmlChoice& choice)
{
    const std::vector<Side> sides = Columns();
    SidePair pair;
    if (!PickSides(sides, choice.sides, pair, m_result) || !LessonNumber(choice.lesson))
        return false;
    SetHeadings(pair, m_result);
    for (xmlNode* e = m_root->children; e; e = e->next) {
        if (!IsElement(e, "e") || (!m_lesson.empty() && Attribute(e, "m") != m_lesson))
            continue;
        if (!AddEntry(Column(e, pair.a), Column(e, pair.b), xmlGetLineNo(e), m_items, m_result))
            return false;
    }
    return true;
}

struct ParserFree {
    void operator()(xmlParserCtxt* ctxt) const { xmlFreeParserCtxt(ctxt); }
};

// The parser goes on after an error to report more; the first is the one
// that says what is wrong.
void KeepFirstError(void* userData, xmlError* error)
{
    auto* first = static_cast<xmlError*>(static_cast<xmlParserCtxt*>(userData)->_private);
    if (first->code == XML_ERR_OK && error->level >= XML_ERR_ERROR)
        xmlCopyError(error, first);
}

// The parser's own word for malformed XML, with its line and column.
void ParseFailure(const xmlError& e, std::string_view bytes, bool encodingForced, ImportResult& result)
{
    const bool badBytes = e.code == XML_ERR_INVALID_CHAR || e.code == XML_ERR_INVALID_ENCODING;
    const std::size_t invalid = FirstInvalidUtf8(bytes);
    if (badBytes && !encodingForced && invalid != std::string_view::npos) {
        result.Fail(static_cast<long>(TextLineCount(bytes.substr(0, invalid))), NotUtf8Advice(bytes));
        return;
    }
    std::string message = e.message ? e.message : "malformed XML";
    while (!message.empty() && (message.back() == '\n' || message.back() == ' '))
        message.pop_back();
    result.Fail(e.line, "column " + std::to_string(e.int2) + ": malformed XML: " + Printable(message));
}

} // namespace

bool ImportKvtml(std::string_view bytes, const std::string& encoding, const KvtmlChoice& choice, ItemCollector& items,
                 ImportResult& result)
{
    if (bytes.size() > INT_MAX)
        return result.Fail(0, "the file is too large for the XML reader");
    const std::unique_ptr<xmlParserCtxt, ParserFree> ctxt(xmlNewParserCtxt());
    xmlError first{};
    ctxt->_private = &first;
    ctxt->sax->serror = KeepFirstError;
    // No network, no external entities, no entity expansion: a file is read
    // as it stands.
    const XmlDocPtr doc(xmlCtxtReadMemory(ctxt.get(), bytes.data(), static_cast<int>(bytes.size()), "input.kvtml",
                                          encoding.empty() ? nullptr : encoding.c_str(),
                                          XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_COMPACT));
    const bool wellFormed = doc && ctxt->wellFormed;
    if (!wellFormed)
        ParseFailure(first.code != XML_ERR_OK ? first : ctxt->lastError, bytes, !encoding.empty(), result);
    xmlResetError(&first);
    if (!wellFormed)
        return false;
    xmlNode* root = xmlDocGetRootElement(doc.get());
    if (!root || !IsElement(root, "kvtml"))
        return result.Fail(0, "not a KVTML file: its root element is not <kvtml>");
    if (Attribute(root, "version").rfind("2", 0) == 0)
        return Kvtml2Reader(root, items, result).Run(choice);
    return Kvtml1Reader(root, items, result).Run(choice);
}
