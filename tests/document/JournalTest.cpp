/*
 * Tests the edit journal of DrillDocument. Items are inserted and deleted by 1-based working
 * position, and each result is checked four ways: against the working list, the deleted stored
 * slots, the insert count and the edit count. A randomized run compares the journal with a plain
 * vector, then folds it into the stored arrays. Apply turns compact operation strings into calls,
 * and DeletedSlots turns the deletion array into text, so whole tables of cases compare as
 * strings.
 */
#include "TestDocument.h"

#include <random>
#include <vector>

namespace {

// Every text comes from mainA, so "x" gives "x", "Bx", "sax" and "sbx". The insert test and the
// fold check rely on exactly these values.
Item NewItem(const std::string& mainA, int bookmark = 0)
{
    return {ByteString(mainA), ByteString("B" + mainA), ByteString("sa" + mainA), ByteString("sb" + mainA), bookmark};
}

// Runs "D4" (delete position 4) and "I1:x" (insert x at 1), space separated.
void Apply(DrillDocument& doc, const std::string& ops)
{
    std::istringstream in(ops);
    for (std::string op; in >> op;) {
        // substr(1) drops the letter, and stoi stops at the first non-digit. For "I1:x" it reads
        // "1:x" and gives 1.
        const int p = std::stoi(op.substr(1));
        if (op[0] == 'D')
            doc.DeleteItem(p);
        else
            doc.InsertItem(p, NewItem(op.substr(op.find(':') + 1)));
    }
}

std::string DeletedSlots(const DrillDocument& doc)
{
    std::string out;
    // Joins the first m_nDelCount entries of m_pDelIndex with commas. When nothing is deleted the
    // result is an empty string.
    for (int d = 0; d < doc.m_nDelCount; ++d)
        out.append(d ? "," : "").append(std::to_string(doc.m_pDelIndex[d]));
    return out;
}

} // namespace

TEST(Journal, MapsWorkingPositionsOntoStoredSlotsAndEntries)
{
    struct Case {
        int stored;
        const char* ops;
        const char* list;
        const char* deleted;
        int inserted;
    };
    // Trace of the second case, with stored items a1..a10 in slots 0..9. D4 removes a4 (slot 3).
    // D3 then removes a3 (slot 2). The second D3 removes a5 (slot 4). The slots are listed
    // ascending, as "2,3,4". "I2:x D2" shows that deleting an inserted entry takes it out of the
    // insert count and records no slot.
    const Case cases[] = {
        {4, "", "a1|a2|a3|a4", "", 0},
        {10, "D4 D3 D3", "a1|a2|a6|a7|a8|a9|a10", "2,3,4", 0},
        {3, "I1:x I1:y I1:z", "z|y|x|a1|a2|a3", "", 3},
        {3, "I2:x D2", "a1|a2|a3", "", 0},
        {3, "I2:x I4:y D2", "a1|a2|y|a3", "", 1},
        {4, "D1 D1 D1 D1", "", "0,1,2,3", 0},
        {4, "D2 I2:x D3", "a1|x|a4", "1,2", 1},
        {3, "I4:x I5:y D1", "a2|a3|x|y", "0", 2},
        {0, "I1:x I2:y I1:z D3", "z|x", "", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ops);
        auto doc = DocumentWithItems(c.stored);
        Apply(*doc, c.ops);
        EXPECT_EQ(WorkingList(*doc), c.list);
        EXPECT_EQ(DeletedSlots(*doc), c.deleted);
        EXPECT_EQ(doc->m_nInsCount, c.inserted);
        // The edit count must always equal the stored items plus the inserted ones minus the
        // deleted ones.
        EXPECT_EQ(doc->m_nEditCount, c.stored + c.inserted - doc->m_nDelCount);
    }
}

TEST(Journal, InsertedItemsKeepAllTheirTextsAndFlag)
{
    auto doc = DocumentWithItems(2);
    doc->InsertItem(2, NewItem("x", 1));
    const ItemView v = doc->GetItem(2);
    EXPECT_EQ(v.mainA.View(), "x");
    EXPECT_EQ(v.mainB.View(), "Bx");
    EXPECT_EQ(v.supportA.View(), "sax");
    EXPECT_EQ(v.supportB.View(), "sbx");
    EXPECT_EQ(v.bookmark, 1);
    EXPECT_EQ(doc->GetItem(3).mainA.View(), "a2");
}

// Random edits against a plain vector; the fold must give what GetItem gave.
TEST(Journal, AgreesWithAPlainListAndFoldsToTheSame)
{
    std::mt19937 rng(12345);
    for (int round = 0; round < 200; ++round) {
        auto doc = DocumentWithItems(30);
        std::vector<std::string> model;
        for (int i = 1; i <= 30; ++i)
            model.push_back("a" + std::to_string(i));
        for (int op = 0; op < 60; ++op) {
            // An empty model forces an insert, since a delete needs an existing item.
            const bool insert = model.empty() || rng() % 2;
            // Deletes draw positions 1..size. Inserts draw 1..size+1, so an item can also be
            // appended after the last one.
            const int p = static_cast<int>(rng() % (model.size() + (insert ? 1 : 0))) + 1;
            if (insert) {
                const std::string text = "n" + std::to_string(op);
                doc->InsertItem(p, NewItem(text, op % 2));
                model.insert(model.begin() + (p - 1), text);
            } else {
                doc->DeleteItem(p);
                model.erase(model.begin() + (p - 1));
            }
        }
        std::string expect;
        for (std::size_t i = 0; i < model.size(); ++i)
            expect.append(i ? "|" : "").append(model[i]);
        ASSERT_EQ(WorkingList(*doc), expect);

        std::vector<int> flags;
        for (int p = 1; p <= doc->m_nEditCount; ++p)
            flags.push_back(doc->GetItem(p).bookmark);
        // The bookmarks are captured before FoldJournalTexts and ClearJournal run. The
        // per-position flags read through GetItem must match them index for index.
        ZeroArray<int> folded = doc->WorkingBookmarks();
        doc->FoldJournalTexts();
        doc->ClearJournal();
        for (int i = 0; i < doc->m_nEditCount; ++i) {
            EXPECT_EQ(doc->m_pSideA[2 * i].View(), model[i]);
            // Items from DocumentWithItems have no supports, so only inserted "n" items carry
            // "sb"+text in odd slot 2i+1 of side B.
            EXPECT_EQ(doc->m_pSideB[2 * i + 1].View(), model[i][0] == 'n' ? "sb" + model[i] : "");
            EXPECT_EQ(folded[i], flags[i]);
        }
        EXPECT_EQ(WorkingList(*doc), expect);
    }
}
