/*
 * Checks how import chooses the input's format: --format first, then the ending of the file name,
 * then the content. kSmallKvtml is a minimal KVTML file with one entry, and kChoiceCases pairs a
 * name, bytes and options with either the items expected or the one error line. WithInput puts the
 * input's path in place of "@" in that line. A separate test imports a sample package from the
 * test data under three names and expects its six items each time.
 */
#include "ToolRun.h"

#include "DeckBuilder.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// A declaration and a comment precede the kvtml root. The single entry has two translations, so
// the import gives one item with texts "a" and "b".
const std::string kSmallKvtml = "<?xml version=\"1.0\"?>\n<!-- made by hand -->\n<kvtml version=\"2.0\">"
                                "<identifiers><identifier id=\"0\"/><identifier id=\"1\"/></identifiers><entries>"
                                "<entry id=\"0\"><translation id=\"0\"><text>a</text></translation>"
                                "<translation id=\"1\"><text>b</text></translation></entry></entries></kvtml>\n";

// The format comes from --format, else the name's ending, else the content.
struct ChoiceCase {
    const char* name;
    const char* file;
    std::string bytes;
    std::vector<std::string> options;
    std::vector<ItemTexts> expected;  // when the import succeeds
    std::string error;                // else its one line; "@" stands for the input
};

// The name outranks the content: a .kvtml file holding a table is parsed as XML and fails. A table
// whose first field starts with markup is still read as a table. Options for KVTML or Anki inputs
// are refused when the chosen format is a table or KVTML.
const ChoiceCase kChoiceCases[] = {
    {"a .kvtml name", "words.kvtml", kSmallKvtml, {}, {{"a", "b", "", "", 0}}, ""},
    {"KVTML content under another name", "words.xml", kSmallKvtml, {}, {{"a", "b", "", "", 0}}, ""},
    {"KVTML content without an ending", "words", kSmallKvtml, {}, {{"a", "b", "", "", 0}}, ""},
    {"an ending in capitals", "WORDS.KVTML", kSmallKvtml, {}, {{"a", "b", "", "", 0}}, ""},
    {"KVTML without its declaration", "words", kSmallKvtml.substr(kSmallKvtml.find("<kvtml")), {},
     {{"a", "b", "", "", 0}}, ""},
    {"a table whose first text is markup", "words", "<b>a</b>\tb\n", {}, {{"<b>a</b>", "b", "", "", 0}}, ""},
    {"--format over the name", "words.kvtml", "a\tb\n", {"--format", "tsv"}, {{"a", "b", "", "", 0}}, ""},
    {"text under an unknown ending is a table", "words.dat", "a\tb\n", {}, {{"a", "b", "", "", 0}}, ""},
    {"XML that is not KVTML", "notes.xml", "<?xml version=\"1.0\"?><notes><n>a</n></notes>", {}, {},
     "@: not a table, a KVTML file or an Anki package; name its format with --format"},
    {"binary bytes", "blob.bin", std::string("\x7f" "ELF\0\0\1", 7), {}, {},
     "@: not a table, a KVTML file or an Anki package; name its format with --format"},
    {"an unknown --format", "words.tsv", "a\tb\n", {"--format", "xls"}, {},
     "tq7deck import: unknown format \"xls\" (use tsv, csv, kvtml or apkg)"},
    {"a KVTML option for a table", "words.tsv", "a\tb\n", {"--lesson", "One"}, {},
     "tq7deck import: --lesson applies to KVTML files only"},
    {"an Anki option for KVTML", "words.kvtml", kSmallKvtml, {"--deck", "Default"}, {},
     "tq7deck import: --deck applies to Anki packages only"},
    {"a .kvtml that is a table", "words.kvtml", "a\tb\n", {}, {},
     "@:1: column 1: malformed XML: Document is empty"},
};

// Replaces only the first "@"; each expected error holds at most one.
std::string WithInput(std::string text, const std::string& input)
{
    if (const std::size_t at = text.find('@'); at != std::string::npos)
        text.replace(at, 1, input);
    return text;
}

// A collection package is read as a deck package is; so is a package under
// any name, by its zip signature.
TEST(Tq7deckFormat, PackagesByEndingOrSignature)
{
    const std::string package = ReadFileBytes(std::string(TQ7_TEST_DATA) + "/anki/words.apkg");
    // A collection ending, an upper-case ending, and an unrelated ending that leaves only the
    // content to go by.
    for (const char* name : {"all.colpkg", "WORDS.APKG", "words.bin"}) {
        SCOPED_TRACE(name);
        TempDir dir;
        WriteFile(dir.Path(name), package);
        const ToolRun run = RunImport(dir.Path(name), dir.Path("d.tq7"));
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(ReadBack(dir.Path("d.tq7")).items.size(), 6u);
    }
}

TEST(Tq7deckFormat, ChosenByOptionThenNameThenContent)
{
    for (const ChoiceCase& c : kChoiceCases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        WriteFile(dir.Path(c.file), c.bytes);
        const ToolRun run = RunImport(dir.Path(c.file), dir.Path("d.tq7"), c.options);
        // An empty error means the case must import; otherwise it must be refused with exactly
        // that line.
        if (!c.error.empty())
            ExpectRefused(run, dir.Path("d.tq7"), WithInput(c.error, dir.Path(c.file)));
        else
            ExpectImported(run, dir.Path("d.tq7"), "", "", c.expected);
    }
}

} // namespace
