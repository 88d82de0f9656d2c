#pragma once

#include <libxml/xmlreader.h>

#include <functional>
#include <string>
#include <string_view>

// What a walk does with the element it reached.
enum class Visit {
    Enter,  // go on into it
    Skip,   // pass it by (after taking it whole with Expand(), say)
    Stop,   // end the walk: the caller has what it needs, or an error of its own
};

// One pass over an XML document with libxml2's reader: an element at a time,
// each subtree freed once passed, so that a large file is never held whole
// as a tree. No network, no external entities, no entity expansion: a file
// is read as it stands.
class XmlPass {
public:
    // `encoding` overrides what the document declares when not empty.
    XmlPass(std::string_view bytes, const std::string& encoding);
    ~XmlPass();
    XmlPass(const XmlPass&) = delete;
    XmlPass& operator=(const XmlPass&) = delete;

    // Calls `visit` at each element; false when the document is malformed
    // (Error() says where) or `visit` stopped the walk.
    bool Walk(const std::function<Visit(std::string_view name, int depth)>& visit);
    // The element reached, whole; valid until the walk moves on.
    xmlNode* Expand();
    std::string Attribute(const char* name);
    bool Stopped() const { return m_bStopped; }
    // The parser's first error.
    const xmlError& Error() const { return m_error; }

private:
    static void KeepFirstError(void* pass, xmlError* error);

    xmlTextReader* m_reader;
    xmlError m_error{};
    bool m_bStopped = false;
};
