/*
 * Runs the "convert" command. Convert checks the output path and options, reads the old deck only
 * after ReadCheckedDeck accepts it, and opens the converter for --from. DeckConverter then writes
 * headings A and B into their fixed slots and copies the bytes from the settings offset up to the
 * first text unchanged. After that it converts all 4 × count length-prefixed texts into an
 * AtomicFile, writing them out about every 8 MiB. The file is committed only after every text has
 * converted, and notes about shortened headings are printed even when the run fails.
 */
#include "Command.h"
#include "DeckSource.h"
#include "InputFile.h"
#include "ItemCollector.h"
#include "Printable.h"
#include "TextEncoding.h"

#include "document/DeckLayout.h"
#include "document/SafeFile.h"

#include <sys/stat.h>

#include <cstring>

namespace {

constexpr OptionRule kOptions[] = {{"--from", true}, {"-o", true}, {"--force", false}};

constexpr const char* kPartNames[] = {"main entry A", "main entry B", "support entry A", "support entry B"};
// Converted texts go out in pieces of about this size.
constexpr std::size_t kFlushSize = std::size_t(8) << 20;

// memcpy avoids an unaligned read; the value is in host byte order, and PutInt writes it back the
// same way.
std::int32_t IntAt(std::string_view bytes, std::size_t offset)
{
    std::int32_t value;
    std::memcpy(&value, bytes.data() + offset, 4);
    return value;
}

void PutInt(std::string& out, std::int32_t value) { out.append(reinterpret_cast<const char*>(&value), 4); }

// Rewrites a deck's headings and texts from a legacy encoding to UTF-8 and
// copies every other byte (settings, cursors, ranges, orders, bookmark
// flags) as it stands, so the new deck resumes where the old one stopped.
class DeckConverter {
public:
    DeckConverter(std::string_view deck, Utf8Converter& converter, std::vector<std::string>& notes)
        : m_deck(deck), m_converter(converter), m_notes(notes)
    {
    }
    bool Run(AtomicFile& file, std::string& error);

private:
    bool Heading(int side, std::string& out, std::string& error);
    bool Texts(AtomicFile& file, std::string& out, std::string& error);
    bool Text(std::size_t& offset, std::int64_t index, std::string& out, std::string& error);
    bool Flush(AtomicFile& file, std::string& out, std::string& error);

    std::string_view m_deck;
    Utf8Converter& m_converter;
    std::vector<std::string>& m_notes;
    std::string m_scratch;
};

bool DeckConverter::Heading(int side, std::string& out, std::string& error)
{
    // Each heading slot is a 4-byte length followed by the heading bytes; slot B starts
    // kHeadingSlot bytes after slot A.
    const std::size_t slot = static_cast<std::size_t>(side * deck::kHeadingSlot);
    // Lengths and offsets read from the deck are used as they stand; Run is reached only after
    // ReadOldDeck has checked the deck.
    const auto length = static_cast<std::size_t>(IntAt(m_deck, slot));
    std::string utf8;
    std::size_t stop = 0;
    if (!m_converter.Convert(m_deck.substr(slot + 4, length), utf8, stop)) {
        error = std::string("heading ") + "AB"[side] + " holds bytes that do not convert";
        return false;
    }
    bool cut = false;
    const std::string heading = FitHeading(utf8, cut);
    if (cut)
        m_notes.push_back(std::string("note: heading ") + "AB"[side] + " takes " + std::to_string(utf8.size()) +
                          " bytes in UTF-8; it is cut to " + std::to_string(heading.size()));
    PutInt(out, static_cast<std::int32_t>(heading.size()));
    out += heading;
    // Padding keeps the slot at its fixed size, so the settings that follow start where the layout
    // expects them.
    out.append(deck::kHeadingMax - heading.size(), '\0');
    return true;
}

bool DeckConverter::Text(std::size_t& offset, std::int64_t index, std::string& out, std::string& error)
{
    const auto length = static_cast<std::size_t>(IntAt(m_deck, offset));
    std::string_view text = m_deck.substr(offset + 4, length);
    // The offset moves on by the stored length even though the text is cut at its NUL below, so
    // the next text is read from where the old deck put it.
    offset += 4 + length;
    // A text ends at a NUL, as the program reads it.
    text = text.substr(0, text.find('\0'));
    // The scratch buffer is reused for every text to save allocations; bytes after a NUL are not
    // carried into the new deck.
    m_scratch.clear();
    std::size_t stop = 0;
    if (!m_converter.Convert(text, m_scratch, stop)) {
        // Example: index 6 is item 6/4+1 = 2 and part 6%4 = 2, "support entry A". `stop` is
        // 0-based, so one is added to it.
        error = "item " + std::to_string(index / 4 + 1) + ", " + kPartNames[index % 4] +
                ": bytes that do not convert at byte " + std::to_string(stop + 1);
        return false;
    }
    PutInt(out, static_cast<std::int32_t>(m_scratch.size()));
    out += m_scratch;
    return true;
}

bool DeckConverter::Flush(AtomicFile& file, std::string& out, std::string& error)
{
    if (!file.Write(out.data(), out.size())) {
        error = file.Error();
        return false;
    }
    // Clearing keeps the buffer's capacity for the next batch.
    out.clear();
    return true;
}

bool DeckConverter::Texts(AtomicFile& file, std::string& out, std::string& error)
{
    const std::int64_t count = IntAt(m_deck, deck::kSettingsOffset);
    auto offset = static_cast<std::size_t>(deck::TextsOffset(count));
    // Texts are stored item by item, four per item in part order.
    for (std::int64_t index = 0; index < 4 * count; ++index) {
        if (!Text(offset, index, out, error))
            return false;
        // The size is checked after each text, so a batch can pass kFlushSize by one text.
        if (out.size() >= kFlushSize && !Flush(file, out, error))
            return false;
    }
    return Flush(file, out, error);
}

bool DeckConverter::Run(AtomicFile& file, std::string& error)
{
    std::string out;
    if (!Heading(0, out, error) || !Heading(1, out, error))
        return false;
    const std::int64_t count = IntAt(m_deck, deck::kSettingsOffset);
    // Copies everything from kSettingsOffset, including the item count stored there, up to the
    // first text, so cursors, ranges, orders and bookmark flags carry over byte for byte.
    out.append(m_deck.substr(deck::kSettingsOffset, static_cast<std::size_t>(deck::TextsOffset(count)) -
                                                        static_cast<std::size_t>(deck::kSettingsOffset)));
    return Texts(file, out, error);
}

bool CheckOutput(const CommandLine& line, const std::string& output, std::string& error)
{
    // The checks run in order, and only the first failure is reported; stat is used only to see
    // whether the output already exists.
    struct stat st {};
    if (output.empty())
        error = "tq7deck convert: -o NEW.tq7 is required; see tq7deck convert --help";
    else if (!line.Has("--from"))
        error = "tq7deck convert: --from ENCODING is required; see tq7deck convert --help";
    else if (!HasDeckExtension(output))
        error = Printable(output) + ": a deck's name must end in \".tq7\"";
    else if (!line.Has("--force") && stat(output.c_str(), &st) == 0)
        error = Printable(output) + ": the deck exists already; add --force to replace it";
    else
        return true;
    return false;
}

// The old deck is checked as the program reads it before a byte of it is
// trusted here.
bool ReadOldDeck(const std::string& path, InputFile& input, std::string& error)
{
    if (!ReadCheckedDeck(path, error))
        return false;
    std::string reason;
    if (input.Read(path, reason))
        return true;
    error = Printable(path) + ": cannot read: " + reason;
    return false;
}

bool Convert(const CommandLine& line, std::vector<std::string>& notes, std::string& error)
{
    const std::string& old = line.operands[0];
    const std::string output = line.Value("-o");
    Utf8Converter converter;
    InputFile input;
    // The output is checked before the old deck is read, so a bad -o fails without touching the
    // input.
    if (!CheckOutput(line, output, error) || !ReadOldDeck(old, input, error))
        return false;
    if (!converter.Open(line.Value("--from"))) {
        error = "tq7deck convert: unknown encoding \"" + ShortPrintable(line.Value("--from")) + "\"";
        return false;
    }
    AtomicFile file;
    if (!file.Open(output)) {
        error = Printable(output) + ": cannot write: " + file.Error();
        return false;
    }
    if (!DeckConverter(input.Bytes(), converter, notes).Run(file, error)) {
        error = Printable(old) + ": " + error;
        return false;
    }
    // Commit is reached only after every heading and text has converted and been written.
    if (file.Commit())
        return true;
    error = Printable(output) + ": cannot write: " + file.Error();
    return false;
}

int RunConvert(const CommandLine& line, Console& io)
{
    std::vector<std::string> notes;
    std::string error;
    const bool ok = Convert(line, notes, error);
    // Notes are printed before the error, so a shortened heading is still reported when a later
    // text fails.
    for (const std::string& note : notes)
        io.err << Printable(line.operands[0]) << ": " << note << "\n";
    if (!ok)
        io.err << error << "\n";
    return ok ? kExitOk : kExitFailed;
}

} // namespace

// Exactly one operand, which RunConvert and Convert read as operands[0].
const Command kConvertCommand = {
    "convert",
    "convert DECK --from ENCODING -o NEW [--force]",
    "Writes a copy of DECK whose headings and texts are converted from a legacy\n"
    "encoding (any name iconv knows: CP932, CP1252, ...) to UTF-8, the encoding\n"
    "TQ7 shows. Every setting, cursor, range, shuffle order and bookmark is\n"
    "kept, so the new deck resumes where the old one stopped. A heading that\n"
    "grows past 100 bytes is cut at a character boundary, and said. Bytes that\n"
    "are not valid in ENCODING stop the conversion with the item that holds\n"
    "them; nothing is written then. \"tq7deck info\" and \"tq7deck check\" name the\n"
    "encoding a deck's texts look like.\n\n"
    "options:\n"
    "  --from ENCODING  the encoding the deck was written in\n"
    "  -o NEW           the deck to write; its name must end in .tq7\n"
    "  --force          replace NEW when it exists\n",
    kOptions,
    1,
    RunConvert,
};
