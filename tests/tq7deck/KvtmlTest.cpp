/*
 * Drives the tool's KVTML import and export end to end and checks each result by reading the
 * written deck back. Each test writes or picks a source file in a fresh TempDir and runs import or
 * export in this process through the ToolRun helpers. It then compares the exit status, the
 * printed lines, and the headings and items that ReadBack finds. Table-driven tests loop over
 * cases under SCOPED_TRACE, so a failure names its file or case. Shipped sample files, inline
 * KVTML 2.0 and 1.0 documents, malformed inputs and a DeckBuilder round trip cover side and lesson
 * mapping, refusals, legacy encodings and heading truncation.
 */
#include "ToolRun.h"

#include "DeckBuilder.h"
#include "TempDir.h"

#include <gtest/gtest.h>

namespace {

// Joins the build-defined TQ7_TEST_DATA directory with the kvtml subfolder, so "example.kvtml"
// becomes TQ7_TEST_DATA/kvtml/example.kvtml.
std::string DataFile(const std::string& name) { return std::string(TQ7_TEST_DATA) + "/kvtml/" + name; }

// Files written by KWordQuiz, Parley and the KDE converter, as shipped.
struct RealFile {
    // The options are appended after "import FILE -o DECK". The count must match both the printed
    // total and the items read back. Only the first and last items are compared, which is enough
    // to show that file order is kept.
    const char* file;
    std::vector<std::string> options;
    std::size_t count;
    const char *headingA, *headingB;
    ItemTexts first, last;
};

// french_verbs.kvtml appears twice: with --sides "English,1" a side may be named by heading or by
// number, and the expected headings and texts swap. An empty heading means the file names no
// language for that side. An empty mainB beside a filled supportA shows a comment landing in a
// support field.
const RealFile kRealFiles[] = {
    {"example.kvtml", {}, 9, "English", "German", {"one", "ein", "", "", 0}, {"nine", "neun", "", "", 0}},
    {"fill_in_the_blank.kvtml", {}, 15, "English", "Deutsch",
     {"the lawyer reads the newspaper", "der Rechtsanwalt liest [die Zeitung]", "", "", 0},
     {"we own a computer", "wir besitzen [einen Computer]", "", "", 0}},
    {"french_verbs.kvtml", {}, 35, "French", "English", {"je suis", "I am", "", "", 0},
     {"elles seraient", "they would be (f)", "", "", 0}},
    {"french_verbs.kvtml", {"--sides", "English,1"}, 35, "English", "French", {"I am", "je suis", "", "", 0},
     {"they would be (f)", "elles seraient", "", "", 0}},
    // One identifier with a locale and no name; comments as support entries.
    {"en-currencies.kvtml", {}, 21, "en", "", {"dinar", "", "Algeria, Bahrain, Kuwait, etc.", "", 0},
     {"zloty", "", "Poland", "", 0}},
    {"nn-easy.kvtml", {"--lesson", "Standardleksjon"}, 44, "nn", "",
     {"leiketid", "", "tid som vert gjeve til ungar der dei kan ha det gøy", "", 0}, {"elv", "", "ein stor naturleg vasstraum", "", 0}},
    // KVTML 1.0, no languages named.
    {"nb-easy.kvtml", {}, 43, "", "", {"leketid", "", "", "", 0}, {"elv", "", "", "", 0}},
};

TEST(Tq7deckKvtml, RealFilesGiveTheirEntriesInFileOrderWithHeadings)
{
    // Each file gets its own TempDir, so a deck left by an earlier case cannot pass for this one.
    for (const RealFile& f : kRealFiles) {
        SCOPED_TRACE(f.file);
        TempDir dir;
        const ToolRun run = RunImport(DataFile(f.file), dir.Path("d.tq7"), f.options);
        ASSERT_EQ(run.status, 0) << run.err;
        // The tool reports the deck path and item count on standard output, e.g. "…/d.tq7: 9
        // items\n" for example.kvtml.
        EXPECT_EQ(run.out, dir.Path("d.tq7") + ": " + std::to_string(f.count) + " items\n");
        const DeckContents deck = ReadBack(dir.Path("d.tq7"));
        EXPECT_EQ(deck.headingA, f.headingA);
        EXPECT_EQ(deck.headingB, f.headingB);
        // ASSERT stops the case before front() and back() when the count is wrong, which also
        // keeps them off an empty vector.
        ASSERT_EQ(deck.items.size(), f.count);
        EXPECT_EQ(deck.items.front(), f.first);
        EXPECT_EQ(deck.items.back(), f.last);
    }
}

// A small KVTML 2.0 file: three identifiers, lessons nested, supports from
// example or comment.
const std::string kKvtml2 = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE kvtml PUBLIC "kvtml2.dtd" "http://edu.kde.org/kvtml/kvtml2.dtd">
<kvtml version="2.0">
 <identifiers>
  <identifier id="0"><name>English</name><locale>en</locale></identifier>
  <identifier id="1"><name>日本語</name><locale>ja</locale></identifier>
  <identifier id="2"><locale>de</locale></identifier>
 </identifiers>
 <entries>
  <entry id="0">
   <translation id="0"><text>cat</text><comment>an animal</comment></translation>
   <translation id="1"><text>猫</text><example>猫が好き</example><comment>unused</comment></translation>
   <translation id="2"><text>Katze</text></translation>
  </entry>
  <entry id="7">
   <translation id="2"><text>Hund</text></translation>
   <translation id="0"><text>dog &amp; &lt;co&gt;</text></translation>
  </entry>
  <entry id="3">
   <translation id="0"><text>two
lines</text></translation>
   <translation id="1"><text><![CDATA[<raw>]]></text></translation>
  </entry>
 </entries>
 <lessons>
  <container><name>Animals</name>
   <entry id="0"/>
   <container><name>Dogs</name><entry id="7"/></container>
  </container>
  <container><name>Other</name><entry id="3"/></container>
 </lessons>
</kvtml>
)";

// KVTML 1.0 as KWordQuiz wrote it: columns o and t, lessons by number.
const std::string kKvtml1 = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE kvtml SYSTEM "kvoctrain.dtd">
<kvtml encoding="UTF-8" generator="kwordquiz" cols="2" lines="3">
 <lesson width="200"><desc no="1">First</desc><desc no="2">Second</desc></lesson>
 <e m="1"><o l="en" c="a note">house</o><t l="de" x="ein Haus">Haus</t></e>
 <e m="2"><o>tree</o><t>Baum</t></e>
 <e m="1"><o>car</o></e>
</kvtml>
)";

// A case for one inline document: file points at kKvtml2 or kKvtml1, and expected lists every item
// in order as mainA, mainB, supportA, supportB and bookmark.
struct MappingCase {
    const char* name;
    const std::string* file;
    std::vector<std::string> options;
    const char *headingA, *headingB;
    std::vector<ItemTexts> expected;
};

// Traced through kKvtml2: entry 0 gives cat and 猫, and side B takes the example 猫が好き while its
// comment "unused" is dropped. Entry 7 has no side 1 translation, so its mainB is empty. The text
// broken over two lines returns as "two\r\nlines". With --sides 3,1 the identifier without a name
// takes its locale "de" as heading. Lesson Animals brings entries 0 and 7, since Dogs nests inside
// it, but not 3. In kKvtml1, lesson First picks the two entries with m="1".
const MappingCase kMappingCases[] = {
    {"2.0: the first two sides, example before comment, entities, CDATA, CR LF", &kKvtml2, {}, "English", "日本語",
     {{"cat", "猫", "an animal", "猫が好き", 0}, {"dog & <co>", "", "", "", 0}, {"two\r\nlines", "<raw>", "", "", 0}}},
    {"2.0: sides by number, a side named by its locale", &kKvtml2, {"--sides", "3,1"}, "de", "English",
     {{"Katze", "cat", "", "an animal", 0}, {"Hund", "dog & <co>", "", "", 0}, {"", "two\r\nlines", "", "", 0}}},
    {"2.0: sides by name", &kKvtml2, {"--sides", "日本語,de"}, "日本語", "de",
     {{"猫", "Katze", "猫が好き", "", 0}, {"", "Hund", "", "", 0}, {"<raw>", "", "", "", 0}}},
    {"2.0: a lesson brings its sublessons", &kKvtml2, {"--lesson", "Animals"}, "English", "日本語",
     {{"cat", "猫", "an animal", "猫が好き", 0}, {"dog & <co>", "", "", "", 0}}},
    {"2.0: a sublesson alone", &kKvtml2, {"--lesson", "Dogs"}, "English", "日本語", {{"dog & <co>", "", "", "", 0}}},
    {"1.0: languages as headings, comment and example", &kKvtml1, {}, "en", "de",
     {{"house", "Haus", "a note", "ein Haus", 0}, {"tree", "Baum", "", "", 0}, {"car", "", "", "", 0}}},
    {"1.0: one lesson by its name", &kKvtml1, {"--lesson", "First"}, "en", "de",
     {{"house", "Haus", "a note", "ein Haus", 0}, {"car", "", "", "", 0}}},
    {"1.0: sides exchanged", &kKvtml1, {"--sides", "2,1"}, "de", "en",
     {{"Haus", "house", "ein Haus", "a note", 0}, {"Baum", "tree", "", "", 0}, {"", "car", "", "", 0}}},
};

TEST(Tq7deckKvtml, SidesLessonsAndSupportsMapAsChosen)
{
    // Each case writes its document to w.kvtml in a fresh directory, so cases sharing a document
    // differ only in their options.
    for (const MappingCase& c : kMappingCases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        WriteFile(dir.Path("w.kvtml"), *c.file);
        ExpectImported(RunImport(dir.Path("w.kvtml"), dir.Path("d.tq7"), c.options), dir.Path("d.tq7"), c.headingA,
                       c.headingB, c.expected);
    }
}

TEST(Tq7deckKvtml, BadFilesAndChoicesAreRefusedWithOneLine)
{
    // The message holds only the text after the input path. The loop prefixes dir.Path("w.kvtml")
    // so the whole error line is compared exactly, and ExpectRefused also requires that no deck
    // was written.
    const struct {
        const char* name;
        std::string file;
        std::vector<std::string> options;
        std::string message;  // after "PATH"
    } cases[] = {
        {"malformed XML, with line and column", "<?xml version=\"1.0\"?>\n<kvtml version=\"2.0\">\n <entries>\n</kvtml>\n",
         {}, ":4: column 9: malformed XML: Opening and ending tag mismatch: entries line 3 and kvtml"},
        {"an unknown lesson", kKvtml2, {"--lesson", "Plants"}, ": no lesson \"Plants\" in the file"},
        {"an unknown side name", kKvtml2, {"--sides", "English,Klingon"},
         ": no side \"Klingon\" in the file; its sides are 1 English, 2 日本語, 3 de"},
        {"a side number past the last", kKvtml1, {"--sides", "1,3"},
         ": no side \"3\" in the file; its sides are 1 en, 2 de"},
        {"one side only", kKvtml2, {"--sides", "1"}, ": --sides takes two sides, \"A,B\", by number or name"},
        {"a text over 100 lines", "<kvtml version=\"2.0\"><identifiers><identifier id=\"0\"/></identifiers>\n"
                                  "<entries>\n<entry id=\"0\"><translation id=\"0\"><text>" +
                                      std::string(100, '\n') + "</text></translation></entry></entries></kvtml>",
         {}, ":3: a text of 101 lines; at most 100 are allowed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        WriteFile(dir.Path("w.kvtml"), c.file);
        ExpectRefused(RunImport(dir.Path("w.kvtml"), dir.Path("d.tq7"), c.options), dir.Path("d.tq7"),
                      dir.Path("w.kvtml") + c.message);
    }
}

// A name longer than a deck's heading is cut at a character, and said.
TEST(Tq7deckKvtml, LongIdentifierNamesAreCutTo100BytesWithANote)
{
    // Forty copies of a three-byte UTF-8 character make a 120-byte name, 20 bytes over the heading
    // limit.
    std::string name;
    for (int i = 0; i < 40; ++i)
        name += "語";  // 120 bytes
    TempDir dir;
    WriteFile(dir.Path("w.kvtml"), "<kvtml version=\"2.0\"><identifiers><identifier id=\"0\"><name>" + name +
                                       "</name></identifier></identifiers><entries/></kvtml>");
    const ToolRun run = RunImport(dir.Path("w.kvtml"), dir.Path("d.tq7"));
    ASSERT_EQ(run.status, 0) << run.err;
    // The cut is a note on standard error, not a failure, so the status stays 0.
    EXPECT_EQ(run.err, dir.Path("w.kvtml") + ": note: the heading of side A is cut to 100 bytes\n");
    // The deck keeps 33 whole characters, 99 bytes, because a cut at 100 would split the 34th
    // character.
    EXPECT_EQ(ReadBack(dir.Path("d.tq7")).headingA, name.substr(0, 99));
}

// KVTML 1.0 in a legacy code page, declared or named on the command line.
TEST(Tq7deckKvtml, LegacyEncodingsDeclaredOrNamed)
{
    TempDir dir;
    // The body holds bytes that are not UTF-8 and declares no encoding. named.kvtml relies on
    // --encoding CP1252 and declared.kvtml on its XML declaration, and both must yield the same
    // UTF-8 texts.
    const std::string body = "<kvtml><e><o>caf\xe9</o><t>\x8b\x97</t></e></kvtml>\n";
    WriteFile(dir.Path("named.kvtml"), "<?xml version=\"1.0\"?>\n" + body);
    WriteFile(dir.Path("declared.kvtml"), "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n" + body);
    for (const auto& [file, options] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"named.kvtml", {"--encoding", "CP1252"}}, {"declared.kvtml", {}}}) {
        SCOPED_TRACE(file);
        std::vector<std::string> args{"import", dir.Path(file), "-o", dir.Path(file + ".tq7")};
        args.insert(args.end(), options.begin(), options.end());
        const ToolRun run = RunInProcess(args);
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(ReadBack(dir.Path(file + ".tq7")).items, (std::vector<ItemTexts>{{"café", "‹—", "", "", 0}}));
    }
}

TEST(Tq7deckKvtml, ExportThenImportGivesTheSameItemsAndHeadings)
{
    // Items chosen to stress XML escaping: markup characters, a literal "]]>" that would end a
    // CDATA section, CR LF texts, leading and trailing spaces, an item with only supportB, tabs
    // and a 2000-byte text. All must compare equal after export and import.
    const std::vector<ItemTexts> items = {
        {"plain", "単純", "", "", 0},
        {"<tag> & \"quotes\" 'apos'", "]]> end", "support A", "support B", 0},
        {"line one\r\nline two", "\r\n", "ends with a break\r\n", "  spaces  ", 0},
        {"", "", "", "only support B", 0},
        {"猫が好き、\t\"です\"", "ねこ\r\n犬", "例文。", "れいぶん", 0},
        {std::string(2000, 'x'), "y", "", "", 0},
    };
    TempDir dir;
    DeckBuilder builder;
    // The ampersand in the heading checks that identifier names are escaped on export and
    // unescaped on import.
    builder.Headings("English & co", "日本語");
    for (const ItemTexts& t : items)
        builder.Item(t.mainA, t.mainB, t.supportA, t.supportB, t.bookmark);
    const std::string source = builder.WriteTo(dir.Path("source.tq7"));
    ToolRun run = RunInProcess({"export", source, "-o", dir.Path("words.kvtml")});
    ASSERT_EQ(run.status, 0) << run.err;
    run = RunInProcess({"import", dir.Path("words.kvtml"), "-o", dir.Path("back.tq7")});
    ASSERT_EQ(run.status, 0) << run.err;
    const DeckContents back = ReadBack(dir.Path("back.tq7"));
    EXPECT_EQ(back.headingA, "English & co");
    EXPECT_EQ(back.headingB, "日本語");
    EXPECT_EQ(back.items, items);
}

TEST(Tq7deckKvtml, ExportRefusesTextsThatAreNotUtf8)
{
    TempDir dir;
    // The second item holds bytes that are not UTF-8, so export must name item 2 (counting from
    // 1), exit with status 1 and create no output file.
    const std::string source = DeckBuilder().Item("ok", "ok").Item("\x82\xa0", "x").WriteTo(dir.Path("s.tq7"));
    const ToolRun run = RunInProcess({"export", source, "--format", "kvtml", "-o", dir.Path("w.kvtml")});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, source + ": item 2 holds text that is not UTF-8, which KVTML cannot; convert the deck first "
                                "(tq7deck convert --help)\n");
    EXPECT_FALSE(FileExists(dir.Path("w.kvtml")));
}

} // namespace
