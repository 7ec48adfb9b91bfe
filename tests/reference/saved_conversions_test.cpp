// The history, recent and favourites files, and the CSV log.
#include <gtest/gtest.h>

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
    const char* const values[] = {"1", " 1", "a\tb", "two\nlines", "back\\slash", "\\t is not a tab", "cr\r", ""};
    for (const char* v : values) {
        SCOPED_TRACE(v);
        SavedConversion c = conversion(v);
        c.parameter_kind = "Density";
        c.parameter_amount = " 1000";
        c.parameter_unit = "kg/m^3";
        const std::string bytes = FormatSavedList(SavedList::History, {c, conversion("2")});
        const SavedListReading r = ParseSavedList(SavedList::History, bytes);
        EXPECT_FALSE(r.damaged());
        ASSERT_EQ(r.items.size(), 2u);
        EXPECT_EQ(r.items[0], c);
        EXPECT_EQ(r.items[1], conversion("2"));
    }
}

TEST(SavedConversions, HistoryKeepsItsNewestTenThousand) {
    std::vector<SavedConversion> items;
    for (int i = 0; i < 10005; ++i) items.push_back(conversion(std::to_string(i)));
    const SavedListReading r = ParseSavedList(SavedList::History, FormatSavedList(SavedList::History, items));
    ASSERT_EQ(r.items.size(), kHistoryCap);
    EXPECT_EQ(r.items.front().value, "5");
    EXPECT_EQ(r.items.back().value, "10004");
    // The recent list keeps its first (newest) twenty.
    const SavedListReading recent = ParseSavedList(SavedList::Recent, FormatSavedList(SavedList::Recent, items));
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
    const SavedListLoad load = LoadSavedList(files, folder, SavedList::History, "x");
    EXPECT_TRUE(load.report.empty());
    ASSERT_EQ(load.items.size(), 2u);
    EXPECT_EQ(load.items[1].value, "2");
}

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

TEST(SavedConversions, ADamagedFileIsSetAsideAndItsGoodLinesLoad) {
    struct Case {
        const char* name;
        std::string bytes;
        std::size_t good;
    };
    const std::string header = "velmora history 1\n";
    const std::string good = FormatSavedList(SavedList::History, {conversion("7")}).substr(header.size());
    const Case cases[] = {
        {"a line with too few fields", header + good + "2026\tLength\t1\n" + good, 2},
        {"a broken escape", header + "a\\q\tb\tc\td\te\tf\tg\th\ti\tj\n" + good, 1},
        {"a line cut short at the end", header + good + good.substr(0, 20), 1},
        {"another first line", "something else\n" + good, 0},
    };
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

TEST(SavedConversions, ADamagedFileThatCannotBeCopiedIsNotOverwritten) {
    test::FakeFileSystem files;
    const fs::path folder = "/data";
    files.add_file(folder / "recent.tsv", "garbage\n");
    files.refuse_writes = "Read-only file system";
    const SavedListLoad load = LoadSavedList(files, folder, SavedList::Recent, "s");
    EXPECT_FALSE(load.may_write);
    EXPECT_NE(load.report.find("Read-only"), std::string::npos);
}

TEST(SavedConversions, LogLinesAreCsvWithAHeaderOnce) {
    test::TempDir dir;
    const fs::path log = dir.path() / "log.csv";
    SavedConversion a = conversion(" 1.5");
    SavedConversion b = conversion("2", "kg/m^3", "lb/ft^3");
    b.category = "Density, \"bulk\"";
    b.parameter_kind = "Density";
    b.parameter_amount = " 998.2";
    b.parameter_unit = "kg/m^3";
    b.result = " 62.31";
    std::string error;
    ASSERT_TRUE(AppendToLog(log, a, error)) << error;
    ASSERT_TRUE(AppendToLog(log, b, error)) << error;
    EXPECT_EQ(platform::read_whole_file(log),
              std::string(kLogHeader) + "\r\n" +
                  "2026-12-13 10:00:00,Length,1.5,m,ft,,,,3.2808\r\n"
                  "2026-12-13 10:00:00,\"Density, \"\"bulk\"\"\",2,kg/m^3,lb/ft^3,Density,998.2,kg/m^3,62.31\r\n");
    EXPECT_FALSE(AppendToLog(dir.path() / "no such folder" / "log.csv", a, error));
    EXPECT_FALSE(error.empty());
}

TEST(SavedConversions, CopyTextIsTabSeparated) {
    SavedConversion c = conversion(" 1");
    c.parameter_kind = "Diameter";
    c.parameter_amount = "2";
    c.parameter_unit = "in";
    EXPECT_EQ(TabSeparated(c), "2026-12-13 10:00:00\t1 m -> ft\t3.2808\tDiameter 2 in");
}

}  // namespace
}  // namespace velmora::reference
