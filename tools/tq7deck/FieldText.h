#pragma once

#include <string>
#include <string_view>

// What a field's HTML held that a deck's plain text cannot.
struct DroppedMedia {
    int nSounds = 0;
    int nImages = 0;
};

struct _xmlParserCtxt;

// The HTML of Anki fields as plain text: <br> and the ends of blocks
// (<div>, <p>, list items, rows, headings) become line breaks (CR LF),
// entities are decoded, a no-break space becomes a space, other tags are
// dropped with their markup, scripts and styles with their content too.
// [sound:...] references and images are dropped and counted in `dropped`.
// One parser serves all the fields of an import.
class FieldHtml {
public:
    FieldHtml();
    ~FieldHtml();
    FieldHtml(const FieldHtml&) = delete;
    FieldHtml& operator=(const FieldHtml&) = delete;

    std::string Text(std::string_view html, DroppedMedia& dropped);

private:
    std::string Convert(std::string_view html, DroppedMedia& dropped);

    _xmlParserCtxt* m_pParser;
};

// A cloze field ({{c1::answer}}, {{c2::answer::hint}}) as its two sides:
// the question with each deletion shown as [...] or [hint], and the whole
// text with the answers in place. Both are still HTML.
struct ClozeSides {
    std::string question, answer;
};
ClozeSides SplitCloze(std::string_view html);
