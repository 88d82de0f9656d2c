/*
 * Serialises a DrillDocument as KVTML 2.0 into a string, using libxml2's text writer on a memory
 * buffer. WriteKvtml first rejects any heading or item text that is not valid UTF-8. WriteDocument
 * then emits the declaration, the DTD, the information, two identifiers and the entries through
 * KvtmlOut, which records whether every libxml2 call succeeded. The buffer is copied to `out` only
 * when all of them did.
 */
#include "KvtmlWriter.h"

#include "TextEncoding.h"

#include <libxml/xmlwriter.h>

#include <memory>

namespace {

// Deleters that let unique_ptr free the writer and the buffer with libxml2's own functions.
struct WriterFree {
    void operator()(xmlTextWriter* w) const { xmlFreeTextWriter(w); }
};
struct BufferFree {
    void operator()(xmlBuffer* b) const { xmlBufferFree(b); }
};

const xmlChar* X(const char* text) { return reinterpret_cast<const xmlChar*>(text); }

// Each call returns libxml2's status; the first failure is kept.
class KvtmlOut {
public:
    explicit KvtmlOut(xmlTextWriter* w) : m_w(w) {}
    void Open(const char* element) { Check(xmlTextWriterStartElement(m_w, X(element))); }
    void Close() { Check(xmlTextWriterEndElement(m_w)); }
    void Attribute(const char* name, const std::string& value)
    {
        Check(xmlTextWriterWriteAttribute(m_w, X(name), X(value.c_str())));
    }
    void Element(const char* element, const std::string& text)
    {
        Check(xmlTextWriterWriteElement(m_w, X(element), X(text.c_str())));
    }
    // The writer calls return a negative value on failure; once one fails the flag stays false,
    // though later calls are still made.
    void Check(int rc) { m_bOk = m_bOk && rc >= 0; }
    bool Ok() const { return m_bOk; }

private:
    xmlTextWriter* m_w;
    bool m_bOk = true;
};

void WriteIdentifier(KvtmlOut& out, int id, const std::string& heading)
{
    // The heading goes into both name and locale; the reader takes the name and falls back to the
    // locale.
    out.Open("identifier");
    out.Attribute("id", std::to_string(id));
    out.Element("name", heading);
    out.Element("locale", heading);
    out.Close();
}

void WriteTranslation(KvtmlOut& out, int id, const ByteString& main, const ByteString& support)
{
    out.Open("translation");
    out.Attribute("id", std::to_string(id));
    out.Element("text", std::string(main.View()));
    // An empty support text writes no example, and the reader then reads the support back as
    // empty.
    if (!support.View().empty())
        out.Element("example", std::string(support.View()));
    out.Close();
}

void WriteEntries(KvtmlOut& out, const DrillDocument& doc)
{
    out.Open("entries");
    // The loop stops at the first failed call instead of writing the rest; each entry's id is its
    // 0-based index.
    for (int i = 0; i < doc.m_nCount && out.Ok(); ++i) {
        out.Open("entry");
        out.Attribute("id", std::to_string(i));
        // The main text is at 2*i and the support at 2*i+1; translation ids 0 and 1 match the two
        // identifiers.
        WriteTranslation(out, 0, doc.m_pSideA[2 * i], doc.m_pSideA[2 * i + 1]);
        WriteTranslation(out, 1, doc.m_pSideB[2 * i], doc.m_pSideB[2 * i + 1]);
        out.Close();
    }
    out.Close();
}

void WriteDocument(KvtmlOut& out, xmlTextWriter* w, const DrillDocument& doc)
{
    // The declaration names UTF-8, and WriteKvtml holds the headings and item texts to it before
    // this runs.
    out.Check(xmlTextWriterSetIndent(w, 1));
    out.Check(xmlTextWriterStartDocument(w, nullptr, "UTF-8", nullptr));
    out.Check(xmlTextWriterWriteDTD(w, X("kvtml"), X("kvtml2.dtd"), X("http://edu.kde.org/kvtml/kvtml2.dtd"), nullptr));
    out.Open("kvtml");
    // The version starts with "2", which the reader takes as the 2.0 layout.
    out.Attribute("version", "2.0");
    out.Open("information");
    out.Element("generator", "tq7deck");
    out.Element("title", doc.m_strTitle);
    out.Close();
    out.Open("identifiers");
    WriteIdentifier(out, 0, doc.m_strHeadingA);
    WriteIdentifier(out, 1, doc.m_strHeadingB);
    out.Close();
    WriteEntries(out, doc);
    out.Close();
    out.Check(xmlTextWriterEndDocument(w));
}

// The first item whose texts XML cannot carry as they are, or 0.
int FirstNonUtf8Item(const DrillDocument& doc)
{
    // The item number is 1-based so that 0 can mean every text is valid; all four texts of each
    // item are checked.
    for (int i = 0; i < doc.m_nCount; ++i)
        for (const ByteString* t : {&doc.m_pSideA[2 * i], &doc.m_pSideB[2 * i], &doc.m_pSideA[2 * i + 1],
                                    &doc.m_pSideB[2 * i + 1]})
            if (FirstInvalidUtf8(t->View()) != std::string_view::npos)
                return i + 1;
    return 0;
}

} // namespace

bool WriteKvtml(const DrillDocument& doc, std::string& out, std::string& error)
{
    if (FirstInvalidUtf8(doc.m_strHeadingA + doc.m_strHeadingB) != std::string_view::npos) {
        error = "a heading is not UTF-8, which KVTML cannot hold; convert the deck first (tq7deck convert --help)";
        return false;
    }
    if (const int item = FirstNonUtf8Item(doc)) {
        error = "item " + std::to_string(item) + " holds text that is not UTF-8, which KVTML cannot; "
                "convert the deck first (tq7deck convert --help)";
        return false;
    }
    const std::unique_ptr<xmlBuffer, BufferFree> buffer(xmlBufferCreate());
    // The writer is declared after its buffer, so it is freed first.
    const std::unique_ptr<xmlTextWriter, WriterFree> writer(xmlNewTextWriterMemory(buffer.get(), 0));
    KvtmlOut kvtml(writer.get());
    WriteDocument(kvtml, writer.get(), doc);
    // Flushed before the buffer is read, so everything written is in it.
    xmlTextWriterFlush(writer.get());
    if (!kvtml.Ok()) {
        error = "the KVTML file could not be made";
        return false;
    }
    // The content is copied into `out`, and the buffer is freed on return.
    out.assign(reinterpret_cast<const char*>(xmlBufferContent(buffer.get())),
               static_cast<std::size_t>(xmlBufferLength(buffer.get())));
    return true;
}
