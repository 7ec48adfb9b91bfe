// The posix_spawn launcher: programs start without a shell, arguments arrive as given.
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "platform/spawn_launcher.h"
#include "platform/std_process_control.h"
#include "tests/support/temp_dir.h"

namespace velmora::platform {
namespace {

namespace fs = std::filesystem;

// The started program runs on its own; wait (bounded) for the file it makes.
bool appears(const fs::path& path) {
    for (int i = 0; i < 500; ++i) {
        if (fs::exists(path)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

TEST(SpawnLauncherTest, ReportsWhetherTheProgramStarted) {
    SpawnLauncher launcher;
    EXPECT_TRUE(launcher.start("true", {}, WindowStyle::Normal));
    EXPECT_TRUE(launcher.start("true", {"help.txt"}, WindowStyle::Maximized));
    EXPECT_FALSE(launcher.start("velmora-no-such-program", {}, WindowStyle::Normal));
    EXPECT_FALSE(launcher.start("/nonexistent/notepad", {"help.txt"}, WindowStyle::Normal));
    EXPECT_FALSE(launcher.start("", {}, WindowStyle::Normal));
    EXPECT_FALSE(launcher.start("true", {std::string("a\0b", 3)}, WindowStyle::Normal));
}

TEST(SpawnLauncherTest, ArgumentsReachTheProgramUntouchedByAnyShell) {
    const test::TempDir dir;
    // Every character here would mean something to a shell.
    const fs::path odd = dir.path() / "a b;c $(touch x) `y` 'q' \"r\" *.txt | & > z";
    SpawnLauncher launcher;
    ASSERT_TRUE(launcher.start("touch", {odd.string()}, WindowStyle::Normal));
    EXPECT_TRUE(appears(odd));
    EXPECT_FALSE(fs::exists(dir.path() / "x"));
    EXPECT_FALSE(fs::exists(dir.path() / "z"));
}

TEST(SpawnLauncherTest, OpenHandsThePathToTheOpenerAsOneArgument) {
    const test::TempDir dir;
    const fs::path target = dir.path() / "Currency rates; latest.txt";
    SpawnLauncher launcher("touch");  // stands in for the desktop's opener
    ASSERT_TRUE(launcher.open(target.string()));
    EXPECT_TRUE(appears(target));
    EXPECT_FALSE(launcher.open(""));
}

TEST(StdProcessControlTest, EndsTheProcessWithItsCode) {
    EXPECT_EXIT(StdProcessControl(3).end_process(), testing::ExitedWithCode(3), "");
}

}  // namespace
}  // namespace velmora::platform
