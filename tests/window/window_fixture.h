// A main window over a data folder held in memory, with recording services.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/unit_table.h"
#include "platform/std_file_system.h"
#include "reference/shared_values.h"
#include "tests/support/fake_services.h"
#include "window/application.h"
#include "window/form2.h"

namespace velmora::test {

// A small unit file: the categories Calculate treats specially, and a few plain ones.
inline constexpr std::string_view kSmallUnitFile = R"units(#,"A unit file for tests","with a comma, kept",#
"Length","m",1
"Length","ft",1
"Length","km",1
"Length","mile",1
"Mass","kg",1
"Mass","lb",1
"Mass or Weight","kg",1
"Mass or Weight","N",1
"Mass or Weight","kgf",1
"Mass or Weight","lb",1
"Density","kg/m^3",1
"Density","lb/cft",1
"Density","lb/gal",0
"Flowrate (Mass or Volume)","kg/s",1
"Flowrate (Mass or Volume)","Lit/s",1
"Flowrate (Mass or Volume)","m^3/s",1
"Viscosity","Pa-s",1
"Viscosity","Poise",1
"Viscosity","m^2/s",1
"Viscosity","stoke",1
"Velocity (Linear or Angular)","m/s",1
"Velocity (Linear or Angular)","rad/s",1
"Velocity (Linear or Angular)","rpm",1
"Corrosion rate","mil/year",1
"Corrosion rate","mdd",1
"Corrosion rate","g/m^2-day",1
"Number formats","Decimal",1
"Number formats","Binary",1
"Number formats","Roman",1
"Temperature","C",1
"Temperature","F",1
"Illumination","phot",1
"Illumination","lux",1
"Velocity","m/s",1
"Velocity","knot",1
)units";

// A shipped data file's bytes, for a data folder held in memory.
inline std::string ShippedFile(std::string_view name) {
    return platform::read_whole_file(std::filesystem::path(VELMORA_SHIPPED_DATA_DIR) / name).value_or("");
}

// Recording services for the whole program, its data folder held in memory.
struct FakeDesktop {
    window::ApplicationServices services() { return {dialogs, launcher, files, screen, process}; }

    RecordingDialogs dialogs;
    FakeLauncher launcher;
    FakeFileSystem files;
    FakeScreen screen{19200, 14400};
    FakeProcessControl process;
};

class WindowTest : public ::testing::Test {
protected:
    void start(std::string_view unit_file = kSmallUnitFile) {
        files.add_file(std::string(kDataFolder) + "/units.txt", std::string(unit_file));
        form = std::make_unique<window::Form2>(table, shared, window::Form2Services{dialogs, screen, process, files},
                                               std::string(kDataFolder));
        form->Form_Load();
    }

    int index_of(const platform::ListControl& list, std::string_view text) {
        for (int i = 0; i < list.list_count(); ++i)
            if (list.item(i) == text) return i;
        ADD_FAILURE() << "no item \"" << text << "\" in " << list.name();
        return -1;
    }

    // As a user would: the category in the side list, then the two units.
    void pick_category(std::string_view category) { form->List1.set_list_index(index_of(form->List1, category)); }
    void pick_units(std::string_view from, std::string_view to) {
        form->List2.set_list_index(index_of(form->List2, from));
        form->List4.set_list_index(index_of(form->List4, to));
    }
    void normal_layout() {
        if (form->compact_layout()) form->mnuCompact.click();
    }
    std::string calculate(std::string_view value) {
        form->Text1.set_text(std::string(value));
        form->Command1.press();
        return form->Text3.text();
    }

    static constexpr std::string_view kDataFolder = "/data";
    FakeFileSystem files;
    engine::UnitTable table;
    reference::SharedValues shared;
    RecordingDialogs dialogs;
    FakeScreen screen{19200, 14400};
    FakeProcessControl process;
    std::unique_ptr<window::Form2> form;
};

}  // namespace velmora::test
