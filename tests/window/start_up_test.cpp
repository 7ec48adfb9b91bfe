// Start-up: categories from the unit file in the data folder, layouts, placement.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/std_file_system.h"
#include "tests/window/window_fixture.h"
#include "window/application.h"

namespace velmora::test {
namespace {

using Items = std::vector<std::string>;

// Length's run starts with a flag-1 record and is listed. Mass's run starts with a flag-0 record
// and is left out, even though its second record is flagged 1. Currencies is added without any
// record, and Combo2 puts a header row before the same names.
TEST_F(WindowTest, CategoriesComeFromTheFirstListedRecordOfEachRun) {
    start("M,M\n\"Length\",\"m\",1\n\"Length\",\"ft\",1\n\"Mass\",\"kg\",0\n\"Mass\",\"g\",1\n");
    EXPECT_EQ(form->List1.items(), (Items{"Currencies", "Length"}));
    EXPECT_EQ(form->Combo5.items(), (Items{"Currencies", "Length"}));
    EXPECT_EQ(form->Combo2.items(), (Items{"   - General Category -", "Currencies", "Length"}));
    // The compact layout start-up ends in shows the inputs of the normal one.
    EXPECT_EQ(form->Combo2.text(), form->Combo5.text());
    // Combo7, Combo8 and Text5 mirror the from-unit, to-unit and value boxes (Text2, Text4, Text1)
    // of the normal layout.
    EXPECT_EQ(form->Combo7.text(), form->Text2.text());
    EXPECT_EQ(form->Combo8.text(), form->Text4.text());
    EXPECT_EQ(form->Text5.text(), form->Text1.text());
    // The status label is drawn underlined; in the window tests a click on it opens the prompt.
    EXPECT_TRUE(form->Label1.font().underline);
}

// Compact shows only Picture1 at the top and moves Picture2 wholly above the form, since its
// bottom edge is below 0. The form keeps a fixed 675 over Picture1's height, and two clicks of
// mnuCompact must restore exactly that size.
TEST_F(WindowTest, StartsCompactAndTheSwitchReturns) {
    start();
    EXPECT_TRUE(form->compact_layout());
    EXPECT_EQ(form->Picture1.top(), 0);
    EXPECT_LT(form->Picture2.top() + form->Picture2.height(), 0);
    EXPECT_EQ(form->form.width(), form->Picture1.width());
    EXPECT_EQ(form->form.height(), form->Picture1.height() + 675);
    form->mnuCompact.click();
    EXPECT_FALSE(form->compact_layout());
    EXPECT_EQ(form->form.width(), form->Picture2.width());
    EXPECT_EQ(form->Picture2.top(), 0);
    form->mnuCompact.click();
    EXPECT_TRUE(form->compact_layout());
    EXPECT_EQ(form->form.height(), form->Picture1.height() + 675);
}

TEST_F(WindowTest, PlacedOnTheScreenAndCaptioned) {
    start();
    // The form's top is a fifth of 14400: 14400 * 0.2 = 2880.
    EXPECT_EQ(form->form.top(), static_cast<int>(14400 * 0.2));
    EXPECT_NE(form->form.caption().find("Velmora"), std::string::npos);
    EXPECT_EQ(form->Text3.fore_color(), 128u);
    // Start-up ends in the compact layout: Enter goes to its Calculate button.
    EXPECT_TRUE(form->compact_layout());
    // The default button follows the layout: Command4 in compact, Command1 in normal, swapped on
    // each toggle.
    EXPECT_TRUE(form->Command4.is_default());
    EXPECT_FALSE(form->Command1.is_default());
    form->mnuCompact.click();
    EXPECT_TRUE(form->Command1.is_default());
    EXPECT_FALSE(form->Command4.is_default());
}

// On the real disk: the data folder is read by its own path, whatever the current folder.
TEST_F(WindowTest, ReadsTheDataFolderWhateverTheCurrentFolder) {
    // A real disk rather than the fake one, so the shipped unit file and picture must exist at
    // VELMORA_SHIPPED_DATA_DIR.
    const platform::StdFileSystem disk;
    const auto previous = std::filesystem::current_path();
    // Moving to the root means a relative read of the data folder would find nothing, so only a
    // path joined to the folder passes.
    std::filesystem::current_path("/");
    form = std::make_unique<window::Form2>(table, shared, window::Form2Services{dialogs, screen, process, disk},
                                           VELMORA_SHIPPED_DATA_DIR);
    form->Form_Load();
    // The current folder is restored right after Form_Load, before any check, so later tests run
    // in the folder they started in.
    std::filesystem::current_path(previous);
    EXPECT_GT(form->List1.list_count(), 10);
    // The picture path is the data folder joined with the file name, not a path relative to the
    // current folder.
    EXPECT_EQ(form->Picture1.picture(), (std::filesystem::path(VELMORA_SHIPPED_DATA_DIR) / "vmbg.jpg").string());
}

// The share folder is derived from the program folder: /opt/velmora/bin gives
// /opt/velmora/share/velmora. It is tried second.
TEST(DataFolder, TheProgramFolderFirstThenTheShareFolderElseTheProgramFolder) {
    FakeFileSystem files;
    const std::string program = "/opt/velmora/bin";
    const std::string share = "/opt/velmora/share/velmora";
    EXPECT_EQ(window::DataFolderCandidates(program), (Items{program, share}));
    // Neither folder holds a unit file: none is located, and the program folder stands in.
    EXPECT_EQ(window::LocateDataFolder(files, program), std::nullopt);
    EXPECT_EQ(window::FindDataFolder(files, program), program);
    // Units.TXT counts as the unit file: the name is matched without regard to case.
    files.add_file(share + "/Units.TXT", "x");
    EXPECT_EQ(window::FindDataFolder(files, program), share);
    files.add_file(program + "/units.txt", "x");
    // Once both folders hold a unit file, the program folder wins because it is tried first.
    EXPECT_EQ(window::FindDataFolder(files, program), program);
}

TEST_F(WindowTest, BackgroundPictureIsFoundWithoutRegardToCaseOrLeftOut) {
    start();
    // With no picture file, the picture stays the empty string rather than a path to a file that
    // is not there.
    EXPECT_EQ(form->Picture1.picture(), "") << "no picture file in the data folder";
    files.add_file("/data/VMBG.JPG", "jpeg bytes");
    start();
    // The path keeps the file's own case, VMBG.JPG, not the name that was looked for.
    EXPECT_EQ(form->Picture1.picture(), "/data/VMBG.JPG");
    EXPECT_EQ(form->Picture2.picture(), "/data/VMBG.JPG");
}

TEST_F(WindowTest, BrokenUnitFilesNeverCrash) {
    struct Case {
        const char* name;
        std::string content;
        Items categories;
    };
    // Repeats two records until the text passes 5,000,000 bytes; only the survival checks run on
    // it.
    const std::string big = [] {
        std::string s = "#,#\n";
        while (s.size() < 5'000'000) s += "\"Length\",\"m\",1\n\"Mass\",\"kg\",1\n";
        return s;
    }();
    std::string garbage(4096, '\0');
    // Multiplier 131 is odd, so each run of 256 bytes holds every byte value once, 16 times over
    // in 4096 bytes.
    for (std::size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<char>((i * 131 + 7) % 256);
    const Case cases[] = {
        {"empty", "", {"Currencies"}},
        {"marker never returns", "#,\"Length\",\"m\",1\n", {"Currencies"}},
        {"missing fields", "#,#\n\"Length\",\"m\",1\n\"Mass\",\"kg\"\n", {"Currencies", "Length"}},
        {"quoted flag", "#,#\n\"Length\",\"m\",\"1\"\n\"Mass\",\"kg\",1\n", {"Currencies", "Mass"}},
        {"unterminated quote", "#,#\n\"Length\",\"m\",1\n\"Mass,kg,1\n", {"Currencies", "Length"}},
        {"same category twice", "#,#\nA,x,1\nB,y,1\nA,z,1\n", {"A", "A", "B", "Currencies"}},
        {"5 MB", big, {}},
        {"garbage", garbage, {}},
    };
    // An empty categories list in a case means only the count is checked.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start(c.content);
        // At least one row always remains, because Currencies is listed with or without records.
        EXPECT_GE(form->List1.list_count(), 1);
        if (!c.categories.empty()) {
            EXPECT_EQ(form->List1.items(), c.categories);
        }
    }
    // No unit file at all: only the currencies.
    files.remove_file("/data/units.txt");
    form = std::make_unique<window::Form2>(table, shared, window::Form2Services{dialogs, screen, process, files},
                                           std::string(kDataFolder));
    form->Form_Load();
    EXPECT_EQ(form->List1.items(), (Items{"Currencies"}));
}

// The block for Length is m, then ft: cm is skipped but does not end the block, Mass ends it, and
// the later km is never reached.
TEST_F(WindowTest, SideListReadsTheCategoryBlock) {
    // "length" matches "Length" without regard to case and keeps the block
    // open, as flag-0 records do; the first other category ends it.
    start(
        "#,#\n\"Length\",\"m\",1\n\"Length\",\"cm\",0\n\"length\",\"ft\",1\n\"Mass\",\"kg\",1\n"
        "\"Length\",\"km\",1\n");
    normal_layout();
    // Mass is picked first, so picking Length is a change of category that refills both lists.
    pick_category("Mass");
    pick_category("Length");
    EXPECT_EQ(form->List2.items(), (Items{"m", "ft"}));
    EXPECT_EQ(form->List4.items(), (Items{"m", "ft"}));
    // Both unit boxes take the first row of the block.
    EXPECT_EQ(form->Text2.text(), "m");
    EXPECT_EQ(form->Text4.text(), "m");
}

}  // namespace
}  // namespace velmora::test
