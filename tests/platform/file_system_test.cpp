// The file system service: the real one on a temporary folder, and the fake, held to the
// same table so model tests can trust the fake.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/std_file_system.h"
#include "tests/support/fake_services.h"
#include "tests/support/temp_dir.h"

namespace velmora::platform {
namespace {

namespace fs = std::filesystem;
using Clock = FileSystem::Clock;
using namespace std::chrono_literals;

// A folder with files, and a file system that sees it.
class World {
public:
    // Tests hold worlds as unique_ptr<World> from worlds(), so deleting through the base needs
    // this virtual destructor.
    virtual ~World() = default;
    // The label goes into SCOPED_TRACE, so a failing row shows which file system it ran against.
    virtual const char* what() const = 0;
    virtual fs::path folder() const = 0;
    // Puts a file named name under folder() with the given bytes and modification time; tests
    // build their files only through this, so both worlds start from the same contents.
    virtual void add(const std::string& name, const std::string& bytes, Clock::time_point modified) = 0;
    virtual FileSystem& files() = 0;
};

// Each instance owns a fresh temporary folder, so files from one test never reach another.
class RealWorld : public World {
public:
    const char* what() const override { return "real"; }
    fs::path folder() const override { return dir_.path(); }
    void add(const std::string& name, const std::string& bytes, Clock::time_point modified) override {
        const fs::path file = dir_.write(name, bytes);
        // The time is set after writing, because writing stamps the current time;
        // file_clock::from_sys converts the system-clock time that the tests compare against.
        fs::last_write_time(file, std::chrono::file_clock::from_sys(modified));
    }
    FileSystem& files() override { return files_; }

private:
    test::TempDir dir_;
    StdFileSystem files_;
};

class FakeWorld : public World {
public:
    const char* what() const override { return "fake"; }
    // The fake needs no folder on disk; the only rule is that add() and the tests join names onto
    // this same path.
    fs::path folder() const override { return "/program"; }
    void add(const std::string& name, const std::string& bytes, Clock::time_point modified) override {
        files_.add_file(folder() / name, bytes, modified);
    }
    FileSystem& files() override { return files_; }

private:
    test::FakeFileSystem files_;
};

// Builds a new pair on each call, so every test that loops over worlds() starts with empty
// folders.
std::vector<std::unique_ptr<World>> worlds() {
    std::vector<std::unique_ptr<World>> all;
    all.push_back(std::make_unique<RealWorld>());
    all.push_back(std::make_unique<FakeWorld>());
    return all;
}

// It is a whole number of seconds, so a modification time floored to seconds can equal it exactly.
const Clock::time_point kMarch2004 = std::chrono::sys_days{std::chrono::year{2004} / 3 / 15} + 12h;

TEST(FileSystemTest, FindsAFileWithoutRegardToLetterCase) {
    struct Case {
        const char* name;
        // nullopt means the lookup must find nothing.
        std::optional<const char*> want;
    };
    // The rows cover another letter case of a stored name, an exact match, a name not stored, a
    // name without its extension, the empty name, and a trailing space that must not be trimmed.
    const Case cases[] = {
        {"Currency.txt", "currency.txt"},
        {"units.txt", "Units.TXT"},
        {"HELP.TXT", "help.txt"},
        {"help.txt", "help.txt"},
        {"vmbg.jpg", std::nullopt},
        {"currency", std::nullopt},
        {"", std::nullopt},
        {"currency.txt ", std::nullopt},
    };
    for (const auto& world : worlds()) {
        world->add("currency.txt", "x", kMarch2004);
        world->add("Units.TXT", "x", kMarch2004);
        world->add("help.txt", "x", kMarch2004);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << world->what() << " '" << c.name << "'");
            const auto found = world->files().find_ignoring_case(world->folder(), c.name);
            // ASSERT, so *c.want is read only when a result is expected.
            ASSERT_EQ(found.has_value(), c.want.has_value());
            if (found) {
                // The result keeps the spelling on disk, not the one asked for: asking for
                // "units.txt" yields folder/Units.TXT.
                EXPECT_EQ(*found, world->folder() / *c.want);
            }
        }
    }
}

TEST(FileSystemTest, ExactSpellingWinsOverOtherCaseVariants) {
    for (const auto& world : worlds()) {
        SCOPED_TRACE(world->what());
        for (const char* name : {"currency.txt", "Currency.txt", "CURRENCY.TXT"}) {
            // Each file holds its own name as content, so the three files differ.
            world->add(name, name, kMarch2004);
        }
        // The exact spelling is returned even though two other spellings also match when case is
        // ignored.
        EXPECT_EQ(world->files().find_ignoring_case(world->folder(), "Currency.txt"), world->folder() / "Currency.txt");
        // No exact spelling: the first in name order, so the answer does not depend on the
        // order of the directory listing.
        EXPECT_EQ(world->files().find_ignoring_case(world->folder(), "currency.TXT"), world->folder() / "CURRENCY.TXT");
    }
}

TEST(FileSystemTest, ExistsTimeAndContent) {
    for (const auto& world : worlds()) {
        SCOPED_TRACE(world->what());
        // Built with an explicit length so the embedded NUL and the CR LF are kept; read_file must
        // return the raw bytes without stopping at the NUL or changing line ends.
        const std::string bytes("rates\0\r\n", 8);
        world->add("Currency.txt", bytes, kMarch2004);
        const fs::path file = world->folder() / "Currency.txt";
        const fs::path missing = world->folder() / "pelliton.exe";
        FileSystem& files = world->files();

        EXPECT_TRUE(files.exists(file));
        EXPECT_FALSE(files.exists(missing));
        EXPECT_FALSE(files.exists(world->folder() / "currency.txt"));  // exists() is exact
        ASSERT_TRUE(files.modification_time(file).has_value());
        // Floored to whole seconds, so the comparison does not depend on how finely the stored
        // time is kept.
        EXPECT_EQ(std::chrono::floor<std::chrono::seconds>(*files.modification_time(file)), kMarch2004);
        EXPECT_FALSE(files.modification_time(missing).has_value());
        EXPECT_EQ(files.read_file(file), bytes);
        EXPECT_FALSE(files.read_file(missing).has_value());
    }
}

TEST(FileSystemTest, MakesFoldersAndReplacesFiles) {
    for (const auto& world : worlds()) {
        SCOPED_TRACE(world->what());
        FileSystem& files = world->files();
        world->add("Currency.txt", "old", kMarch2004);
        const fs::path user = world->folder() / "user" / "velmora";
        std::string error;
        // Both user and user/velmora are new here, so the call must create the intermediate folder
        // as well.
        ASSERT_TRUE(files.create_folders(user, error)) << error;
        // A second call on a folder that already exists must succeed, not report that it exists.
        EXPECT_TRUE(files.create_folders(user, error)) << "a folder that stands already";
        // Three replacements in one call: a new backup file, an overwrite of an existing file, and
        // a new file in the folder just made.
        const FileSystem::Replacement replacements[] = {{world->folder() / "Currency.txt.bak", "old"},
                                                        {world->folder() / "Currency.txt", "new"},
                                                        {user / "Currency.txt", "mine"}};
        ASSERT_TRUE(files.replace_files(replacements, error)) << error;
        EXPECT_EQ(files.read_file(world->folder() / "Currency.txt"), "new");
        EXPECT_EQ(files.read_file(world->folder() / "Currency.txt.bak"), "old");
        // The case-insensitive lookup finds the new file inside the new folder.
        EXPECT_EQ(files.find_ignoring_case(user, "currency.txt"), user / "Currency.txt");

        // Cleared so the prefix check below sees only the message from this failure.
        error.clear();
        // Currency.txt is a regular file, so no folder can be made beneath it.
        EXPECT_FALSE(files.create_folders(world->folder() / "Currency.txt" / "sub", error)) << "a file in the way";
        // rfind(prefix, 0) == 0 checks that error starts with "cannot create " followed by the
        // full path asked for.
        EXPECT_EQ(error.rfind("cannot create " + (world->folder() / "Currency.txt" / "sub").string(), 0), 0u) << error;
    }
}

// Returns the sorted names of the entries directly in folder, so a leftover temporary file shows
// up as an extra name.
std::vector<std::string> names_in(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Runs on the real file system only, where temporary files and permissions exist to be checked.
TEST(StdFileSystemTest, ReplacementIsWholeAndLeavesNoTemporaryFile) {
    const test::TempDir dir;
    dir.write("Currency.txt", "old");
    StdFileSystem files;
    std::string error;
    const FileSystem::Replacement one[] = {{dir.path() / "Currency.txt", "new"}};
    ASSERT_TRUE(files.replace_files(one, error)) << error;
    EXPECT_EQ(read_whole_file(dir.path() / "Currency.txt"), "new");
    // Masked with perms::all so set-id and sticky bits are ignored; a replaced file is read-write
    // for its owner and read-only for group and others.
    EXPECT_EQ(fs::status(dir.path() / "Currency.txt").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    // Only the one file remains, so whatever temporary file the write used is gone.
    EXPECT_EQ(names_in(dir.path()), std::vector<std::string>{"Currency.txt"});

    // The second file cannot be written (its folder is missing): the first is not replaced.
    const FileSystem::Replacement two[] = {{dir.path() / "Currency.txt", "newer"},
                                           {dir.path() / "missing" / "Currency.txt.bak", "new"}};
    // Fails because the second target's folder does not exist.
    EXPECT_FALSE(files.replace_files(two, error));
    // The message names the missing folder, not the file.
    EXPECT_EQ(error.rfind("cannot create a file in " + (dir.path() / "missing").string(), 0), 0u) << error;
    // The file still holds "new" from the first call: the failed second target kept the first from
    // being replaced.
    EXPECT_EQ(read_whole_file(dir.path() / "Currency.txt"), "new");
    EXPECT_EQ(names_in(dir.path()), std::vector<std::string>{"Currency.txt"}) << "no temporary file is left";
}

// A folder with a file-like name must count as absent for each query.
TEST(StdFileSystemTest, FoldersAreNotFiles) {
    const test::TempDir dir;
    fs::create_directory(dir.path() / "Help.txt");
    StdFileSystem files;
    EXPECT_FALSE(files.exists(dir.path() / "Help.txt"));
    EXPECT_FALSE(files.find_ignoring_case(dir.path(), "help.txt").has_value());
    EXPECT_FALSE(files.read_file(dir.path() / "Help.txt").has_value());
    EXPECT_FALSE(files.modification_time(dir.path() / "Help.txt").has_value());
}

// No lookup may leave the folder searched: a missing folder, a name reaching up with "..", and a
// name starting with "./" all find nothing.
TEST(StdFileSystemTest, MissingFolderAndPathLikeNamesFindNothing) {
    const test::TempDir dir;
    dir.write("units.txt", "x");
    fs::create_directory(dir.path() / "sub");
    StdFileSystem files;
    EXPECT_FALSE(files.find_ignoring_case(dir.path() / "nowhere", "units.txt").has_value());
    // Joined as a path, "../units.txt" would reach the file in dir.path(); the lookup must treat
    // it as a plain name.
    EXPECT_FALSE(files.find_ignoring_case(dir.path() / "sub", "../units.txt").has_value());
    EXPECT_FALSE(files.find_ignoring_case(dir.path(), "./UNITS.TXT").has_value());
}

// now() must fall between two readings of Clock::now() taken around the call.
TEST(StdFileSystemTest, NowIsTheClockNow) {
    StdFileSystem files;
    const auto before = Clock::now();
    const auto now = files.now();
    EXPECT_LE(before, now);
    EXPECT_LE(now, Clock::now());
}

}  // namespace
}  // namespace velmora::platform
