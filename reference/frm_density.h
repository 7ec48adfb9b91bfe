// The density and diameter prompt: a small modeless window where the user enters the one
// density and the one diameter the derived conversions of the main window use.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/context.h"
#include "engine/converter.h"
#include "platform/controls.h"
#include "platform/services.h"
#include "reference/compared_texts.h"
#include "reference/pipe_sizes.h"
#include "reference/shared_values.h"

namespace velmora::reference {

// The value category's conversions need from the prompt; None for a category that needs none.
PromptKind KindNeededBy(std::string_view category);

class frmDensity {
public:
    // Amounts are converted with table's units. calculate is the main window's Calculate
    // button, pressed by OK; main_form and screen place the prompt when it is first shown.
    // All of them must outlive the prompt.
    frmDensity(const engine::UnitTable& table, SharedValues& shared, platform::CommandButton& calculate,
               const platform::Form& main_form, platform::Screen& screen);
    frmDensity(const frmDensity&) = delete;
    frmDensity& operator=(const frmDensity&) = delete;

    platform::Form form{"frmDensity"};
    platform::Label Label1{"Label1"};                                     // prompt text, naming the kind asked for
    platform::TextBox Text1{"Text1"};                                     // amount
    platform::ComboBox Combo1{"Combo1", platform::ComboStyle::Editable};  // unit
    // [0] material names (shown), [1] their densities in kg/m^3 (never shown), paired by index.
    std::array<platform::ComboBox, 2> Combo2{
        {{"Combo2", platform::ComboStyle::Editable}, {"Combo2", platform::ComboStyle::DropDownList}}};
    platform::CommandButton Command1{"Command1"};  // OK, default button
    platform::CommandButton Command2{"Command2"};  // Cancel, cancel button
    platform::CommandButton Command3{"Command3"};  // "Pipe size...", for a diameter
    // Asks the user for a pipe by nominal size and schedule; nullopt when none was chosen.
    std::function<std::optional<PipeSize>()> choose_pipe;

    // Sets the prompt text for "Density" or "Diameter" (any other kind keeps it) and offers
    // that kind's units. The fields are not touched.
    void LoadParameterCombo(std::string_view kind);
    // Replace the material names and their densities with the solids or the fluids table.
    void LoadSolidDensities();
    void LoadFluidDensities();

    // Readies the prompt for the derived conversion of category without showing it, and sets
    // main_status to "Density:  <amount>  <unit>" or "Diameter:  ..." of the value in use.
    // A hidden prompt, or one asking for the other kind, then shows the value in use; what
    // the user is typing into an open prompt stays. Returns false, changing nothing, for a
    // category that needs neither value.
    bool Prepare(std::string_view category, platform::Label& main_status);

    // The status label's click: when its caption names a kind (CaptionKind), loads the units
    // of the kind side_list_category needs (none for other categories) and shows the prompt,
    // with the value in use, placed beside the main window the first time.
    void Open(std::string_view status_caption, std::string_view side_list_category);

    // When the prompt asks for kind, its fields go back to the value of that kind in use (a
    // category about to ask for the other kind).
    void reset_if_asking_for(PromptKind kind);

    // A value as the prompt shows it: amount, unit and the material it was picked from.
    struct InUse {
        std::string amount;
        std::string unit;
        std::string material;  // empty when the amount was typed
    };
    // What the next Calculate uses: "0" in "kg/m^3" and "0" in "m" until a value is accepted;
    // an accepted density shows in kg/m^3 with two decimals, a diameter as typed.
    const InUse& density_in_use() const { return density_; }
    const InUse& diameter_in_use() const { return diameter_; }
    const InUse& impedance_in_use() const { return impedance_; }
    // Enters amount and unit for kind ("Density" or "Diameter") and presses OK, as a user
    // would (the prompt need not be shown).
    void accept(std::string_view kind, std::string_view amount, std::string_view unit);
    // "Pipe size...": the pipe's inside diameter in mm as the diameter, accepted; the
    // diameter in use then names the pipe ("NPS 2 Sch 40, inside 52.48 mm").
    void accept_pipe(const PipeSize& pipe);
    // "Pipe size...": the pipe choose_pipe returns becomes the diameter.
    void Command3_Click();

    // OK: stores the value in kg/m^3 or m, then presses Calculate.
    void Command1_Click();
    // Cancel and Esc: hides the prompt, storing nothing; its fields go back to the value in use.
    void Command2_Click();
    // The window frame's close request. Always refused: returns true (cancel) and the prompt
    // stays as it is.
    bool Form_QueryUnload();
    // A material pick: its density and "kg/m^3" go into the amount and unit fields.
    void Combo2_Click();
    // The unit field changed: the amount is converted into the new unit.
    void Combo1_Change();
    // The user typed into the amount field: the material name goes.
    void Text1_Change();
    void Text1_GotFocus();
    void Form_GotFocus();

private:
    // Offers kind's units and names kind in the prompt text; None only keeps what is typed.
    void load_units(PromptKind kind);
    void load_materials(bool solids);
    void load_impedances();
    void place_beside_main_window();
    std::string read_density(bool picked);
    void set_gas(const engine::Gas& gas);
    void select_amount();

    // The prompt converts on its own context, so the main window's category (number formats
    // among them) never changes how a density or diameter is read.
    engine::FixedContext own_context_;
    engine::Converter converter_;
    SharedValues& shared_;
    platform::CommandButton& calculate_;
    const platform::Form& main_form_;
    platform::Screen& screen_;
    bool placed_ = false;
    PromptKind kind_ = PromptKind::Density;
    // Fills the fields from the value in use of the prompt's kind (none for no kind).
    void show_in_use();
    InUse* in_use_of_prompt();

    // The amount text the last accepted density left in the field. OK on it again, unit
    // unchanged, keeps gDensity: the field shows the value cut to two decimals.
    std::string accepted_density_text_;
    InUse density_{"0", "kg/m^3", ""};
    InUse diameter_{"0", "m", ""};
    InUse impedance_{"0", "ohm", ""};
    // The last material picked, until an amount is typed.
    std::string picked_material_;
    // The unit the amount field's number is in: the unit field's text when code or the user
    // last wrote the amount, kept while a unit the amount does not convert into is typed.
    std::string amount_unit_ = "kg/m^3";
    // The amount was typed since the prompt last showed one of its own: a unit chosen after
    // it names that amount rather than converting it.
    bool amount_typed_ = false;
    // Set while the prompt writes its own fields, which are then not the user's edits.
    bool writing_ = false;
    struct Writing {
        explicit Writing(frmDensity& f) : f_(f), was_(f.writing_) { f_.writing_ = true; }
        ~Writing() { f_.writing_ = was_; }
        Writing(const Writing&) = delete;
        Writing& operator=(const Writing&) = delete;
        frmDensity& f_;
        bool was_;
    };
    // Which table the material list holds: 0 none, 1 solids, 2 fluids.
    int materials_ = 0;
};

}  // namespace velmora::reference
