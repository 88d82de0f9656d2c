#pragma once

#include <libxml/tree.h>

#include <memory>
#include <string>
#include <string_view>

// Small helpers over libxml2's tree, for the readers of KVTML and of the
// HTML in Anki fields.
struct XmlDocFree {
    void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};
using XmlDocPtr = std::unique_ptr<xmlDoc, XmlDocFree>;

bool IsElement(const xmlNode* node, const char* name);
// The first element child named `name`, or null.
xmlNode* ChildElement(const xmlNode* node, const char* name);
// All the text inside `node`, entities and CDATA resolved.
std::string Content(const xmlNode* node);
// The value of attribute `name`, or empty.
std::string Attribute(const xmlNode* node, const char* name);
// Line breaks of a text as the entry boxes keep them: CR LF.
std::string WithCrLf(std::string_view text);
