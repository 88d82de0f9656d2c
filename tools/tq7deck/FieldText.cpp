/*
 * Turns the HTML of Anki note fields into plain deck text and splits cloze fields into their two
 * sides. FieldHtml::Text first cuts out [sound:...] references with a plain text scan. Convert
 * then either returns a plain field trimmed as it is, or wraps it in <body> and runs a reused
 * libxml2 HTML parser whose SAX callbacks append to a FieldSink reached through the context's
 * _private pointer. The sink's hidden depth mutes all output inside scripts, styles, heads and
 * titles, while <br> and block ends add CR LF breaks. SplitCloze works on the raw HTML through
 * NextCloze and does not parse it.
 */
#include "FieldText.h"

#include <libxml/HTMLparser.h>
#include <libxml/parserInternals.h>

#include <algorithm>

namespace {

constexpr std::string_view kSoundStart = "[sound:";
constexpr std::string_view kLineBreak = "\r\n";

// Elements whose end starts a new line, as a browser shows them.
constexpr std::string_view kBlocks[] = {"div", "p",  "li", "tr", "h1",  "h2",    "h3",
                                        "h4",  "h5", "h6", "ul", "ol",  "pre",   "table", "blockquote"};
constexpr std::string_view kHidden[] = {"script", "style", "head", "title"};

// Compares the tag exactly, so its case must match the list; the name must be NUL-terminated.
template <std::size_t N>
bool IsOneOf(const xmlChar* name, const std::string_view (&names)[N])
{
    const std::string_view tag(reinterpret_cast<const char*>(name));
    return std::find(std::begin(names), std::end(names), tag) != std::end(names);
}

// An empty text counts as ending a line, so a block at the very start adds no leading break.
bool EndsWithLineBreak(const std::string& text) { return text.empty() || text.ends_with(kLineBreak); }

// Adds at most one break: <p>a</p><p>b</p> gives a CR LF after a, none at the second <p> because
// the text already ends in one, and a trailing one that Trimmed removes.
void StartLine(std::string& text)
{
    if (!EndsWithLineBreak(text))
        text += kLineBreak;
}

// Removes each [sound:...] up to its first ']' and counts it: a[sound:x.mp3]b becomes ab and
// nSounds goes up by 1. A start with no closing bracket ends the scan, and it is kept along with
// everything after it.
std::string WithoutSounds(std::string_view html, int& nSounds)
{
    std::string out;
    std::size_t from = 0;
    for (std::size_t at; (at = html.find(kSoundStart, from)) != std::string_view::npos;) {
        const std::size_t end = html.find(']', at);
        if (end == std::string_view::npos)
            break;
        out.append(html.substr(from, at - from));
        from = end + 1;
        ++nSounds;
    }
    out.append(html.substr(from));
    return out;
}

// Raw line breaks and no-break spaces are spaces on the page.
void AppendText(std::string& out, std::string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n')
            out += ' ';
        else if (text.substr(i, 2) == "\xC2\xA0") {
            out += ' ';
            ++i;
        } else
            out += text[i];
    }
}

// What the parser's callbacks write into while it reads one field.
struct FieldSink {
    std::string out;
    DroppedMedia* pDropped = nullptr;
    int nHidden = 0;  // open scripts, styles, heads and titles
};

// Valid only while Convert has _private pointing at a live sink.
FieldSink& SinkOf(void* parser) { return *static_cast<FieldSink*>(static_cast<htmlParserCtxtPtr>(parser)->_private); }

void OnStartElement(void* parser, const xmlChar* name, const xmlChar**)
{
    FieldSink& sink = SinkOf(parser);
    // Counted before the check so the hidden element's own tag adds nothing; nested hidden
    // elements need as many end tags before output resumes.
    if (IsOneOf(name, kHidden))
        ++sink.nHidden;
    if (sink.nHidden)
        return;
    const std::string_view tag(reinterpret_cast<const char*>(name));
    // <br> always adds a break, even right after another, so <br><br> keeps a blank line; blocks
    // go through StartLine and never double up.
    if (tag == "br")
        sink.out += kLineBreak;
    else if (tag == "img")
        ++sink.pDropped->nImages;
    else if (IsOneOf(name, kBlocks))
        StartLine(sink.out);
}

void OnEndElement(void* parser, const xmlChar* name)
{
    FieldSink& sink = SinkOf(parser);
    // End tags of hidden elements always decrement, even while muted, to match the increments in
    // OnStartElement.
    if (IsOneOf(name, kHidden))
        --sink.nHidden;
    else if (!sink.nHidden && IsOneOf(name, kBlocks))
        StartLine(sink.out);
}

void OnText(void* parser, const xmlChar* text, int length)
{
    FieldSink& sink = SinkOf(parser);
    if (!sink.nHidden)
        AppendText(sink.out, std::string_view(reinterpret_cast<const char*>(text), static_cast<std::size_t>(length)));
}

// The parser reports what it reads, builds no tree: fields are read once.
htmlParserCtxtPtr NewFieldParser()
{
    htmlParserCtxtPtr parser = htmlNewParserCtxt();
    if (!parser)
        return nullptr;
    htmlSAXHandler& sax = *reinterpret_cast<htmlSAXHandler*>(parser->sax);
    // The handler is reset to all nulls first, so only the four callbacks set below ever run.
    sax = htmlSAXHandler{};
    sax.startElement = OnStartElement;
    sax.endElement = OnEndElement;
    sax.characters = OnText;
    // Text reported as a CDATA block is treated as ordinary text and is muted the same way.
    sax.cdataBlock = OnText;
    sax.initialized = 1;
    return parser;
}

std::string_view Trimmed(std::string_view text)
{
    // Strips spaces and CR LF pairs from both ends, one at a time; a lone CR or LF at an end stops
    // the trimming on that side.
    while (text.starts_with(kLineBreak) || text.starts_with(' '))
        text.remove_prefix(text[0] == ' ' ? 1 : 2);
    while (text.ends_with(kLineBreak) || text.ends_with(' '))
        text.remove_suffix(text.back() == ' ' ? 1 : 2);
    return text;
}

// Most fields are plain words; they need no parser. (One pass: find_first_of
// would search the set once for every character.)
bool IsPlain(std::string_view text)
{
    // < and & mean tags or entities, and raw CR and LF must become spaces; a field with none of
    // them is its own text and only needs trimming.
    return std::none_of(text.begin(), text.end(), [](char c) { return c == '<' || c == '&' || c == '\r' || c == '\n'; });
}

struct ClozeMark {
    std::size_t begin, end;     // the whole {{cN::...}}
    std::string_view answer, hint;
};

// The next {{cN::answer[::hint]}} from `from`; false when there is none.
bool NextCloze(std::string_view html, std::size_t from, ClozeMark& mark)
{
    for (std::size_t at; (at = html.find("{{c", from)) != std::string_view::npos; from = at + 3) {
        // At least one digit and then "::" must follow; {{c::x}} or {{c1:x}} is skipped and the
        // search resumes three bytes past its start.
        std::size_t p = at + 3;
        while (p < html.size() && html[p] >= '0' && html[p] <= '9')
            ++p;
        // The first }} after the number ends the mark, so an answer cannot hold }}.
        const std::size_t close = html.find("}}", p);
        if (p == at + 3 || html.substr(p, 2) != "::" || close == std::string_view::npos)
            continue;
        const std::string_view inside = html.substr(p + 2, close - p - 2);
        // The first :: splits answer from hint: {{c1::a::b::c}} gives answer a and hint b::c;
        // without one the hint is empty.
        const std::size_t hint = inside.find("::");
        mark = {at, close + 2, inside.substr(0, hint),
                hint == std::string_view::npos ? std::string_view() : inside.substr(hint + 2)};
        return true;
    }
    return false;
}

// Read in place and as UTF-8 from the start: no copy of the field, no
// converter (bytes that are not UTF-8 are read as Latin-1 from there on).
void ParseUtf8(htmlParserCtxtPtr parser, const std::string& html)
{
    // Resetting lets one context serve every field, clearing what the previous parse left behind.
    htmlCtxtReset(parser);
    htmlCtxtUseOptions(parser, HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET | HTML_PARSE_NOIMPLIED |
                                   HTML_PARSE_NODEFDTD);
    // A static buffer over the caller's bytes, which must outlive the parse; Convert's local
    // string does.
    xmlParserInputBufferPtr buffer =
        xmlParserInputBufferCreateStatic(html.data(), static_cast<int>(html.size()), XML_CHAR_ENCODING_UTF8);
    xmlParserInputPtr input = buffer ? xmlNewIOInputStream(parser, buffer, XML_CHAR_ENCODING_UTF8) : nullptr;
    // If the input cannot be made, nothing is parsed and the field yields empty text.
    if (!input) {
        xmlFreeParserInputBuffer(buffer);
        return;
    }
    inputPush(parser, input);
    htmlParseDocument(parser);
}

} // namespace

FieldHtml::FieldHtml() : m_pParser(NewFieldParser()) {}

FieldHtml::~FieldHtml() { htmlFreeParserCtxt(m_pParser); }

std::string FieldHtml::Text(std::string_view html, DroppedMedia& dropped)
{
    if (html.find(kSoundStart) == std::string_view::npos)
        return Convert(html, dropped);
    return Convert(WithoutSounds(html, dropped.nSounds), dropped);
}

std::string FieldHtml::Convert(std::string_view html, DroppedMedia& dropped)
{
    if (IsPlain(html) || !m_pParser)
        return std::string(Trimmed(html));
    // An explicit body keeps the parser from putting text in a <p> of its own.
    std::string wrapped;
    // Sixteen extra bytes cover the 13 bytes of the two tags.
    wrapped.reserve(html.size() + 16);
    wrapped.append("<body>").append(html).append("</body>");
    FieldSink sink{{}, &dropped, 0};
    // The sink lives on this stack frame; _private is cleared after the parse so no later callback
    // can reach it.
    m_pParser->_private = &sink;
    ParseUtf8(m_pParser, wrapped);
    m_pParser->_private = nullptr;
    return std::string(Trimmed(sink.out));
}

ClozeSides SplitCloze(std::string_view html)
{
    ClozeSides sides;
    std::size_t from = 0;
    // Each mark fills both sides: "The {{c1::sun::star}} is hot" gives the question "The [star] is
    // hot" and the answer "The sun is hot"; without a hint the question shows [...].
    for (ClozeMark mark; NextCloze(html, from, mark); from = mark.end) {
        const std::string_view before = html.substr(from, mark.begin - from);
        sides.question.append(before).append("[").append(mark.hint.empty() ? "..." : mark.hint).append("]");
        sides.answer.append(before).append(mark.answer);
    }
    // The text after the last mark, or the whole field when there is none, ends both sides.
    sides.question.append(html.substr(from));
    sides.answer.append(html.substr(from));
    return sides;
}
