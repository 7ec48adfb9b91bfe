// Start-up and the window's own events.
#include <filesystem>

#include "reference/unit_file.h"
#include "window/form2.h"

namespace velmora::window {
void Form2::Form_Load() {
    const std::filesystem::path picture = reference::DataFilePath(services_.files, data_folder_, "vmbg.jpg");
    const std::string picture_text = services_.files.exists(picture) ? picture.string() : std::string{};
    Picture1.set_picture(picture_text);
    Picture2.set_picture(picture_text);

    form.set_caption("Velmora for Engineers - unit converter and engineering dictionary");
    form.set_left((services_.screen.width_twips() - form.width()) / 2);
    form.set_top(static_cast<int>(services_.screen.height_twips() * 0.2));

    Command1.set_value(true);

    ports_.dictionary->fill_term_list(Combo1);
    table_.InitUnitTable();

    // The side list's categories as the unit file gives them, the currencies among them.
    const std::vector<std::string> categories = reference::UnitCatalog::Read(services_.files, data_folder_).names();
    Combo5.clear();
    Combo5.add_items(categories);
    List1.add_items(categories);
    Combo2.add_items(categories);
    Combo2.add_item(std::string(kGeneralCategoryHeading));
    // The heading on top is shown; the category in use is picked below.
    carrying_ = true;
    Combo2.set_list_index(0);
    carrying_ = false;

    Combo7.set_text("kg-m/s");
    Combo8.set_text("lb-ft/hr");
    Command1.set_value(true);
    List1.set_list_index(0);
    Label1.set_font_underline(true);
    Label7.set_font_underline(true);
    Command2.set_value(true);
}

void Form2::Form_Activate() { Command1.set_value(true); }

void Form2::Form_Unload() { services_.process.end_process(); }

void Form2::mnuExit_Click() { services_.process.end_process(); }

}  // namespace velmora::window
