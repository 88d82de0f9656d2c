// Installs the build into a temporary prefix, as `cmake --install` does for
// a user, and checks what the desktop and the shell find there.
#include "Command.h"
#include "TempDir.h"

#include <QImageReader>
#include <QMimeDatabase>
#include <QString>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

// Installs the build once for the whole suite, and every test reads that same installed tree.
class Installed : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The prefix is created here and deleted in TearDownTestSuite, so it lives across all
        // tests of the suite.
        s_pPrefix = new TempDir;
        const CommandResult install = RunCommand(std::string(CMAKE_COMMAND) + " --install " + ShellQuote(TQ7_BUILD_DIR) +
                                                 " --prefix " + ShellQuote(s_pPrefix->Root().string()));
        ASSERT_EQ(install.status, 0) << install.output;
    }

    static void TearDownTestSuite()
    {
        delete s_pPrefix;
        s_pPrefix = nullptr;
    }

    // A path inside the installed prefix, such as bin/tq7.
    static std::string Path(const std::string& name) { return s_pPrefix->Path(name); }

    static TempDir* s_pPrefix;
};

TempDir* Installed::s_pPrefix = nullptr;

TEST_F(Installed, ProgramsRunAndReportOneVersion)
{
    const CommandResult program = RunCommand(ShellQuote(Path("bin/tq7")) + " --version");
    const CommandResult tool = RunCommand(ShellQuote(Path("bin/tq7deck")) + " --version");
    EXPECT_EQ(program.status, 0);
    EXPECT_EQ(tool.status, 0);
    // The output must be exactly the name, a space, the build's TQ7_VERSION and a newline;
    // RunCommand merges standard error into the output, so any extra message also fails this
    // check.
    EXPECT_EQ(program.output, std::string("tq7 ") + TQ7_VERSION + "\n");
    EXPECT_EQ(tool.output, std::string("tq7deck ") + TQ7_VERSION + "\n");
    EXPECT_TRUE(fs::exists(Path("share/doc/tq7/README.md")));
    EXPECT_TRUE(fs::exists(Path("share/tq7/samples/vocabulary.tq7")));
}

// The lines of a desktop entry with these keys, once it validates cleanly.
std::string ValidEntryLines(const std::string& entry, const std::string& keys)
{
    // The entry must validate with status 0 and print nothing, since printed hints count as a
    // failure too.
    const CommandResult validate = RunCommand("desktop-file-validate " + ShellQuote(entry));
    EXPECT_EQ(validate.status, 0) << validate.output;
    EXPECT_EQ(validate.output, "") << "hints or warnings";
    // grep -E with the keys joined by | prints the matching lines in the order they appear in the
    // file.
    return RunCommand("grep -E '^(" + keys + ")=' " + ShellQuote(entry)).output;
}

TEST_F(Installed, DesktopEntryIsValidAndOpensDecks)
{
    // Two Exec lines are expected: the one that opens a file and, after MimeType, a second one
    // that runs the import.
    EXPECT_EQ(ValidEntryLines(Path("share/applications/tq7.desktop"), "Exec|MimeType|Categories|Icon"),
              "Exec=tq7 %f\nIcon=tq7\nCategories=Education;\nMimeType=application/x-tq7-deck;\nExec=tq7 --import\n");
}

// "Open with TQ7" on the decks of other programs imports them: a second
// entry, kept out of the menu, since the window itself opens only decks.
TEST_F(Installed, ImportEntryTakesTheOtherProgramsDecks)
{
    // NoDisplay=true keeps this entry out of the menus, while its MimeType list offers it for the
    // other programs' formats.
    EXPECT_EQ(ValidEntryLines(Path("share/applications/tq7-import.desktop"), "Exec|MimeType|NoDisplay"),
              "Exec=tq7 --import %f\nNoDisplay=true\nMimeType=application/x-apkg;application/x-colpkg;"
              "application/x-kvtml;text/tab-separated-values;text/csv;\n");
}

// The deck type goes by the name alone, in lower case, as the program's own test.
TEST_F(Installed, MimePackageGivesTheDeckTypeByTheLowerCaseEnding)
{
    // The MIME cache must be built first; the environment is then pointed at this prefix and at a
    // user folder that does not exist before QMimeDatabase is created. These variables stay set
    // for the rest of the process.
    const CommandResult update = RunCommand("update-mime-database " + ShellQuote(Path("share/mime")));
    ASSERT_EQ(update.status, 0) << update.output;
    ::setenv("XDG_DATA_DIRS", Path("share").c_str(), 1);
    ::setenv("XDG_DATA_HOME", Path("no-user-data").c_str(), 1);
    const QMimeDatabase db;
    // With MatchExtension only the name counts: mixed case, an added .bak and a bare tq7 with no
    // dot must not match.
    const struct { const char* name; bool deck; } cases[] = {
        {"words.tq7", true}, {"/home/a/Vocabulary 2.tq7", true}, {"words.TQ7", false},
        {"words.Tq7", false}, {"words.txt", false}, {"words.tq7.bak", false}, {"tq7", false},
    };
    for (const auto& c : cases) {
        const QMimeType type = db.mimeTypeForFile(QString::fromUtf8(c.name), QMimeDatabase::MatchExtension);
        EXPECT_EQ(type.name() == "application/x-tq7-deck", c.deck) << c.name << " is " << type.name().toStdString();
    }
    // The types of other programs' decks that the system has none of (TSV
    // and CSV are the system's own, outside this prefix).
    const struct { const char* name; const char* type; } others[] = {
        {"words.kvtml", "application/x-kvtml"}, {"Japanese.apkg", "application/x-apkg"},
        {"collection.colpkg", "application/x-colpkg"},
    };
    for (const auto& o : others)
        EXPECT_EQ(db.mimeTypeForFile(QString::fromUtf8(o.name), QMimeDatabase::MatchExtension).name().toStdString(),
                  o.type) << o.name;
    const QMimeType deck = db.mimeTypeForName("application/x-tq7-deck");
    EXPECT_EQ(deck.comment().toStdString(), "TQ7 deck");
    EXPECT_EQ(deck.iconName().toStdString(), "application-x-tq7-deck");
}

TEST_F(Installed, EveryIconSizeExistsAtItsSize)
{
    // All seven sizes of the program icon and of the deck icon must decode at exactly that size,
    // have an alpha channel and be opaque at the centre pixel.
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        const std::string folder = "share/icons/hicolor/" + std::to_string(size) + "x" + std::to_string(size);
        for (const char* file : {"/apps/tq7.png", "/mimetypes/application-x-tq7-deck.png"}) {
            SCOPED_TRACE(folder + file);
            QImageReader reader(QString::fromStdString(Path(folder + file)));
            const QImage image = reader.read();
            ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
            EXPECT_EQ(image.width(), size);
            EXPECT_EQ(image.height(), size);
            EXPECT_TRUE(image.hasAlphaChannel()) << "the corners show the desktop";
            EXPECT_EQ(qAlpha(image.pixel(size / 2, size / 2)), 255);
        }
    }
}

TEST_F(Installed, ManualPagesRenderWithoutWarnings)
{
    for (const char* page : {"tq7", "tq7deck"}) {
        SCOPED_TRACE(page);
        const std::string file = Path(std::string("share/man/man1/") + page + ".1");
        // Runs man with warnings turned on; the page must render with status 0 and no output.
        const CommandResult man = RunCommand("LC_ALL=C.UTF-8 MANWIDTH=80 MANPAGER=cat man --warnings -l " + ShellQuote(file) +
                                             " 2>&1 >/dev/null");
        EXPECT_EQ(man.status, 0);
        EXPECT_EQ(man.output, "") << "troff warnings";
        const CommandResult text = RunCommand("LC_ALL=C.UTF-8 MANWIDTH=80 MANPAGER=cat man -l " + ShellQuote(file));
        // Each heading must stand alone on its own line of the rendered page.
        for (const char* heading : {"NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS"})
            EXPECT_NE(text.output.find(std::string("\n") + heading + "\n"), std::string::npos) << heading;
        // The summary that whatis and apropos show.
        const CommandResult whatis = RunCommand("lexgrog " + ShellQuote(file));
        // lexgrog prints the summary line; it must begin with the page name followed by " - ".
        EXPECT_NE(whatis.output.find(std::string("\"") + page + " - "), std::string::npos) << whatis.output;
    }
}

} // namespace
