/*
 * Checks how the unit file is read and what catalog is built from it. UnitFileReader walks the
 * text or a file and yields one record at a time (category, unit and the listed flag) after
 * skipping the opening marker lines. UnitCatalog groups those records into the side-list names,
 * each category's unit block and the category list. When the file has no Currencies category, it
 * adds one from the engine table's currency group. File names in the data folder are matched
 * without regard to letter case.
 */
#include "reference/unit_file.h"

#include <gtest/gtest.h>

#include "engine/compared_texts.h"
#include "tests/support/fake_services.h"

namespace velmora::reference {
namespace {

using Names = std::vector<std::string>;

TEST(UnitFile, PreambleAndRecords) {
    // The preamble runs from the opening "##" to its repeat. The comma inside the quoted comment
    // must not end it early, so only the three records after it come back.
    UnitFileReader reader = UnitFileReader::from_text(
        "\"##\",\"comment, with a comma\",remarks,\"##\"\n\"Length\",\"m\",1\nLength , ft , "
        "0\n\"Mass\",\"kg\",\"1\"\n");
    UnitRecord r;
    ASSERT_TRUE(reader.next(r));
    EXPECT_EQ(r.category, "Length");
    EXPECT_EQ(r.unit, "m");
    EXPECT_TRUE(r.listed);
    // This record is unquoted: blanks around each field are trimmed, and the bare 0 clears the
    // listed flag.
    ASSERT_TRUE(reader.next(r));
    EXPECT_EQ(r.unit, "ft");
    EXPECT_FALSE(r.listed);
    ASSERT_TRUE(reader.next(r));
    EXPECT_FALSE(r.listed) << "a quoted \"1\" is text, not the flag";
    EXPECT_FALSE(reader.next(r));
}

// UnitFilePath finds UNITS.TXT when asked for the lower-case name. DataFilePath falls back to the
// folder joined with the name as given.
TEST(UnitFile, DataFilesFoundWithoutRegardToCase) {
    test::FakeFileSystem files;
    files.add_file("/data/UNITS.TXT", "x");
    EXPECT_EQ(UnitFilePath(files, "/data"), "/data/UNITS.TXT");
    EXPECT_EQ(DataFilePath(files, "/data", "vmbg.jpg"), "/data/vmbg.jpg") << "the exact path when none matches";
}

// A file that cannot be read gives no records rather than an error. Both readers try the fake file
// system, so two reads are recorded.
TEST(UnitFile, UnreadableFileYieldsNoRecords) {
    test::FakeFileSystem files;
    UnitFileReader missing(files, "/data/units.txt");
    UnitRecord r;
    EXPECT_FALSE(missing.next(r));
    files.add_file("/data/units.txt", "#,#\nLength,m,1\n");
    UnitFileReader present(files, "/data/units.txt");
    ASSERT_TRUE(present.next(r));
    EXPECT_EQ(r.unit, "m");
    EXPECT_EQ(files.reads.size(), 2u) << "both read through the file system";
}

// Runs that start with a hidden record, a second run of a category, and a category of the
// same name in other letters.
constexpr std::string_view kRuns =
    "\"==\"\n\"header\"\n\"==\"\n"
    "\"Length\",\"m\",1\n\"Length\",\"ft\",1\n\"Length\",\"hidden\",0\n"
    "\"Unlisted\",\"x\",0\n\"Unlisted\",\"y\",1\n"
    "\"Mass\",\"kg\",1\n\"Mass\",\"FT\",1\n"
    "\"Length\",\"mile\",1\n"
    "\"length\",\"yd\",1\n";

TEST(UnitCatalog, TheSideListHasEachListedRunThenTheCurrencies) {
    const UnitCatalog catalog = UnitCatalog::FromText(std::string(kRuns));
    // There are 12 lines, less the three marker lines of the preamble, which leaves 9 records.
    EXPECT_EQ(catalog.records().size(), 9u);
    // A run is named only when its first record is listed, so "Unlisted" (x hidden, then y) is
    // left out. Repeated runs keep their own entry, and Currencies is appended last.
    EXPECT_EQ(catalog.names(), (Names{"Length", "Mass", "Length", "length", "Currencies"}));
    // A block runs from the category's first record to the first other category after a
    // listed unit; the name is compared without regard to case.
    EXPECT_EQ(catalog.units("Length"), (Names{"m", "ft"}));
    EXPECT_EQ(catalog.units("length"), (Names{"m", "ft"}));
    EXPECT_EQ(catalog.units("Mass"), (Names{"kg", "FT"}));
    EXPECT_EQ(catalog.units("Currencies"), Names{}) << "the unit file has none; the rates give them";
    // The lookup ignores case ("Ft" finds both "ft" and "FT"), and a hidden unit is listed under
    // no category.
    EXPECT_EQ(catalog.listing("Ft"), (Names{"Length", "Mass"}));
    EXPECT_EQ(catalog.listing("hidden"), Names{});
}

TEST(UnitCatalog, EachCategoryOnceWithItsUnits) {
    // Categories are merged only under the same exact spelling: the second "Length" run joins the
    // first, while "length" stays apart.
    const std::vector<UnitCategory> c = UnitCatalog::FromText(std::string(kRuns)).categories(engine::UnitTable());
    ASSERT_EQ(c.size(), 4u);
    EXPECT_EQ(c[0].name, "Length");
    EXPECT_EQ(c[0].units, (Names{"m", "ft"}));
    EXPECT_EQ(c[1].name, "Mass");
    EXPECT_EQ(c[2].name, "length");
    EXPECT_EQ(c[3].name, "Currencies");
}

TEST(UnitCatalog, TheCurrenciesListTheTablesRatesOnce) {
    engine::UnitTable table;
    const int last = table.group_size(engine::kCurrencyGroup);
    // A slot past the end of the group with factor 0. The count below stays at `last`, so this
    // unit is not offered among the currencies.
    table.set_unit(engine::kCurrencyGroup, last + 1, "Gold Coin", 0);  // no rate: converts nothing
    const std::vector<UnitCategory> c = UnitCatalog::FromText(std::string(kRuns)).categories(table);
    ASSERT_EQ(c.size(), 4u);
    EXPECT_EQ(c.back().name, "Currencies");
    EXPECT_EQ(c.back().units.size(), static_cast<std::size_t>(last));
    EXPECT_EQ(c.back().units.front(), table.name(engine::kCurrencyGroup, 1));

    // A unit file that has the category itself keeps its own list, and the category once.
    const UnitCatalog own = UnitCatalog::FromText("#,#\n\"Currencies\",\"US Dollar\",1\n\"Length\",\"m\",1\n");
    // The file's own Currencies keeps its place and its unit, and no second Currencies is
    // appended.
    EXPECT_EQ(own.names(), (Names{"Currencies", "Length"}));
    const std::vector<UnitCategory> listed = own.categories(table);
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0].units, Names{"US Dollar"});
}

}  // namespace
}  // namespace velmora::reference
