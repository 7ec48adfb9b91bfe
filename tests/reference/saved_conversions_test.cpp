// The history, recent and favourites files, and the CSV log.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/std_file_system.h"
#include "reference/saved_conversions.h"
#include "tests/support/fake_services.h"
#include "tests/support/temp_dir.h"

namespace velmora::reference {
namespace {

namespace fs = std::filesystem;

// Builds the one conversion most tests use: time, category and result are fixed, and only value,
// from and to vary. Two calls with the same arguments therefore compare equal, which lets a parsed
// item be checked against a freshly built one. The result keeps its leading space, as a formatted
// number would have.
SavedConversion conversion(std::string value, std::string from = "m", std::string to = "ft") {
    SavedConversion c;
    c.time = "2026-12-13 10:00:00";
    c.category = "Length";
    c.value = std::move(value);
    c.from = std::move(from);
    c.to = std::move(to);
    c.result = " 3.2808";
    return c;
}

std::vector<fs::path> folder_entries(const fs::path& folder) {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(folder)) out.push_back(e.path().filename());
    return out;
}

TEST(SavedConversions, FieldsSurviveTheFileWhateverTheyHold) {
    // Each value must come back byte for byte. The list covers a leading space, a real tab, a
    // newline, a backslash, the literal text backslash-t, a carriage return and the empty string.
    // That means the file's field separator, line separator and backslash escape all have to be
    // escaped and then undone.
    const char* const values[] = {"1", " 1", "a\tb", "two\nlines", "back\\slash", "\\t is not a tab", "cr\r", ""};
    for (const char* v : values) {
        SCOPED_TRACE(v);
        SavedConversion c = conversion(v);
        c.parameter_kind = "Density";
        c.parameter_amount = " 1000";
        c.parameter_unit = "kg/m^3";
        // A second item follows c, so a newline or carriage return inside c that leaked through
        // unescaped would split or shift the next record and fail the second check.
        const std::string bytes = FormatSavedList(SavedList::History, {c, conversion("2")});
        const SavedListReading r = ParseSavedList(SavedList::History, bytes);
        EXPECT_FALSE(r.damaged());
        ASSERT_EQ(r.items.size(), 2u);
        EXPECT_EQ(r.items[0], c);
        EXPECT_EQ(r.items[1], conversion("2"));
    }
}

// 10005 items go in, oldest first, and history keeps the last kHistoryCap of them. With a cap of
// ten thousand, 10005 − 10000 = 5 entries are dropped from the front, so the survivors run from
// "5" to "10004".
TEST(SavedConversions, HistoryKeepsItsNewestTenThousand) {
    std::vector<SavedConversion> items;
    for (int i = 0; i < 10005; ++i) items.push_back(conversion(std::to_string(i)));
    const SavedListReading r = ParseSavedList(SavedList::History, FormatSavedList(SavedList::History, items));
    ASSERT_EQ(r.items.size(), kHistoryCap);
    EXPECT_EQ(r.items.front().value, "5");
    EXPECT_EQ(r.items.back().value, "10004");
    // The recent list keeps its first (newest) twenty.
    const SavedListReading recent = ParseSavedList(SavedList::Recent, FormatSavedList(SavedList::Recent, items));
    // Recent keeps the head of the list instead, so the same input yields "0" first.
    ASSERT_EQ(recent.items.size(), kRecentCap);
    EXPECT_EQ(recent.items.front().value, "0");
}

TEST(SavedConversions, SavedThroughATemporaryFileLeavingNothingElse) {
    test::TempDir dir;
    platform::StdFileSystem files;
    const fs::path folder = dir.path() / "velmora";  // made by the save
    std::string error;
    ASSERT_TRUE(SaveSavedList(files, folder, SavedList::History, {conversion("1")}, error)) << error;
    ASSERT_TRUE(SaveSavedList(files, folder, SavedList::History, {conversion("1"), conversion("2")}, error));
    EXPECT_EQ(folder_entries(folder), std::vector<fs::path>{"history.tsv"});
    // The last argument is the stamp a damaged file would be renamed with; an empty report means
    // the file read back with no damage.
    const SavedListLoad load = LoadSavedList(files, folder, SavedList::History, "x");
    EXPECT_TRUE(load.report.empty());
    ASSERT_EQ(load.items.size(), 2u);
    EXPECT_EQ(load.items[1].value, "2");
}

// refuse_writes makes every write on the fake file system fail with that message. The save of an
// empty list must fail, pass the message into error, and leave the old favourites bytes exactly as
// they were.
TEST(SavedConversions, AFailedSaveKeepsTheOldFileWhole) {
    test::FakeFileSystem files;
    const fs::path folder = "/home/u/.local/share/velmora";
    const std::string old = FormatSavedList(SavedList::Favourites, {conversion("")});
    files.add_file(folder / "favourites.tsv", old);
    files.refuse_writes = "No space left on device";
    std::string error;
    EXPECT_FALSE(SaveSavedList(files, folder, SavedList::Favourites, {}, error));
    EXPECT_NE(error.find("No space"), std::string::npos);
    EXPECT_EQ(files.read_file(folder / "favourites.tsv"), old);
}

// For each damaged file the good records still load. may_write stays true because the copy
// succeeded. The copy is named file + ".damaged-" + stamp and holds the original bytes, and the
// report names both the damage and the copy's path.
TEST(SavedConversions, ADamagedFileIsSetAsideAndItsGoodLinesLoad) {
    struct Case {
        const char* name;
        std::string bytes;
        std::size_t good;
    };
    const std::string header = "velmora history 2\n";
    // One version-2 record with its header line cut off, so each case can splice whole good
    // records around a bad one.
    const std::string good = FormatSavedList(SavedList::History, {conversion("7")}).substr(header.size());
    const Case cases[] = {
        {"a line with too few fields", header + good + "2026\tLength\t1\n" + good, 2},
        {"a line of the first version's fields", header + "a\tb\tc\td\te\tf\tg\th\ti\tj\n" + good, 1},
        {"a broken escape", header + "a\\q\tb\tc\td\te\tf\tg\th\ti\tj\tk\n" + good, 1},
        {"a line cut short at the end", header + good + good.substr(0, 20), 1},
        {"another first line", "something else\n" + good, 0},
    };
    // Expected counts: two for a short line between two good ones; one for a ten-field
    // first-version line under a version-2 header; one for an unknown escape such as backslash-q;
    // one for a trailing partial record with no newline; and none when the first line is not a
    // known header at all.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        platform::StdFileSystem files;
        dir.write("history.tsv", c.bytes);
        const SavedListLoad load = LoadSavedList(files, dir.path(), SavedList::History, "20261213-100000");
        EXPECT_EQ(load.items.size(), c.good);
        EXPECT_TRUE(load.may_write);
        EXPECT_EQ(load.set_aside, dir.path() / "history.tsv.damaged-20261213-100000");
        EXPECT_EQ(platform::read_whole_file(load.set_aside), c.bytes);
        EXPECT_NE(load.report.find("damaged"), std::string::npos);
        EXPECT_NE(load.report.find(load.set_aside.string()), std::string::npos);
    }
}

// A version-1 record has ten fields and no format field. It still parses undamaged, with format
// left at its default, so it equals conversion("1").
TEST(SavedConversions, AFileOfTheFirstVersionReadsWithoutAFormat) {
    const SavedListReading r = ParseSavedList(
        SavedList::History, "velmora history 1\n2026-12-13 10:00:00\tLength\t1\tm\tft\t\t\t\t 3.2808\t\n");
    EXPECT_FALSE(r.damaged());
    ASSERT_EQ(r.items.size(), 1u);
    EXPECT_EQ(r.items[0], conversion("1"));
}

TEST(SavedConversions, TheFormatSurvivesTheFile) {
    // A comma in the value, a named format and a result made of several words must all survive a
    // format-and-parse round trip.
    SavedConversion c = conversion("1,5", "psi", "kPa");
    c.format = "decimal comma, 6 digits";
    c.result = "5 ft 8.8976 in";
    const SavedListReading r = ParseSavedList(SavedList::History, FormatSavedList(SavedList::History, {c}));
    ASSERT_EQ(r.items.size(), 1u);
    EXPECT_EQ(r.items[0], c);
}

// Both histories hold the same 10:00:00 entry. The merge keeps it once and interleaves the rest by
// time, 00, 02, 05, 09, which makes the values read 1, 2, 3, 4.
TEST(SavedConversions, MergedHistoriesKeepEveryEntryOnceInTimeOrder) {
    const auto at = [](std::string time, std::string value) {
        SavedConversion c = conversion(std::move(value));
        c.time = std::move(time);
        return c;
    };
    const std::vector<SavedConversion> a = {at("2026-12-13 10:00:00", "1"), at("2026-12-13 10:00:05", "3")};
    const std::vector<SavedConversion> b = {at("2026-12-13 10:00:00", "1"), at("2026-12-13 10:00:02", "2"),
                                            at("2026-12-13 10:00:09", "4")};
    const std::vector<SavedConversion> m = MergeHistory(a, b);
    ASSERT_EQ(m.size(), 4u);
    for (std::size_t i = 0; i < m.size(); ++i) EXPECT_EQ(m[i].value, std::to_string(i + 1));
}

// SaveHistory takes this writer's current list, the list it last wrote, a flag, and an output for
// the merged result. An entry that was in the last written list but is missing from the current
// one is dropped from the file rather than merged back in.
TEST(SavedConversions, AReplacedEntryOfThisWriterStaysGoneAfterTheMerge) {
    test::TempDir dir;
    platform::StdFileSystem files;
    std::string error;
    std::vector<SavedConversion> merged;
    // Typing "1", then "12": the second replaces the first in this writer's list.
    ASSERT_TRUE(SaveHistory(files, dir.path(), {conversion("1")}, {}, true, merged, error)) << error;
    // Kept as a separate copy so the list passed as last written is not the same vector the call
    // fills as its output.
    const std::vector<SavedConversion> before = merged;
    ASSERT_TRUE(SaveHistory(files, dir.path(), {conversion("12")}, before, true, merged, error)) << error;
    ASSERT_EQ(merged.size(), 1u);
    EXPECT_EQ(merged[0].value, "12");
    // Cleared: nothing of the file comes back.
    ASSERT_TRUE(SaveHistory(files, dir.path(), {}, merged, false, merged, error)) << error;
    EXPECT_TRUE(LoadSavedList(files, dir.path(), SavedList::History, "x").items.empty());
}

// Two processes that save their own growing histories into one file at the same time: under
// the lock each save reads the other's entries back in, so the file ends with all of them.
TEST(SavedConversions, TwoProcessesSavingAtOnceLoseNothing) {
    test::TempDir dir;
    constexpr int kEach = 40;
    // Each writer feeds the merged result back in as both its own list and its last written list.
    // Every save therefore carries the other process's entries forward instead of treating them as
    // removed.
    const auto writer = [&](const std::string& name) {
        platform::StdFileSystem files;
        std::vector<SavedConversion> mine;
        std::vector<SavedConversion> written;
        for (int i = 0; i < kEach; ++i) {
            SavedConversion c = conversion(name + std::to_string(i));
            mine.push_back(c);
            std::string error;
            std::vector<SavedConversion> merged;
            // A failed save becomes exit status 1, which the parent checks after waitpid.
            if (!SaveHistory(files, dir.path(), mine, written, true, merged, error)) return 1;
            mine = merged;
            written = merged;
        }
        return 0;
    };
    std::vector<pid_t> children;
    for (const char* name : {"a", "b"}) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        // _exit ends the child without running the parent's atexit handlers or flushing the stdio
        // buffers it inherited through fork.
        if (pid == 0) _exit(writer(name));
        children.push_back(pid);
    }
    for (const pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    platform::StdFileSystem files;
    const SavedListLoad load = LoadSavedList(files, dir.path(), SavedList::History, "x");
    EXPECT_TRUE(load.report.empty());
    // 2 × 40 = 80 entries, and the loop below shows each value appears exactly once, so none was
    // lost or duplicated.
    EXPECT_EQ(load.items.size(), 2u * kEach);
    for (const char* name : {"a", "b"})
        for (int i = 0; i < kEach; ++i) {
            const std::string value = name + std::to_string(i);
            EXPECT_EQ(std::count_if(load.items.begin(), load.items.end(),
                                    [&](const SavedConversion& c) { return c.value == value; }),
                      1)
                << value;
        }
}

// Two processes appending to one log at once: every line whole, the header once.
TEST(SavedConversions, TwoProcessesLoggingAtOnceLoseNothing) {
    test::TempDir dir;
    const fs::path log = dir.path() / "log.csv";
    platform::StdFileSystem files;
    constexpr int kEach = 200;
    std::vector<pid_t> children;
    for (const char* name : {"a", "b"}) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            for (int i = 0; i < kEach; ++i) {
                std::string error;
                if (!AppendToLog(files, log, conversion(name + std::to_string(i)), error)) _exit(1);
            }
            _exit(0);
        }
        children.push_back(pid);
    }
    for (const pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const std::string text = platform::read_whole_file(log).value_or("");
    std::size_t lines = 0;
    std::size_t headers = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find("\r\n", at);
        ASSERT_NE(end, std::string::npos);
        const std::string line = text.substr(at, end - at);
        if (line == kLogHeader)
            ++headers;
        else
            EXPECT_EQ(std::count(line.begin(), line.end(), ','), 9) << line;
        ++lines;
        at = end + 2;
    }
    EXPECT_EQ(headers, 1u);
    // One header plus 2 × 200 data lines gives 401.
    EXPECT_EQ(lines, 1u + 2 * kEach);
}

// The recent file is damaged and every write is refused, so the copy to set aside fails too.
// may_write must then be false so the damaged original is not replaced, and the report carries the
// file system's message.
TEST(SavedConversions, ADamagedFileThatCannotBeCopiedIsNotOverwritten) {
    test::FakeFileSystem files;
    const fs::path folder = "/data";
    files.add_file(folder / "recent.tsv", "garbage\n");
    files.refuse_writes = "Read-only file system";
    const SavedListLoad load = LoadSavedList(files, folder, SavedList::Recent, "s");
    EXPECT_FALSE(load.may_write);
    EXPECT_NE(load.report.find("Read-only"), std::string::npos);
}

// Leading spaces are trimmed in the log (" 1.5" becomes 1.5 and " 3.2808" becomes 3.2808). A field
// holding a comma or quote is wrapped in quotes, with inner quotes doubled. The format column
// comes last and stays empty here.
TEST(SavedConversions, LogLinesAreCsvWithAHeaderOnce) {
    test::TempDir dir;
    platform::StdFileSystem files;
    const fs::path log = dir.path() / "log.csv";
    SavedConversion a = conversion(" 1.5");
    SavedConversion b = conversion("2", "kg/m^3", "lb/ft^3");
    b.category = "Density, \"bulk\"";
    b.parameter_kind = "Density";
    b.parameter_amount = " 998.2";
    b.parameter_unit = "kg/m^3";
    b.result = " 62.31";
    std::string error;
    ASSERT_TRUE(AppendToLog(files, log, a, error)) << error;
    ASSERT_TRUE(AppendToLog(files, log, b, error)) << error;
    EXPECT_EQ(platform::read_whole_file(log),
              std::string(kLogHeader) + "\r\n" +
                  "2026-12-13 10:00:00,Length,1.5,m,ft,,,,3.2808,\r\n"
                  "2026-12-13 10:00:00,\"Density, \"\"bulk\"\"\",2,kg/m^3,lb/ft^3,Density,998.2,kg/m^3,62.31,\r\n");
    // A log begun before the format column keeps its nine columns.
    const fs::path old_log = dir.path() / "old.csv";
    // Starting from the older header, the appended row keeps nine columns, drops the format and
    // quotes "1,5".
    dir.write("old.csv", std::string(kLogHeaderWithoutFormat) + "\r\n");
    SavedConversion comma = conversion("1,5");
    comma.format = "decimal comma";
    ASSERT_TRUE(AppendToLog(files, old_log, comma, error)) << error;
    EXPECT_EQ(platform::read_whole_file(old_log),
              std::string(kLogHeaderWithoutFormat) + "\r\n" + "2026-12-13 10:00:00,Length,\"1,5\",m,ft,,,,3.2808\r\n");
    // Appended to the ten-column log, the same conversion ends with its format.
    ASSERT_TRUE(AppendToLog(files, log, comma, error)) << error;
    EXPECT_NE(platform::read_whole_file(log)->find(",3.2808,decimal comma\r\n"), std::string::npos);
    // Appending into a folder that does not exist fails and sets error, so the log append does not
    // create folders.
    EXPECT_FALSE(AppendToLog(files, dir.path() / "no such folder" / "log.csv", a, error));
    EXPECT_FALSE(error.empty());
}

// The log goes through the file-system port like every other file: a refused write is
// reported, not lost.
TEST(SavedConversions, TheLogIsAppendedThroughTheFileSystem) {
    test::FakeFileSystem files;
    const fs::path log = "/logs/log.csv";
    std::string error;
    ASSERT_TRUE(AppendToLog(files, log, conversion("1"), error)) << error;
    ASSERT_TRUE(AppendToLog(files, log, conversion("2"), error)) << error;
    // The header is written only on the first append. Three newlines means the header plus two
    // rows, and the refused third append returns exactly the file system's message.
    const std::string header = std::string(kLogHeader) + "\r\n";
    const std::string text = files.read_file(log).value_or("");
    EXPECT_EQ(text.substr(0, header.size()), header);
    EXPECT_EQ(text.find(header, 1), std::string::npos);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3);
    files.refuse_writes = "No space left on device";
    EXPECT_FALSE(AppendToLog(files, log, conversion("3"), error));
    EXPECT_EQ(error, "No space left on device");
}

TEST(SavedConversions, CopyTextIsTabSeparated) {
    // Copy text is the time, then "value from -> to" with the value's leading space trimmed, then
    // the result, then parameter kind, amount and unit joined by spaces, all separated by tabs.
    SavedConversion c = conversion(" 1");
    c.parameter_kind = "Diameter";
    c.parameter_amount = "2";
    c.parameter_unit = "in";
    EXPECT_EQ(TabSeparated(c), "2026-12-13 10:00:00\t1 m -> ft\t3.2808\tDiameter 2 in");
}

}  // namespace
}  // namespace velmora::reference
