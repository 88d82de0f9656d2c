/*
 * Tests the import of Anki packages into decks. Packages come from the test data and from
 * older-schema collections that OldCollection builds in an in-memory SQLite database and
 * WritePackage zips with an empty media map. The tests check the imported items and headings, the
 * summary line, and the one-line refusals. They also call the field HTML conversion, cloze
 * splitting and collection unpacking directly. Each table-driven case runs in a fresh TempDir
 * under a SCOPED_TRACE naming the case.
 */
#include "ToolRun.h"
#include "ZipFixture.h"

#include "AnkiPackage.h"
#include "DeckBuilder.h"
#include "FieldText.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

namespace {

// TQ7_TEST_DATA supplies the test data directory, and the packages lie in its "anki" folder.
std::string DataFile(const std::string& name) { return std::string(TQ7_TEST_DATA) + "/anki/" + name; }

// An older-schema collection made with SQL: note types and decks as the
// JSON of `col`, each note with one card in a deck.
struct NoteRow {
    long long id, type, deck;
    std::string fields;  // joined by \x1f
};

// Each note gets exactly one card, whose id equals the note's id, in the note's deck.
// sqlite3_serialize with no flags returns a copy owned by the caller, which is released with
// sqlite3_free once it has been copied into the string.
std::string OldCollection(const std::string& models, const std::string& decks, const std::vector<NoteRow>& notes)
{
    sqlite3* db = nullptr;
    sqlite3_open(":memory:", &db);
    sqlite3_exec(db,
                 "CREATE TABLE col (id integer PRIMARY KEY, models text NOT NULL, decks text NOT NULL);"
                 "CREATE TABLE notes (id integer PRIMARY KEY, mid integer NOT NULL, flds text NOT NULL);"
                 "CREATE TABLE cards (id integer PRIMARY KEY, nid integer NOT NULL, did integer NOT NULL);",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO col VALUES (1, ?1, ?2)", -1, &st, nullptr);
    sqlite3_bind_text(st, 1, models.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 2, decks.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_step(st);
    sqlite3_finalize(st);
    for (const NoteRow& n : notes) {
        sqlite3_prepare_v2(db, "INSERT INTO notes VALUES (?1, ?2, ?3)", -1, &st, nullptr);
        sqlite3_bind_int64(st, 1, n.id);
        sqlite3_bind_int64(st, 2, n.type);
        sqlite3_bind_text(st, 3, n.fields.data(), static_cast<int>(n.fields.size()), SQLITE_TRANSIENT);
        sqlite3_step(st);
        sqlite3_finalize(st);
        sqlite3_prepare_v2(db, "INSERT INTO cards VALUES (?1, ?1, ?2)", -1, &st, nullptr);
        sqlite3_bind_int64(st, 1, n.id);
        sqlite3_bind_int64(st, 2, n.deck);
        sqlite3_step(st);
        sqlite3_finalize(st);
    }
    sqlite3_int64 size = 0;
    unsigned char* bytes = sqlite3_serialize(db, "main", &size, 0);
    std::string out(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size));
    sqlite3_free(bytes);
    sqlite3_close(db);
    return out;
}

// Note type 1, "Vocab", has five fields, and type 2, "Cloze", has type 1 with two fields. Among
// the decks, "Japanese::Kanji" is a subdeck of "Japanese", while "Japanese Extra" merely starts
// with the same name.
const std::string kModels =
    R"({"1":{"name":"Vocab","type":0,"flds":[{"name":"Word","ord":0},{"name":"Meaning","ord":1},)"
    R"({"name":"Reading","ord":2},{"name":"Example","ord":3},{"name":"Source","ord":4}]},)"
    R"("2":{"name":"Cloze","type":1,"flds":[{"name":"Text","ord":0},{"name":"Extra","ord":1}]}})";
const std::string kDecks = R"({"1":{"name":"Default"},"5":{"name":"Japanese"},"6":{"name":"Japanese::Kanji"},)"
                           R"("7":{"name":"Japanese Extra"}})";
// A note's fields as the collection joins them.
std::string Fields(const std::vector<std::string>& fields)
{
    std::string out;
    for (std::size_t i = 0; i < fields.size(); ++i)
        out += (i ? "\x1f" : "") + fields[i];
    return out;
}

// The notes are listed out of id order. Note 30 is in the subdeck, so "--deck Japanese" takes it
// along with note 10 but not note 20 from "Japanese Extra". Note 40 holds only one field.
const std::vector<NoteRow> kNotes = {
    {30, 1, 6, Fields({"山", "mountain", "やま", "富士山", "book"})},
    {10, 1, 5, Fields({"水", "water", "みず", "", ""})},
    {20, 2, 7, Fields({"{{c1::Kyoto}} was the capital", "<i>until 1868</i>"})},
    {40, 1, 1, "only a word"},
};

std::string WritePackage(const TempDir& dir, const std::string& collection, const char* name = "c.apkg")
{
    WriteFile(dir.Path(name), MakeZip({{"collection.anki2", collection}, {"media", "{}"}}));
    return dir.Path(name);
}

struct PackageCase {
    const char* name;
    const char* file;  // under tests/data/anki; empty for the collection made above
    std::vector<std::string> options;
    const char *headingA, *headingB;
    std::vector<ItemTexts> expected;
};

// An empty file name means the package built from kNotes. In "--fields", an empty entry leaves
// that slot out. For example, "Reading,Word,,Source" maps note 30 to A "やま", B "山", no support A,
// and support B "book".
const PackageCase kPackageCases[] = {
    {"a writer's package: HTML, entities, sounds and images", "words.apkg", {}, "Front", "Back",
     {{"dog", "inu", "", "", 0},
      {"cat", "neko\r\nねこ", "", "", 0},
      {"line one\r\nline two", "para\r\ntext", "", "", 0},
      {"fish & chips <3  é", "aあい", "", "", 0},
      {"bird", "tori", "", "", 0},
      {"", "two sounds", "", "", 0}}},
    {"a writer's package with no notes", "empty.apkg", {}, "", "", {}},
    {"newer schema: every note, cloze and subdecks", "languages-anki21b.apkg", {}, "Front", "Back",
     {{"house", "Haus", "", "a building", 0},
      {"cat", "猫", "ねこ", "", 0},
      {"[...] is the capital of [country]", "Tokyo is the capital of Japan", "", "since 1868", 0},
      {"one", "eins", "", "", 0},
      {"[...] is water", "H2O is water", "", "", 0}}},
    {"newer schema: a deck with its subdeck", "languages-anki21b.apkg", {"--deck", "Languages"}, "Front", "Back",
     {{"house", "Haus", "", "a building", 0},
      {"cat", "猫", "ねこ", "", 0},
      {"[...] is the capital of [country]", "Tokyo is the capital of Japan", "", "since 1868", 0}}},
    {"newer schema: a subdeck alone, fields by number", "languages-anki21b.apkg",
     {"--deck", "Languages::Japanese", "--fields", "2,1"}, "Back", "Front",
     // The cloze text is what the field mapped to A holds.
     {{"猫", "cat", "", "", 0}, {"since 1868", "since 1868", "", "Tokyo is the capital of Japan", 0}}},
    {"older schema: notes in the order made, a deck's name is no prefix of another's", "", {"--deck", "Japanese"},
     "Word", "Meaning", {{"水", "water", "みず", "", 0}, {"山", "mountain", "やま", "富士山", 0}}},
    {"older schema: fields by name, one left out", "", {"--deck", "Japanese", "--fields", "Reading,Word,,Source"},
     "Reading", "Word", {{"みず", "水", "", "", 0}, {"やま", "山", "", "book", 0}}},
    {"older schema: cloze text on both sides, its extra as support B", "", {"--deck", "Japanese Extra"}, "Text",
     "Text", {{"[...] was the capital", "Kyoto was the capital", "", "until 1868", 0}}},
    {"older schema: a note with fewer fields than the default asks", "", {"--deck", "Default"}, "Word", "Meaning",
     {{"only a word", "", "", "", 0}}},
};

TEST(Tq7deckAnki, PackagesGiveOneItemPerNoteAsMapped)
{
    for (const PackageCase& c : kPackageCases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string input =
            *c.file ? DataFile(c.file) : WritePackage(dir, OldCollection(kModels, kDecks, kNotes));
        ExpectImported(RunImport(input, dir.Path("d.tq7"), c.options), dir.Path("d.tq7"), c.headingA, c.headingB,
                       c.expected);
    }
}

TEST(Tq7deckAnki, SummaryCountsWhatWasDropped)
{
    TempDir dir;
    const ToolRun run = RunInProcess({"import", DataFile("words.apkg"), "-o", dir.Path("w.tq7")});
    ASSERT_EQ(run.status, 0) << run.err;
    // The summary counts the media of words.apkg that have no place in a deck: three sound
    // references and one image.
    EXPECT_EQ(run.out, dir.Path("w.tq7") + ": 6 items; dropped: 3 sounds, 1 image\n");
    EXPECT_EQ(run.err, "");
}

struct HtmlCase {
    const char* html;
    const char* text;
    int sounds, images;
};

TEST(Tq7deckAnki, FieldHtmlBecomesPlainText)
{
    // Line-breaking elements (br, div, p, li) become CRLF, and breaks at either end are trimmed.
    // Raw newlines become spaces. Images and sound references are removed and counted. A lone "<"
    // or ">" that forms no tag is kept, while the contents of script and style are dropped.
    const HtmlCase cases[] = {
        {"plain words", "plain words", 0, 0},
        {"a<br>b<br/>c<BR >d", "a\r\nb\r\nc\r\nd", 0, 0},
        {"<div>one</div><div>two</div>three", "one\r\ntwo\r\nthree", 0, 0},
        {"<div><div>nested</div></div><p>para</p>", "nested\r\npara", 0, 0},
        {"<br><div>trimmed</div><br>", "trimmed", 0, 0},
        {"&amp; &lt;b&gt; &quot;q&quot; &#x3044;&#12354; &eacute;", "& <b> \"q\" いあ é", 0, 0},
        {"no&nbsp;break", "no break", 0, 0},
        {"<b>bold</b> <span style=\"color:red\">red</span> <a href=\"x\">link</a>", "bold red link", 0, 0},
        {"unclosed <b>bold", "unclosed bold", 0, 0},
        {"1 < 2 and 3 > 2", "1 < 2 and 3 > 2", 0, 0},
        {"raw\nline", "raw line", 0, 0},
        {"<script>alert(1)</script><style>p{}</style>kept", "kept", 0, 0},
        {"see <img src=\"a.png\"> and <img src='b.jpg'/>", "see  and", 0, 2},
        {"say [sound:a.mp3]hi[sound:b.ogg]", "say hi", 2, 0},
        {"[sound:open", "[sound:open", 0, 0},
        {"<ul><li>one</li><li>two</li></ul>", "one\r\ntwo", 0, 0},
        // A stray byte that is not UTF-8 reads as Latin-1; the rest is kept.
        {"<b>\xE3\x81\x82</b> x\xFFy <i>z</i>", "\xE3\x81\x82 x\xC3\xBFy z", 0, 0},
    };
    // One parser for every case, as for the fields of an import.
    FieldHtml html;
    // The same parser serves every case, so nothing from one field may carry into the next.
    for (const HtmlCase& c : cases) {
        SCOPED_TRACE(c.html);
        DroppedMedia dropped;
        EXPECT_EQ(html.Text(c.html, dropped), c.text);
        EXPECT_EQ(dropped.nSounds, c.sounds);
        EXPECT_EQ(dropped.nImages, c.images);
    }
}

TEST(Tq7deckAnki, ClozeShowsDeletionsOnTheQuestionAndAnswersOnTheWhole)
{
    const struct {
        const char *html, *question, *answer;
    } cases[] = {
        {"{{c1::Paris}} is in France", "[...] is in France", "Paris is in France"},
        {"{{c1::Paris::city}} is in {{c2::France::country}}", "[city] is in [country]", "Paris is in France"},
        {"{{c1::a}} and {{c1::b}}", "[...] and [...]", "a and b"},
        {"<b>{{c12::H<sub>2</sub>O}}</b>", "<b>[...]</b>", "<b>H<sub>2</sub>O</b>"},
        {"no deletion", "no deletion", "no deletion"},
        {"{{c1::never closed", "{{c1::never closed", "{{c1::never closed"},
        {"{{c::no number}} {{x1::other}}", "{{c::no number}} {{x1::other}}", "{{c::no number}} {{x1::other}}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.html);
        const ClozeSides sides = SplitCloze(c.html);
        EXPECT_EQ(sides.question, c.question);
        EXPECT_EQ(sides.answer, c.answer);
    }
}

// Each refused with one line naming the package; nothing written.
TEST(Tq7deckAnki, BadPackagesAreRefusedWithOneLine)
{
    const std::string words = ReadFileBytes(DataFile("words.apkg"));
    const std::string collection = ZipEntry(words, "collection.anki2");
    std::string damagedDb = collection;
    // Every byte from 4096 on is overwritten, so the start of the database stays readable and
    // SQLite reports a malformed image rather than a non-database.
    for (std::size_t i = 4096; i < damagedDb.size(); ++i)
        damagedDb[i] = static_cast<char>(0xA5);
    const std::string good = OldCollection(kModels, kDecks, kNotes);
    // One "x" followed by 100 "<br>x" makes 101 lines, one over the limit.
    std::string lines = "x";
    for (int i = 0; i < 100; ++i)
        lines += "<br>x";
    const std::string tall = OldCollection(kModels, kDecks, {{1, 1, 1, Fields({lines, ""})}});
    // Note type 9 does not appear in kModels.
    const std::string orphan = OldCollection(kModels, kDecks, {{1, 9, 1, Fields({"a", "b"})}});
    const struct {
        const char* name;
        std::string package;
        std::vector<std::string> options;
        std::string message;  // after "PATH: "
    } cases[] = {
        {"a truncated zip", words.substr(0, words.size() / 2), {}, "not a readable zip: Not a zip archive"},
        {"not a zip at all", "hello", {}, "not a readable zip: Not a zip archive"},
        {"a zip without a collection", MakeZip({{"media", "{}"}}), {},
         "a zip without an Anki collection (collection.anki2, .anki21 or .anki21b)"},
        {"a collection that is not SQLite", MakeZip({{"collection.anki2", std::string(4096, 'x')}}), {},
         "the collection is damaged or not SQLite: file is not a database"},
        {"a damaged collection", MakeZip({{"collection.anki2", damagedDb}}), {},
         "the collection is damaged or not SQLite: database disk image is malformed"},
        {"a newer collection that is not zstd", MakeZip({{"collection.anki21b", "plain"}}), {},
         "the collection is not zstd-compressed as it should be"},
        {"a truncated zstd collection", MakeZip({{"collection.anki21b", Zstd(collection).substr(0, 200)}}), {},
         "the collection is damaged: truncated"},
        {"an unknown deck", MakeZip({{"collection.anki2", good}}), {"--deck", "French"},
         "no deck \"French\" in the collection"},
        {"a field name a note type lacks", MakeZip({{"collection.anki2", good}}), {"--fields", "Word,Text"},
         "note 10: note type \"Vocab\" has no field \"Text\""},
        {"a field number a note type lacks", MakeZip({{"collection.anki2", good}}), {"--fields", "1,6"},
         "note 10: note type \"Vocab\" has no field 6"},
        {"five fields", MakeZip({{"collection.anki2", good}}), {"--fields", "1,2,3,4,5"},
         "--fields names at most four fields: main A, main B, support A, support B"},
        {"a text over 100 lines", MakeZip({{"collection.anki2", tall}}), {},
         "note 1: a text of 101 lines; at most 100 are allowed"},
        {"a note whose type is missing", MakeZip({{"collection.anki2", orphan}}), {},
         "note 1: its note type is missing from the collection"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        WriteFile(dir.Path("p.apkg"), c.package);
        ExpectRefused(RunImport(dir.Path("p.apkg"), dir.Path("d.tq7"), c.options), dir.Path("d.tq7"),
                      dir.Path("p.apkg") + ": " + c.message);
    }
}

// A collection that would unpack past the limit is refused, whether the
// zip says its size or only the zstd stream shows it.
TEST(Tq7deckAnki, ZipBombsAreRefusedBeforeTheyAreUnpackedWhole)
{
    // Three MiB of zeros against a 1 MiB limit. The refusal must come before the whole collection
    // is unpacked, so at most 2 MiB may have been produced.
    const std::string zeros(std::size_t(3) << 20, '\0');
    const std::string refused = "the collection would unpack to more than 1 MiB; it is refused as a zip bomb";
    for (const auto& [name, package] : std::vector<std::pair<std::string, std::string>>{
             {"deflated", MakeZip({{"collection.anki2", zeros}})},
             {"zstd", MakeZip({{"collection.anki21b", Zstd(zeros)}})}}) {
        SCOPED_TRACE(name);
        std::string collection, error;
        // On refusal, UnpackCollection returns false and fills in the error text.
        EXPECT_FALSE(UnpackCollection(package, collection, error, std::uint64_t(1) << 20));
        EXPECT_EQ(error, refused);
        EXPECT_LE(collection.size(), std::size_t(2) << 20);
    }
}

} // namespace
