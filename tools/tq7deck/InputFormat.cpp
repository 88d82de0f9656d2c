#include "InputFormat.h"

#include <libxml/xmlreader.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace {

struct FormatName {
    const char* name;
    InputFormat format;
};
constexpr FormatName kNames[] = {
    {"tsv", InputFormat::Tsv},   {"txt", InputFormat::Tsv},   {"tab", InputFormat::Tsv},
    {"csv", InputFormat::Csv},   {"kvtml", InputFormat::Kvtml}, {"apkg", InputFormat::Anki},
    {"colpkg", InputFormat::Anki}, {"anki", InputFormat::Anki},
};

constexpr std::string_view kZipSignature = "PK\x03\x04";
// Enough of the start of a file to tell text from binary.
constexpr std::size_t kSniffSize = 4096;

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// What a file starts with once a byte-order mark and blanks are passed.
std::string_view Start(std::string_view bytes)
{
    const std::size_t start = bytes.find_first_not_of(" \t\r\n\xEF\xBB\xBF");
    return start == std::string_view::npos ? std::string_view() : bytes.substr(start);
}

// The name of the first element, read by libxml2 so that a doctype or
// comments before it do not matter.
std::string RootName(std::string_view bytes)
{
    const std::unique_ptr<xmlTextReader, void (*)(xmlTextReaderPtr)> reader(
        xmlReaderForMemory(bytes.data(), static_cast<int>(std::min<std::size_t>(bytes.size(), INT32_MAX)), nullptr,
                           nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
        xmlFreeTextReader);
    while (reader && xmlTextReaderRead(reader.get()) == 1)
        if (xmlTextReaderNodeType(reader.get()) == XML_READER_TYPE_ELEMENT)
            return reinterpret_cast<const char*>(xmlTextReaderConstLocalName(reader.get()));
    return "";
}

} // namespace

InputFormat FormatFromName(const std::string& name)
{
    for (const FormatName& n : kNames)
        if (Lower(name) == n.name)
            return n.format;
    return InputFormat::Unknown;
}

InputFormat FormatForPath(const std::string& path)
{
    const std::size_t dot = path.find_last_of("./");
    if (dot == std::string::npos || path[dot] != '.')
        return InputFormat::Unknown;
    return FormatFromName(path.substr(dot + 1));
}

InputFormat FormatFromContent(std::string_view bytes)
{
    if (bytes.substr(0, kZipSignature.size()) == kZipSignature)
        return InputFormat::Anki;
    // KVTML may come without an XML declaration; a table's first text may
    // start with markup too.
    if (Start(bytes).starts_with("<") && RootName(bytes) == "kvtml")
        return InputFormat::Kvtml;
    if (Start(bytes).starts_with("<?xml"))
        return InputFormat::Unknown;
    if (bytes.substr(0, kSniffSize).find('\0') != std::string_view::npos)
        return InputFormat::Unknown;
    return InputFormat::Tsv;
}
