/*
 * Tests DrillDocument's own state. Reset gives a new file's defaults but keeps editor-owned state.
 * CopyToEdit and CopyFromEdit move only the fields that have an editor copy, in either direction.
 * ResetEditCopy starts an untitled deck in the editor without touching the main window's deck.
 */
#include "TestDocument.h"

TEST(Document, ResetGivesANewFilesDefaultsAndKeepsTheEditorsState)
{
    auto doc = DocumentWithItems(4);
    doc->m_strPath = "/decks/words.tq7";
    doc->m_strHeadingA = "English";
    doc->m_set.m_nDrillMode = 2;
    doc->m_set.m_nPageSize = 1;
    doc->m_set.m_bSolid = 1;
    doc->m_set.m_bAutoSupportA = 1;
    doc->m_editSet.m_nDrillMode = 3;
    doc->m_bBookmarkDirty = 1;
    doc->m_main.nPos = 3;
    // This insert leaves a journal entry, which Reset must clear (m_nInsCount 0).
    doc->InsertItem(1, Item{ByteString("x"), {}, {}, {}, 1});

    doc->Reset();

    EXPECT_EQ(doc->m_strPath, "");
    EXPECT_EQ(doc->m_strHeadingA, "");
    EXPECT_EQ(doc->m_nCount, 0);
    EXPECT_EQ(doc->m_nInsCount, 0);
    for (const ListCursor* l : {&doc->m_main, &doc->m_bm}) {
        EXPECT_EQ(l->nSel, 1);
        EXPECT_EQ(l->nPos, 1);
        EXPECT_EQ(l->nStart, 1);
        EXPECT_EQ(l->nEnd, 0);
        EXPECT_EQ(l->nOrderPos, 0);
    }
    const DrillSettings& s = doc->m_set;
    EXPECT_EQ(s.m_nPageSize, 3);
    EXPECT_EQ(s.m_nDrillMode, 1);
    EXPECT_EQ(s.m_nQuestionSide, 1);
    EXPECT_EQ(s.m_bNumbering, 1);
    EXPECT_EQ(s.m_bAlignLeftA, 1);
    EXPECT_EQ(s.m_bAlignLeftB, 1);
    EXPECT_EQ(s.m_bSolid, 0);
    EXPECT_EQ(s.m_bAutoSupportA, 1) << "the editor's own setting survives";
    EXPECT_EQ(doc->m_editSet.m_nDrillMode, 3);
    // The bookmark dirty flag and m_editSet survive Reset.
    EXPECT_EQ(doc->m_bBookmarkDirty, 1);
    // The count drops to 0, but the text storage keeps its contents.
    EXPECT_EQ(doc->m_pSideA[0].View(), "a1") << "texts stay";
}

TEST(Document, EditorCopiesTravelBothWaysAndOnlyThePairedFields)
{
    auto doc = DocumentWithItems(4);
    doc->m_strTitle = "words.tq7";
    doc->m_strHeadingB = "Japanese";
    doc->m_set.m_bReverse = 1;
    doc->m_set.m_nPageSize = 2;
    doc->m_set.m_bSupportListA = 1;
    doc->m_set.m_bSolid = 1;
    doc->CopyToEdit();
    EXPECT_EQ(doc->m_strEditTitle, "words.tq7");
    EXPECT_EQ(doc->m_strEditHeadingB, "Japanese");
    EXPECT_EQ(doc->m_nEditCount, 4);
    EXPECT_EQ(doc->m_editSet.m_bReverse, 1);
    EXPECT_EQ(doc->m_editSet.m_nPageSize, 2);
    // Fields without an editor copy stay at 0 in m_editSet.
    EXPECT_EQ(doc->m_editSet.m_bSupportListA, 0) << "no editor copy";
    EXPECT_EQ(doc->m_editSet.m_bSolid, 0) << "no editor copy";

    doc->m_editSet.m_nPageSize = 1;
    doc->m_editSet.m_bSolid = 0;
    doc->m_strEditTitle = "new.tq7";
    doc->m_nEditCount = 6;
    doc->CopyFromEdit();
    EXPECT_EQ(doc->m_set.m_nPageSize, 1);
    // CopyFromEdit leaves m_bSolid in m_set as it was, even though m_editSet holds 0 for it.
    EXPECT_EQ(doc->m_set.m_bSolid, 1);
    EXPECT_EQ(doc->m_set.m_bSupportListA, 1);
    EXPECT_EQ(doc->m_strTitle, "new.tq7");
    EXPECT_EQ(doc->m_nCount, 6);
}

TEST(Document, ResetEditCopyStartsAnUntitledDeck)
{
    auto doc = DocumentWithItems(2);
    doc->CopyToEdit();
    doc->m_editSet.m_nDrillMode = 2;
    doc->m_set.m_bAutoSupportB = 1;
    doc->ResetEditCopy();
    EXPECT_EQ(doc->m_strEditTitle, "no title");
    EXPECT_EQ(doc->m_nEditCount, 0);
    EXPECT_EQ(doc->m_editSet.m_nDrillMode, 1);
    EXPECT_EQ(doc->m_editSet.m_nPageSize, 3);
    // ResetEditCopy does clear this m_set field, along with the edit copies, while m_nCount stays.
    EXPECT_EQ(doc->m_set.m_bAutoSupportB, 0);
    EXPECT_EQ(doc->m_nCount, 2) << "the main window's deck is untouched";
}
