/*
 * Checks the exact texts of sample command ids. It also checks that each id from 95 to 195 yields
 * a non-empty text exactly when it lies in 101..191 and outside the two gaps.
 */
#include "res/StringTable.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(StringTable, TextsAreExact)
{
    // Ids 138 and 139 share one text, so equal texts under different ids are expected.
    const struct { int id; const char* text; } cases[] = {
        {101, "About TQ7(&A)..."},
        {102, "support assistants A"},
        {115, "support(main) entry"},
        {118, "Check(Uncheck) a bookmark"},
        {138, "new file"},
        {139, "new file"},
        {150, "Exchange items"},
        {156, "line memorization(single) A"},
        {167, "2 secs. interval"},
        {174, "Display alternately(blank)"},
        {179, "prev."},
        {181, "2 secs. interval(Do not display alternately)"},
        {188, "5 secs. interval(Display alternately)"},
        {191, "rev."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "string " << c.id);
        const char* text = LoadString(c.id);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(std::string(text), c.text);
    }
}

TEST(StringTable, EveryCommandIdHasATextAndTheGapsHaveNone)
{
    for (int id = 95; id <= 195; ++id) {
        // Ids in these gaps, or below 101 or above 191, must return nullptr.
        const bool gap = (id >= 119 && id <= 129) || (id >= 183 && id <= 185);
        const bool inTable = id >= 101 && id <= 191 && !gap;
        const char* text = LoadString(id);
        EXPECT_EQ(text != nullptr, inTable) << "string " << id;
        if (text) {
            EXPECT_NE(std::string(text), "") << "string " << id;
        }
    }
}

} // namespace
