#include "FieldText.h"

#include "XmlTree.h"

#include <libxml/HTMLparser.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

constexpr std::string_view kSoundStart = "[sound:";
constexpr std::string_view kLineBreak = "\r\n";

// Elements whose end starts a new line, as a browser shows them.
constexpr const char* kBlocks[] = {"div", "p", "li", "tr", "h1", "h2", "h3", "h4", "h5", "h6", "blockquote", "pre",
                                   "ul", "ol", "table"};
constexpr const char* kHidden[] = {"script", "style", "head", "title"};

template <std::size_t N>
bool IsOneOf(const xmlNode* node, const char* const (&names)[N])
{
    for (const char* name : names)
        if (IsElement(node, name))
            return true;
    return false;
}

bool EndsWithLineBreak(const std::string& text) { return text.empty() || text.ends_with(kLineBreak); }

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

void AppendNode(const xmlNode* node, std::string& out, DroppedMedia& dropped)
{
    for (const xmlNode* n = node; n; n = n->next) {
        if (n->type == XML_TEXT_NODE || n->type == XML_CDATA_SECTION_NODE)
            AppendText(out, reinterpret_cast<const char*>(n->content));
        else if (IsElement(n, "br"))
            out += kLineBreak;
        else if (IsElement(n, "img"))
            ++dropped.nImages;
        else if (n->type == XML_ELEMENT_NODE && !IsOneOf(n, kHidden)) {
            const bool block = IsOneOf(n, kBlocks);
            if (block && !EndsWithLineBreak(out))
                out += kLineBreak;
            AppendNode(n->children, out, dropped);
            if (block && !EndsWithLineBreak(out))
                out += kLineBreak;
        }
    }
}

std::string_view Trimmed(std::string_view text)
{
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
        std::size_t p = at + 3;
        while (p < html.size() && html[p] >= '0' && html[p] <= '9')
            ++p;
        const std::size_t close = html.find("}}", p);
        if (p == at + 3 || html.substr(p, 2) != "::" || close == std::string_view::npos)
            continue;
        const std::string_view inside = html.substr(p + 2, close - p - 2);
        const std::size_t hint = inside.find("::");
        mark = {at, close + 2, inside.substr(0, hint),
                hint == std::string_view::npos ? std::string_view() : inside.substr(hint + 2)};
        return true;
    }
    return false;
}

} // namespace

FieldHtml::FieldHtml() : m_pParser(htmlNewParserCtxt()) {}

FieldHtml::~FieldHtml() { htmlFreeParserCtxt(m_pParser); }

std::string FieldHtml::Text(std::string_view html, DroppedMedia& dropped)
{
    if (html.find(kSoundStart) == std::string_view::npos)
        return Convert(html, dropped);
    return Convert(WithoutSounds(html, dropped.nSounds), dropped);
}

std::string FieldHtml::Convert(std::string_view html, DroppedMedia& dropped)
{
    if (IsPlain(html))
        return std::string(Trimmed(html));
    // An explicit body keeps the parser from putting leading text in a <p>.
    const std::string wrapped = "<html><body>" + std::string(html) + "</body></html>";
    const XmlDocPtr doc(htmlCtxtReadMemory(m_pParser, wrapped.data(), static_cast<int>(wrapped.size()), nullptr,
                                           "UTF-8", HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET));
    std::string out;
    if (doc)
        AppendNode(xmlDocGetRootElement(doc.get()), out, dropped);
    return std::string(Trimmed(out));
}

ClozeSides SplitCloze(std::string_view html)
{
    ClozeSides sides;
    std::size_t from = 0;
    for (ClozeMark mark; NextCloze(html, from, mark); from = mark.end) {
        const std::string_view before = html.substr(from, mark.begin - from);
        sides.question.append(before).append("[").append(mark.hint.empty() ? "..." : mark.hint).append("]");
        sides.answer.append(before).append(mark.answer);
    }
    sides.question.append(html.substr(from));
    sides.answer.append(html.substr(from));
    return sides;
}
