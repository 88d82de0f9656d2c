/*
 * Drives libxml2's streaming reader over an in-memory document. The constructor opens the reader
 * and routes its errors to KeepFirstError, which keeps only the first real error in m_error. Walk
 * then reads node by node and hands each element to the caller's visitor, which can descend, skip
 * the subtree or stop. Expand and Attribute read from the element the reader is on, so they are
 * only meaningful inside the visitor.
 */
#include "XmlPass.h"

#include <algorithm>
#include <climits>

XmlPass::XmlPass(std::string_view bytes, const std::string& encoding)
    : m_reader(xmlReaderForMemory(bytes.data(), static_cast<int>(std::min<std::size_t>(bytes.size(), INT_MAX)),
                                  "input.xml", encoding.empty() ? nullptr : encoding.c_str(),
                                  XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_COMPACT))
{
    // If the reader could not be created, no handler is set, and Walk then starts from -1 and
    // returns false.
    if (m_reader)
        xmlTextReaderSetStructuredErrorHandler(m_reader, KeepFirstError, this);
}

XmlPass::~XmlPass()
{
    xmlFreeTextReader(m_reader);
    // This releases the strings that xmlCopyError allocated into m_error.
    xmlResetError(&m_error);
}

// The parser goes on after an error to report more; the first is the one
// that says what is wrong.
void XmlPass::KeepFirstError(void* pass, xmlError* error)
{
    xmlError& first = static_cast<XmlPass*>(pass)->m_error;
    // Warnings are ignored, and once a code is recorded no later error replaces it.
    if (first.code == XML_ERR_OK && error->level >= XML_ERR_ERROR)
        xmlCopyError(error, &first);
}

bool XmlPass::Walk(const std::function<Visit(std::string_view name, int depth)>& visit)
{
    // The reader returns 1 when a node was read, 0 at the end of the document and -1 on failure.
    int rc = m_reader ? xmlTextReaderRead(m_reader) : -1;
    while (rc == 1) {
        if (xmlTextReaderNodeType(m_reader) == XML_READER_TYPE_ELEMENT) {
            const Visit v = visit(reinterpret_cast<const char*>(xmlTextReaderConstLocalName(m_reader)),
                                  xmlTextReaderDepth(m_reader));
            if (v == Visit::Stop) {
                m_bStopped = true;
                return false;
            }
            if (v == Visit::Skip) {
                // Next moves past the whole subtree of the current element, so none of its
                // descendants are visited.
                rc = xmlTextReaderNext(m_reader);
                continue;
            }
        }
        rc = xmlTextReaderRead(m_reader);
    }
    // The walk succeeds only on a clean end with no recorded error, since the reader may reach the
    // end after a recoverable error.
    return rc == 0 && m_error.code == XML_ERR_OK;
}

xmlNode* XmlPass::Expand() { return xmlTextReaderExpand(m_reader); }

std::string XmlPass::Attribute(const char* name)
{
    xmlChar* value = xmlTextReaderGetAttribute(m_reader, reinterpret_cast<const xmlChar*>(name));
    std::string out = value ? reinterpret_cast<const char*>(value) : "";
    xmlFree(value);
    return out;
}
