/*
 * Runs whole sessions through the main window and the editor, with hooks answering file dialogs,
 * menus and message boxes in the user's place. A TestMainDlg with m_bRunEditor set opens the
 * editor from ID_NEW_FILE; a job queued with RunLater(0, ...) finds the editor as the active modal
 * dialog and plays the user's part, so OnCommand returns only once the editor has closed.
 * Afterwards each test checks what the hooks recorded and the deck on disk. The end-of-session
 * tests point XDG_DATA_HOME at a temporary folder, so a new deck kept for the next start lands in
 * its recovered folder, and TakeRecoveryReport shows what was reported about it.
 */
#include "EditorFixture.h"
#include "MainWindowFixture.h"

#include "editor/SessionRecovery.h"
#include "platform/FileDialog.h"
#include "platform/Menu.h"
#include "platform/MessageBox.h"
#include "res/Resource.h"

#include <cstdio>
#include <cstdlib>

namespace {

using namespace PlatformTesting;

// The four texts typed for one item, in the order the editor takes them.
struct Typed {
    const char *mainA, *supportA, *mainB, *supportB;
};
const Typed kItems[] = {
    {"house", "a building", "Haus", "das Gebäude"},
    {"river", "flowing water", "Fluss", "der Strom"},
    {"mountain", "high land", "Berg", "das Gebirge"},
    {"to read", "books", "lesen", "ich lese"},
    {"to write", "letters", "schreiben", "ich schreibe"},
};

// The deck as `tq7deck export` prints it.
std::string Exported(const std::string& path)
{
    // The path is put in single quotes so a path with spaces stays one argument.
    const std::string command = std::string(TQ7DECK_PATH) + " export '" + path + "'";
    FILE* pPipe = ::popen(command.c_str(), "r");
    // An empty result makes the comparison with the expected export fail.
    if (!pPipe)
        return {};
    std::string out;
    char buffer[256];
    // fgets reads at most 255 characters at a time; a longer line arrives in pieces appended in
    // order.
    while (std::fgets(buffer, sizeof buffer, pPipe))
        out += buffer;
    ::pclose(pPipe);
    return out;
}

// Menus answered by what they offer: automatic support entry, bookmarks.
unsigned AnswerMenu(const CMenu& menu, int, int)
{
    // A menu is told apart by the id of its first item.
    const unsigned nFirst = menu.Items().front().nID;
    // Any other menu is answered with 0.
    return nFirst == ID_AUTO_SUPPORT_A || nFirst == ID_AUTO_SUPPORT_B || nFirst == ID_TOGGLE_BOOKMARK ? nFirst : 0;
}

// The user's part in the editor: five items with supports typed through
// automatic support entry, one bookmarked, an undo and a redo, SAVE under a
// new name and EXIT.
void TypeFiveItems(CEditDlg& editor)
{
    Key(editor, 'G', true);  // side A's menu: enter supports automatically
    Key(editor, 'H', true);
    for (const Typed& item : kItems) {
        // Each edit takes two texts in a row, main then support, each followed by Enter, side A
        // before side B.
        for (auto [pEdit, pText] : {std::pair{&editor.m_editEntryA, item.mainA}, {&editor.m_editEntryA, item.supportA},
                                    {&editor.m_editEntryB, item.mainB}, {&editor.m_editEntryB, item.supportB}}) {
            TypeText(*pEdit, pText);
            Key(editor, VK_RETURN);
        }
    }
    // The menu hook picks the bookmark command, which shows as the 1 on river in the export below.
    RightClick(editor, Row(1, 1));  // "Check a bookmark" on item 2
    Key(editor, VK_END);
    // The undo leaves four items in the working list, and the redo brings the fifth back.
    Key(editor, 'Z', true);
    EXPECT_EQ(editor.m_pDoc->m_nEditCount, 4);
    Key(editor, 'Y', true);
    EXPECT_EQ(editor.m_pDoc->m_nEditCount, 5);
    Click(editor, {525, 319});  // SAVE
    Click(editor, {675, 319});  // EXIT
}

TEST(EditorSession, ANewDeckTypedInTheEditorIsTheDeckTheMainWindowDrills)
{
    TempDir dir;
    const std::string path = dir.Path("words.tq7");
    // The file dialog is answered with the deck's path.
    ScopedFileDialogHook files(path);
    ScopedMenuHook menus(&AnswerMenu);
    // Any message box would be answered Cancel; the test checks afterwards that none appeared.
    ScopedMessageBoxHook boxes(IDCANCEL);
    TestMainDlg dlg;
    dlg.m_bRunEditor = true;
    RunMainWindow(dlg, [&] {
        // The job runs once the editor is up; if no editor is the active modal dialog, it does
        // nothing.
        RunLater(0, [] {
            if (auto* pEditor = dynamic_cast<CEditDlg*>(CDialog::ActiveModal()))
                TypeFiveItems(*pEditor);
        });
        // OnCommand returns after the editor has saved and exited.
        dlg.OnCommand(ID_NEW_FILE);
        EXPECT_EQ(dlg.m_doc.m_strPath, path);
        EXPECT_EQ(dlg.GetWindowText(), "words.tq7 - TQ7");
        EXPECT_EQ(dlg.m_doc.m_nCount, 5);
        EXPECT_EQ(dlg.EntryEdit(DrillEngine::kEditA1).GetWindowText(), "house");
    });
    EXPECT_TRUE(boxes.Requests().empty());
    ASSERT_EQ(files.Requests().size(), 1u);
    // The single dialog asked for is a save dialog, for the new deck's name.
    EXPECT_FALSE(files.Requests()[0].bOpen);
    // Each line holds main A, main B, support A, support B and a last field that is 1 only for the
    // bookmarked second item.
    EXPECT_EQ(Exported(path), "house\tHaus\ta building\tdas Gebäude\t0\n"
                              "river\tFluss\tflowing water\tder Strom\t1\n"
                              "mountain\tBerg\thigh land\tdas Gebirge\t0\n"
                              "to read\tlesen\tbooks\tich lese\t0\n"
                              "to write\tschreiben\tletters\tich schreibe\t0\n");
}

}  // namespace

namespace {

// The user's data folder of a test.
class ScopedDataHome {
public:
    // The member m_dir is built before this body runs and destroyed after the destructor's body,
    // so the variable names an existing folder for the helper's whole life.
    ScopedDataHome() { ::setenv("XDG_DATA_HOME", m_dir.Root().c_str(), 1); }
    ~ScopedDataHome() { ::unsetenv("XDG_DATA_HOME"); }
    // Where a new deck is kept at the end of a session, under the test's data folder.
    std::filesystem::path Recovered() const { return m_dir.Root() / "tq7" / "recovered"; }

private:
    TempDir m_dir;
};

// The number of items in a deck file as the deck reader loads it, or -1 when it cannot be read.
int ItemsOnDisk(const std::string& path)
{
    DeckStatus status;
    DrillDocument doc;
    // The arrays are allocated before InstallDeck fills them, as for the main window's document.
    doc.AllocateArrays();
    DeckImagePtr image = ReadDeck(path, status);
    if (!image)
        return -1;
    InstallDeck(doc, std::move(image));
    return doc.m_nCount;
}

void CommitOneItem(CEditDlg& editor)
{
    Type(editor.m_editEntryA, "typed before the end");
    Key(editor, 'I', true);
}

TEST(EditorSession, TheEndOfTheSessionSavesANamedDeckInPlaceWithoutAsking)
{
    ScopedDataHome data;
    EditorDeck deck(DeckBuilder().Items(2));
    EditorWindow dlg(deck);
    ScopedMessageBoxHook boxes(IDCANCEL);
    dlg.RunWith([&] {
        CommitOneItem(dlg);
        // The session may end: the named deck is saved without a question.
        EXPECT_TRUE(dlg.OnQueryEndSession());
    });
    EXPECT_TRUE(boxes.Requests().empty());
    EXPECT_EQ(ItemsOnDisk(deck.Path()), 3);
    // A named deck saved in place leaves nothing to report.
    EXPECT_EQ(TakeRecoveryReport(), "");
}

TEST(EditorSession, TheEndOfTheSessionKeepsANewDeckForTheNextStart)
{
    ScopedDataHome data;
    ScopedMessageBoxHook boxes(IDCANCEL);
    TestMainDlg dlg;
    dlg.m_bRunEditor = true;
    RunMainWindow(dlg, [&] {
        RunLater(0, [&dlg] {
            if (auto* pEditor = dynamic_cast<CEditDlg*>(CDialog::ActiveModal())) {
                CommitOneItem(*pEditor);
                // The main window is asked while the editor is still open on an unsaved new deck.
                EXPECT_TRUE(dlg.OnQueryEndSession());  // as the session manager asks
                // Closing every modal dialog lets OnCommand return so the test can go on.
                CDialog::EndAllModal();
            }
        });
        dlg.OnCommand(ID_NEW_FILE);
    });
    EXPECT_TRUE(boxes.Requests().empty());
    const std::string report = TakeRecoveryReport();
    // The report names the deck by its untitled name and marks it as new.
    EXPECT_NE(report.find("no title "), std::string::npos) << report;
    EXPECT_NE(report.find("(a new deck)"), std::string::npos) << report;
    EXPECT_EQ(TakeRecoveryReport(), "");  // told once
    std::vector<std::string> decks;
    // Only the .tq7 files of the recovered folder are counted.
    for (const auto& entry : std::filesystem::directory_iterator(data.Recovered()))
        if (entry.path().extension() == ".tq7")
            decks.push_back(entry.path().string());
    ASSERT_EQ(decks.size(), 1u);
    // The deck kept holds the single committed item.
    EXPECT_EQ(ItemsOnDisk(decks[0]), 1);
}

}  // namespace
