/*
 * Helpers over a libxml2 tree that match elements by name, find child elements, and read element
 * text and attribute values as std::string. A node whose only child is a plain text or CDATA node
 * is read directly from that child, and any other content goes through libxml2's own
 * concatenation. WithCrLf turns bare LF line breaks into CR LF.
 */
#include "XmlTree.h"

#include <cstring>

bool IsElement(const xmlNode* node, const char* name)
{
    return node->type == XML_ELEMENT_NODE && std::strcmp(reinterpret_cast<const char*>(node->name), name) == 0;
}

xmlNode* ChildElement(const xmlNode* node, const char* name)
{
    // A null node yields null rather than being dereferenced.
    for (xmlNode* child = node ? node->children : nullptr; child; child = child->next)
        if (IsElement(child, name))
            return child;
    return nullptr;
}

// Most elements hold one piece of text, which needs no copy to be read.
const xmlChar* SingleText(const xmlNode* children)
{
    // Exactly one child, and it must be text or CDATA; anything else (an entity reference, a
    // nested element, several pieces) gets null and falls back to a copying read.
    const bool single = children && !children->next &&
                        (children->type == XML_TEXT_NODE || children->type == XML_CDATA_SECTION_NODE);
    return single ? children->content : nullptr;
}

std::string Content(const xmlNode* node)
{
    if (!node || !node->children)
        return "";
    if (const xmlChar* single = SingleText(node->children))
        return reinterpret_cast<const char*>(single);
    xmlChar* text = xmlNodeGetContent(node);
    std::string out = text ? reinterpret_cast<const char*>(text) : "";
    xmlFree(text);
    return out;
}

std::string Attribute(const xmlNode* node, const char* name)
{
    // The fast path needs the attribute's value to be a single text node; otherwise xmlGetProp
    // assembles the value, and it gives null (so empty here) when the attribute is absent.
    for (const xmlAttr* a = node->properties; a; a = a->next)
        if (std::strcmp(reinterpret_cast<const char*>(a->name), name) == 0 && SingleText(a->children))
            return reinterpret_cast<const char*>(SingleText(a->children));
    xmlChar* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
    std::string out = value ? reinterpret_cast<const char*>(value) : "";
    xmlFree(value);
    return out;
}

std::string WithCrLf(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // An LF gets a CR only when none precedes it, so "a\nb\r\nc" becomes "a\r\nb\r\nc", and an
        // existing CR LF is not doubled.
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            out += '\r';
        out += text[i];
    }
    return out;
}
