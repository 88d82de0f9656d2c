// Makes the Debian package from the build, as the README says, and reads
// what it would install and what it depends on.
#include "Command.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(DebianPackage, InstallsEverythingUnderUsrWithItsDependencies)
{
    // The temporary directory receives the package; cpack is pointed at it with -B, so only the
    // files this run makes are looked at.
    TempDir out;
    const CommandResult cpack = RunCommand("cd " + ShellQuote(TQ7_BUILD_DIR) + " && " + CPACK_COMMAND + " -G DEB -B " +
                                           ShellQuote(out.Root().string()));
    ASSERT_EQ(cpack.status, 0) << cpack.output;
    // The last .deb found wins; if there is none, deb stays empty, find returns npos and the next
    // assertion stops the test.
    std::string deb;
    for (const auto& entry : std::filesystem::directory_iterator(out.Root()))
        if (entry.path().extension() == ".deb")
            deb = entry.path().string();
    // The file name must hold "/tq7_" followed by the build's version and an underscore.
    ASSERT_NE(deb.find(std::string("/tq7_") + TQ7_VERSION + "_"), std::string::npos) << "made: " << deb;
    const CommandResult contents = RunCommand("dpkg-deb --contents " + ShellQuote(deb));
    ASSERT_EQ(contents.status, 0) << contents.output;
    // Each path must end a line of the listing: without the "\n", "./usr/bin/tq7" would also match
    // inside "./usr/bin/tq7deck".
    for (const char* file : {"./usr/bin/tq7", "./usr/bin/tq7deck", "./usr/share/applications/tq7.desktop",
                             "./usr/share/applications/tq7-import.desktop",
                             "./usr/share/mime/packages/tq7.xml", "./usr/share/icons/hicolor/16x16/apps/tq7.png",
                             "./usr/share/icons/hicolor/256x256/mimetypes/application-x-tq7-deck.png",
                             "./usr/share/man/man1/tq7.1", "./usr/share/man/man1/tq7deck.1",
                             "./usr/share/doc/tq7/README.md", "./usr/share/tq7/samples/poem.tq7"})
        EXPECT_NE(contents.output.find(std::string(file) + "\n"), std::string::npos) << file;
    // No installed path may lie under /usr/local.
    EXPECT_EQ(contents.output.find("/usr/local"), std::string::npos);

    // Asking for the three fields prints them as "Name: value" lines, so Package and Version are
    // expected on adjacent lines.
    const CommandResult fields = RunCommand("dpkg-deb --field " + ShellQuote(deb) + " Package Version Depends");
    EXPECT_NE(fields.output.find(std::string("Package: tq7\nVersion: ") + TQ7_VERSION + "\n"), std::string::npos)
        << fields.output;
    // Each dependency is only searched for as a substring of the output, so version constraints on
    // it are not checked.
    for (const char* dependency : {"libqt6widgets6", "libqt6gui6", "libqt6core6", "libc6", "fonts-ipafont-gothic",
                                   "libxml2", "libsqlite3-0", "libzip4", "libzstd1", "libuchardet0"})
        EXPECT_NE(fields.output.find(dependency), std::string::npos) << dependency << " in " << fields.output;
}

} // namespace
