/*
 * Tests the Markdown-to-roff conversion for manual pages and the search for a program's usage
 * section in a README. Man removes the title line so that each case compares only the body.
 */
#include "ManPage.h"

#include <gtest/gtest.h>

namespace {

std::string Man(std::string_view section)
{
    const std::string roff = MarkdownToMan(section, {"tool", "1"}, "TQ7 9.9");
    // The body begins after the first newline that follows .TH.
    return roff.substr(roff.find('\n', roff.find(".TH")) + 1);  // after the title line
}

TEST(ManPage, EachMarkdownFormBecomesItsMacro)
{
    // An em dash becomes \- under NAME but \(em elsewhere. An ellipsis becomes \&..., a backslash
    // \e, and a leading dot or quote is escaped with \&. A definition list becomes .TP 4, its next
    // paragraphs .IP "" 4, and bullets nested in it sit inside .RS 4 and .RE.
    const struct { const char* markdown; const char* roff; } cases[] = {
        {"### NAME\n\ntool \u2014 does things\n", ".SH NAME\ntool \\- does things\n"},
        {"### SEE ALSO\n\nOne \u2014 two\u2026\n", ".SH SEE ALSO\nOne \\(em two\\&...\n"},
        {"Run `tool --all` now.\n", "Run \\fBtool \\-\\-all\\fR now.\n"},
        {"a\n\nb\n", "a\n.PP\nb\n"},
        {"```\ntool -x a\\b\n.hidden\n```\n", ".PP\n.RS 4\n.nf\ntool \\-x a\\eb\n\\&.hidden\n.fi\n.RE\n"},
        {"`--x`\n: Does x,\n  and more.\n", ".TP 4\n\\fB\\-\\-x\\fR\nDoes x,\nand more.\n"},
        {"`t`\n: One.\n\n  Two.\n\nAfter.\n", ".TP 4\n\\fBt\\fR\nOne.\n.IP \"\" 4\nTwo.\n.PP\nAfter.\n"},
        {"`t`\n: Kinds:\n\n  - one\n    more;\n  - two.\n\n  Then.\n",
         ".TP 4\n\\fBt\\fR\nKinds:\n.RS 4\n.IP \\(bu 2\none\nmore;\n.IP \\(bu 2\ntwo.\n.RE\n.IP \"\" 4\nThen.\n"},
        {"- a\n- b\n", ".IP \\(bu 2\na\n.IP \\(bu 2\nb\n"},
        {"'quoted' at the start\n", "\\&'quoted' at the start\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.markdown);
        EXPECT_EQ(Man(c.markdown), c.roff);
    }
}

TEST(ManPage, TitleLineNamesThePageAndTheSource)
{
    const std::string roff = MarkdownToMan("", {"tq7deck", "1"}, "TQ7 1.2");
    // Even empty Markdown gets a title line: the name in upper case, the section, an empty date,
    // the source and "TQ7 Manual".
    EXPECT_NE(roff.find(".TH TQ7DECK 1 \"\" \"TQ7 1.2\" \"TQ7 Manual\"\n"), std::string::npos);
}

TEST(ManPage, UsageSectionRunsToTheNextHeadingOutsideCode)
{
    // The "## not a heading" inside the code fence must not end the section, which runs from after
    // the "## tool(8)" heading up to "## Next".
    const std::string readme = "# Top\n\n## tool(8), the tool\n\n### NAME\n\n```\n## not a heading\n```\n\n## Next\nlater\n";
    ManPageHeading heading;
    const auto section = FindUsageSection(readme, "tool", heading);
    ASSERT_TRUE(section);
    EXPECT_EQ(*section, "\n### NAME\n\n```\n## not a heading\n```\n\n");
    EXPECT_EQ(heading.name, "tool");
    // The section number comes from the parentheses in the heading.
    EXPECT_EQ(heading.section, "8");
    EXPECT_FALSE(FindUsageSection(readme, "other", heading));
    // "too" is a prefix of "tool", yet it finds nothing.
    EXPECT_FALSE(FindUsageSection(readme, "too", heading)) << "a name is matched whole";
}

} // namespace
