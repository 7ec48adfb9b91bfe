// The posix_spawn launcher: programs start without a shell, arguments arrive as given.
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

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

// Runs the scope in folder as the current folder, and returns to the previous one after.
class InFolder {
public:
    explicit InFolder(const fs::path& folder) : previous_(fs::current_path()) { fs::current_path(folder); }
    ~InFolder() { fs::current_path(previous_); }
    InFolder(const InFolder&) = delete;
    InFolder& operator=(const InFolder&) = delete;

private:
    fs::path previous_;
};

TEST(SpawnLauncherTest, ArgumentsReachTheProgramUntouchedByAnyShell) {
    const test::TempDir dir;
    const fs::path here = dir.path() / "current";
    fs::create_directory(here);
    // A shell would create x, y, w or z in its current folder, whether it got the name bare,
    // in double quotes or in single quotes; the name stays a valid command line for each.
    const fs::path odd = dir.path() / "a b;c $(touch x) `touch y` '$(touch w)' \"r\" *.txt | > z";
    SpawnLauncher launcher;
    {
        const InFolder in(here);
        ASSERT_TRUE(launcher.start("touch", {odd.string()}, WindowStyle::Normal));
    }
    EXPECT_TRUE(appears(odd));
    std::vector<std::string> written;
    for (const auto& entry : fs::directory_iterator(here)) written.push_back(entry.path().filename().string());
    EXPECT_EQ(written, std::vector<std::string>{}) << "a shell ran in the current folder";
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
