// The main of every GUI test program: runs the tests headless unless a
// display platform is asked for, with a runtime directory of its own (so the
// single-instance lock never meets a running program), and owns the
// application object the windows need.

#include <gtest/gtest.h>

#include <QApplication>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string UsePrivateRuntimeDir()
{
    char pattern[] = "/tmp/tq7-gui-test-XXXXXX";
    const char* pDir = ::mkdtemp(pattern);
    if (!pDir)
        return {};
    ::chmod(pDir, 0700);
    ::setenv("XDG_RUNTIME_DIR", pDir, 1);
    return pDir;
}

}  // namespace

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::setenv("QTEST_QPA_MOUSE_HANDLING", "1", 0);
    const std::string runtimeDir = UsePrivateRuntimeDir();
    testing::InitGoogleTest(&argc, argv);
    int nResult = 0;
    {
        QApplication app(argc, argv);
        nResult = RUN_ALL_TESTS();
    }
    std::error_code ec;
    if (!runtimeDir.empty())
        std::filesystem::remove_all(runtimeDir, ec);
    return nResult;
}
