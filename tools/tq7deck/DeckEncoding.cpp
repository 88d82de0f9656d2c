/*
 * Checks whether a deck's two headings and each item's four texts are valid UTF-8 and, when some
 * are not, names the first of them and asks the detector about all of them. Survey gathers the
 * invalid texts into one sample while DeckEncodingReport walks the headings, then the items in
 * order, and finally builds the report line.
 */
#include "DeckEncoding.h"

#include "TextEncoding.h"

namespace {

constexpr const char* kPartNames[] = {"main entry A", "main entry B", "support entry A", "support entry B"};
// Enough text for the detector to be sure.
constexpr std::size_t kSampleBytes = std::size_t(1) << 20;

std::string_view Part(const DrillDocument& doc, int item, int part)
{
    // Each item has two slots on each side. Parts 0 and 1 share slot 2*item, parts 2 and 3 share
    // slot 2*item+1, and an odd part reads side B. For example, item 3, part 1 gives slot 6 of
    // side B.
    const int slot = 2 * item + part / 2;
    return (part % 2 == 0 ? doc.m_pSideA[slot] : doc.m_pSideB[slot]).View();
}

// The texts that are not UTF-8: where the first stands, and a sample of them.
class Survey {
public:
    template <class Name>
    void Look(std::string_view text, const Name& name)
    {
        if (FirstInvalidUtf8(text) == std::string_view::npos)
            return;
        if (m_where.empty())
            m_where = name();
        m_sample.append(text).append("\n");
    }
    bool Full() const { return m_sample.size() >= kSampleBytes; }
    const std::string& Where() const { return m_where; }
    const std::string& Sample() const { return m_sample; }

private:
    std::string m_where, m_sample;
};

} // namespace

std::string DeckEncodingReport(const DrillDocument& doc, std::string& guess)
{
    Survey survey;
    survey.Look(doc.m_strHeadingA, [] { return std::string("heading A"); });
    survey.Look(doc.m_strHeadingB, [] { return std::string("heading B"); });
    // Full is tested only between items, so the sample can pass the limit by one item's texts. The
    // headings are always looked at.
    for (int item = 0; item < doc.m_nCount && !survey.Full(); ++item)
        for (int part = 0; part < 4; ++part)
            survey.Look(Part(doc, item, part),
                        [&] { return "item " + std::to_string(item + 1) + ", " + kPartNames[part]; });
    if (survey.Where().empty())
        return "UTF-8";
    guess = GuessEncoding(survey.Sample());
    return "not UTF-8 (first in " + survey.Where() + ")" + (guess.empty() ? "" : "; looks like " + guess);
}
