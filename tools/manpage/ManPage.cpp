/*
 * Turns a README usage section written in a small Markdown subset into man-macro roff.
 * FindUsageSection cuts the section and its NAME(SECTION) heading out of the README. MarkdownToMan
 * writes the .TH header and hands each line, with the line after it, to a ManWriter. ManWriter
 * chooses a roff request from the line's kind and indent. Between lines it keeps flags for an open
 * code block, a pending paragraph break, the definition list, the list nested in it and the NAME
 * section. Inline and EscapeRoff handle text within a line.
 */
#include "ManPage.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <vector>

namespace {

std::vector<std::string_view> SplitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        // The last line needs no newline, and a trailing newline adds no empty line: "a\n\nb"
        // gives "a", "", "b", and empty text gives no lines.
        const std::size_t end = std::min(text.find('\n'), text.size());
        lines.push_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return lines;
}

bool IsFence(std::string_view line)
{
    return line.starts_with("```");
}

// Characters roff would take as its own, in running text.
std::string EscapeRoff(std::string_view text, bool inCode)
{
    std::string out;
    for (char ch : text) {
        // A backslash begins a roff escape, so it becomes \e. Inside code spans a hyphen becomes
        // \- so it prints as a plain minus.
        if (ch == '\\')
            out += "\\e";
        else if (ch == '-' && inCode)
            out += "\\-";
        else
            out += ch;
    }
    return out;
}

// A line that starts with a control character would be read as a request.
std::string ProtectLineStart(std::string line)
{
    // The zero-width \& in front keeps roff from reading a leading dot or quote as a request.
    if (!line.empty() && (line[0] == '.' || line[0] == '\''))
        line.insert(0, "\\&");
    return line;
}

// `code` spans become bold; typographic dashes and ellipses become roff's.
std::string Inline(std::string_view text)
{
    std::string out;
    bool code = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '`') {
            out += code ? "\\fR" : "\\fB";
            code = !code;
        } else if (text.substr(i).starts_with("\u2014")) {
            out += "\\(em";
            i += 2;
        } else if (text.substr(i).starts_with("\u2026")) {
            out += "\\&...";
            i += 2;
        } else {
            out += EscapeRoff(text.substr(i, 1), code);
        }
    }
    return ProtectLineStart(out);
}

std::string_view TrimLeft(std::string_view line, std::size_t& indent)
{
    // Only spaces count as indent. An all-space line gets indent equal to its length and comes
    // back empty.
    indent = std::min(line.find_first_not_of(' '), line.size());
    return line.substr(indent);
}

std::string Upper(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

// Writes the roff line by line, keeping track of the definition list and
// the list nested in it.
class ManWriter
{
public:
    explicit ManWriter(std::ostream& out) : m_out(out) {}

    // `next` is needed to recognise a definition term, which is known only from the ": " line that
    // follows it.
    void Line(std::string_view line, std::string_view next);

private:
    void Code(std::string_view line);
    void Title(std::string_view title);
    void Bullet(std::size_t indent, std::string_view text);
    void StartParagraph(std::size_t indent);
    void EndNested();

    std::ostream& m_out;
    bool m_bCode = false;
    bool m_bBreak = false;
    bool m_bDefinition = false;
    bool m_bNested = false;
    bool m_bName = false;
    bool m_bTitle = false;  // nothing yet under the section title: no paragraph break needed
};

void ManWriter::Line(std::string_view line, std::string_view next)
{
    // While a fence is open, every line, blank ones included, goes to Code unchanged apart from
    // escaping.
    if (m_bCode || IsFence(line))
        return Code(line);
    std::size_t indent = 0;
    const std::string_view text = TrimLeft(line, indent);
    if (text.empty()) {
        // A blank line asks for a paragraph break unless the previous line was a section title.
        m_bBreak = !m_bTitle;
        return;
    }
    if (indent == 0 && text.starts_with("### ")) {
        Title(text.substr(4));
    } else if (indent == 0 && next.starts_with(": ")) {
        EndNested();
        m_out << ".TP 4\n" << Inline(text) << "\n";
        m_bDefinition = true;
        m_bBreak = false;
    } else if (indent == 0 && text.starts_with(": ")) {
        // The ": " line is the definition's text, printed under the .TP tag without the marker.
        m_out << Inline(text.substr(2)) << "\n";
    } else if (text.starts_with("- ")) {
        Bullet(indent, text.substr(2));
    } else {
        if (m_bBreak)
            StartParagraph(indent);
        // The NAME section's first text line has its em dash replaced by \- below, and m_bName is
        // then cleared, so only that line is changed.
        std::string out = Inline(text);
        // whatis reads the NAME line as "name \- summary".
        if (const std::size_t dash = out.find("\\(em"); m_bName && dash != std::string::npos)
            out.replace(dash, 4, "\\-");
        m_out << out << "\n";
        m_bName = false;
    }
    // The title flag survives blank lines (they return early above) and is cleared by any other
    // line.
    m_bTitle = text.starts_with("### ");
}

void ManWriter::Code(std::string_view line)
{
    if (IsFence(line)) {
        // Closing ends no-fill and the indent. Opening starts a paragraph first unless the fence
        // follows the title directly.
        m_out << (m_bCode ? ".fi\n.RE\n" : m_bTitle ? ".RS 4\n.nf\n" : ".PP\n.RS 4\n.nf\n");
        m_bTitle = false;
        m_bCode = !m_bCode;
        m_bBreak = false;
        return;
    }
    m_out << ProtectLineStart(EscapeRoff(line, true)) << "\n";
}

void ManWriter::Title(std::string_view title)
{
    EndNested();
    m_out << ".SH " << Upper(std::string(title)) << "\n";
    m_bDefinition = false;
    m_bBreak = false;
    // Compared before Upper, so only a "### NAME" title written in capitals starts the NAME
    // section.
    m_bName = title == "NAME";
}

void ManWriter::Bullet(std::size_t indent, std::string_view text)
{
    // An indented bullet under a definition opens one .RS level, once. Bullets at indent 0 leave
    // the definition list.
    if (indent > 0 && m_bDefinition && !m_bNested) {
        m_out << ".RS 4\n";
        m_bNested = true;
    } else if (indent == 0) {
        EndNested();
        m_bDefinition = false;
    }
    m_out << ".IP \\(bu 2\n" << Inline(text) << "\n";
    m_bBreak = false;
}

void ManWriter::StartParagraph(std::size_t indent)
{
    m_bBreak = false;
    if (indent > 0 && m_bDefinition) {
        // An indent under 4 while nested ends the nested list. With two-space definition text and
        // four-space nesting, a paragraph at indent 2 gets .IP "" 4 and one at indent 4 gets .IP
        // "" 2.
        if (m_bNested && indent < 4)
            EndNested();
        m_out << (m_bNested ? ".IP \"\" 2\n" : ".IP \"\" 4\n");
        return;
    }
    EndNested();
    m_bDefinition = false;
    m_out << ".PP\n";
}

void ManWriter::EndNested()
{
    if (m_bNested)
        m_out << ".RE\n";
    m_bNested = false;
}

} // namespace

std::optional<std::string> FindUsageSection(std::string_view markdown, std::string_view name, ManPageHeading& heading)
{
    const std::vector<std::string_view> lines = SplitLines(markdown);
    // The "(" right after the name means "## tq7deck(" doesn't match a heading for "tq7deckx".
    const std::string start = "## " + std::string(name) + "(";
    auto it = std::find_if(lines.begin(), lines.end(), [&](std::string_view l) { return l.starts_with(start); });
    if (it == lines.end())
        return std::nullopt;
    const std::string_view rest = it->substr(start.size());
    // Without a ")", npos takes the rest of the line as the section.
    heading = {std::string(name), std::string(rest.substr(0, rest.find(')')))};
    std::string section;
    bool code = false;
    // "### " subsections never match "## " because the third character differs, so only a
    // level-two heading outside a fence ends the section.
    for (++it; it != lines.end() && (code || !it->starts_with("## ")); ++it) {
        code ^= IsFence(*it);
        section.append(*it).append("\n");
    }
    return section;
}

std::string MarkdownToMan(std::string_view section, const ManPageHeading& heading, std::string_view source)
{
    std::ostringstream out;
    // The .TH date field is left empty and `source` goes in the footer.
    out << ".\\\" Made from the README by tq7_manpage; edit the README instead.\n"
        << ".TH " << Upper(heading.name) << " " << heading.section << " \"\" \"" << source << "\" \"TQ7 Manual\"\n";
    ManWriter writer(out);
    const std::vector<std::string_view> lines = SplitLines(section);
    for (std::size_t i = 0; i < lines.size(); ++i)
        writer.Line(lines[i], i + 1 < lines.size() ? lines[i + 1] : std::string_view());
    return out.str();
}
