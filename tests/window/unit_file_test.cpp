/*
 * Reads unit files record by record and finds data files in a folder without regard to case.
 * UnitFileReader is built from text or through a file system, and next fills a reused UnitRecord
 * until it returns false. A leading preamble between ## fields is skipped before the first record.
 * A missing file behaves like an empty one.
 */
#include "window/unit_file.h"

#include <gtest/gtest.h>

#include "tests/support/fake_services.h"
#include "window/substitution.h"

namespace velmora::window {
namespace {

TEST(UnitFile, PreambleAndRecords) {
    // The preamble's quoted comma does not split a field. Spaces around unquoted fields, as in
    // "Length , ft , 0", are trimmed.
    UnitFileReader reader = UnitFileReader::from_text(
        "\"##\",\"comment, with a comma\",remarks,\"##\"\n\"Length\",\"m\",1\nLength , ft , "
        "0\n\"Mass\",\"kg\",\"1\"\n");
    UnitRecord r;
    ASSERT_TRUE(reader.next(r));
    EXPECT_EQ(r.category, "Length");
    EXPECT_EQ(r.unit, "m");
    EXPECT_TRUE(r.listed);
    ASSERT_TRUE(reader.next(r));
    EXPECT_EQ(r.unit, "ft");
    EXPECT_FALSE(r.listed);
    ASSERT_TRUE(reader.next(r));
    // Only an unquoted 1 sets listed; the record itself is still returned.
    EXPECT_FALSE(r.listed) << "a quoted \"1\" is text, not the flag";
    EXPECT_FALSE(reader.next(r));
}

TEST(UnitFile, DataFilesFoundWithoutRegardToCase) {
    test::FakeFileSystem files;
    files.add_file("/data/UNITS.TXT", "x");
    EXPECT_EQ(UnitFilePath(files, "/data"), "/data/UNITS.TXT");
    // When no file matches, the folder and the name are simply joined.
    EXPECT_EQ(DataFilePath(files, "/data", "vmbg.jpg"), "/data/vmbg.jpg") << "the exact path when none matches";
}

TEST(UnitFile, UnreadableFileYieldsNoRecords) {
    test::FakeFileSystem files;
    UnitFileReader missing(files, "/data/units.txt");
    UnitRecord r;
    // Reading a missing file yields no records and raises no error.
    EXPECT_FALSE(missing.next(r));
    files.add_file("/data/units.txt", "#,#\nLength,m,1\n");
    UnitFileReader present(files, "/data/units.txt");
    ASSERT_TRUE(present.next(r));
    EXPECT_EQ(r.unit, "m");
    // Both the failed read and the successful one are counted by the fake file system.
    EXPECT_EQ(files.reads.size(), 2u) << "both read through the file system";
}

// Whole-name synonyms, matched without regard to case; other names come back unchanged.
TEST(Synonyms, BothForms) {
    EXPECT_EQ(ApplyUnitSynonym("mdd"), "milli_g/deci_m^2-day");
    EXPECT_EQ(ApplyUnitSynonym("Mdd"), "milli_g/deci_m^2-day");
    EXPECT_EQ(ApplyUnitSynonym("MPY"), "mil/year");
    EXPECT_EQ(ApplyUnitSynonym("rpm"), "rev/min");
    EXPECT_EQ(ApplyUnitSynonym("GPM"), "gal/min");
    EXPECT_EQ(ApplyUnitSynonym("MDDX"), "MDDX");
    EXPECT_EQ(ApplyUnitSynonym("lit/min"), "lit/min");
}

// The chain key is case-sensitive: illumination in lower case finds an empty chain.
TEST(Chains, KeyedByExactCategory) {
    EXPECT_EQ(EquivalenceChain("Illumination").size(), 7u);
    EXPECT_EQ(EquivalenceChain("illumination").size(), 0u);
    EXPECT_EQ(EquivalenceChain("Flowrate (Mass or Volume)").data(), EquivalenceChain("Discharge").data());
    EXPECT_EQ(EquivalenceChain("Viscosity (kinematic)").size(), 1u);  // stoke and m^2/s meet there
    EXPECT_EQ(EquivalenceChain("Area")[0].factor, 1000000.0);
    EXPECT_EQ(DynamicViscosityTargetChain().size(), 7u);
    EXPECT_EQ(DynamicViscosityTargetChain()[0].named, "Poise");
}

}  // namespace
}  // namespace velmora::window
