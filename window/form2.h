// The main window's model: every control under its own name, the start-up,
// the Calculate command, the unit lists, the side list and the small commands.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/context.h"
#include "engine/converter.h"
#include "engine/unit_table.h"
#include "platform/controls.h"
#include "platform/services.h"
#include "reference/compared_texts.h"
#include "reference/shared_values.h"
#include "window/calculation_record.h"
#include "window/ports.h"
#include "window/substitution.h"

namespace velmora::window {

// What the window needs from the process around it.
struct Form2Services {
    platform::Dialogs& dialogs;
    platform::Screen& screen;
    platform::ProcessControl& process;
    const platform::FileSystem& files;  // the data folder is read through it
};

// The pieces other parts build; unset ones are null ports that do nothing.
struct Form2Ports {
    DensityPromptPort* prompt = nullptr;
    RatesPort* rates = nullptr;
    SearchPort* search = nullptr;
    TextFilesPort* text_files = nullptr;
    DictionaryPort* dictionary = nullptr;
};

inline constexpr std::string_view kAppTitle = "Velmora";
inline constexpr std::string_view kGeneralCategoryHeading = "   - General Category -";
// Twips of the window's outer height outside its panels: caption, menu bar and bottom border.
inline constexpr int kFormFrameHeight = 675;

class Form2 : private engine::ConversionContext {
public:
    // data_folder holds units.txt and vmbg.jpg.
    Form2(engine::UnitTable& table, reference::SharedValues& shared, Form2Services services, std::string data_folder);
    ~Form2() override;
    Form2(const Form2&) = delete;
    Form2& operator=(const Form2&) = delete;

    void plug(Form2Ports ports);

    engine::Converter& converter() { return converter_; }
    // Who is told of each conversion the window asks of the engine: Calculate's, and those
    // that describe its result. None when null.
    void observe_conversions(engine::ConversionObserver* observer) {
        conversions_ = observer;
        converter_.set_observer(observer);
    }
    engine::ConversionObserver* conversion_observer() const { return conversions_; }
    const std::string& data_folder() const { return data_folder_; }
    const platform::FileSystem& files() const { return services_.files; }
    reference::SharedValues& shared() { return shared_; }

    // The window itself.
    platform::Form form{"Form2"};
    // Outside both panels.
    platform::CommandButton Command2{"Command2"};  // switches the layout; placed out of sight, pressed by code
    // The categories, hidden: its click loads the built-in unit lists.
    platform::ComboBox Combo5{"Combo5", platform::ComboStyle::DropDownList, platform::Sorting::Sorted};
    platform::ComboBox Combo1{"Combo1", platform::ComboStyle::Editable, platform::Sorting::Sorted};  // dictionary term
    platform::PictureBox Picture1{"Picture1"};  // compact layout panel
    platform::PictureBox Picture2{"Picture2"};  // normal layout panel
    // Normal layout (in Picture2).
    platform::OptionArray Option1{"Option1", 2};                  // mode: 0 Converter, 1 Dictionary
    platform::ListBox List1{"List1", platform::Sorting::Sorted};  // side list: categories or terms
    platform::TextBox Text1{"Text1"};                             // value
    platform::TextBox Text2{"Text2"};                             // from unit
    platform::TextBox Text4{"Text4"};                             // to unit
    platform::ListBox List2{"List2"};                             // from-unit list
    platform::ListBox List4{"List4"};                             // to-unit list
    platform::TextBox Text3{"Text3"};                             // result or definition; several lines
    platform::CheckBox Check1{"Check1"};                          // scientific format
    platform::Label Label3{"Label3"};                             // "Sci": flips Check1
    platform::CommandButton Command5{"Command5"};                 // Swap
    platform::CommandButton Command1{"Command1"};  // Calculate (Define in dictionary mode); default button
    platform::Label Label1{"Label1"};              // status label
    platform::Label Label6{"Label6"};              // layout title
    platform::Label Label4{"Label4"};              // "Find": opens the search window
    // Compact layout (in Picture1); Combo2 is its category combo.
    platform::ComboBox Combo2{"Combo2", platform::ComboStyle::DropDownList, platform::Sorting::Sorted};
    platform::TextBox Text5{"Text5"};                                     // value
    platform::ComboBox Combo7{"Combo7", platform::ComboStyle::Editable};  // from unit
    platform::ComboBox Combo8{"Combo8", platform::ComboStyle::Editable};  // to unit
    platform::TextBox Text6{"Text6"};                                     // result, mirror of Text3; several lines
    platform::CheckBox Check2{"Check2"};                                  // scientific format, mirror of Check1
    platform::Label Label2{"Label2"};                                     // "Sci": flips Check1
    platform::CommandButton Command4{"Command4"};                         // Calculate: presses Command1
    platform::CommandButton Command3{"Command3"};                         // Swap
    platform::Label Label7{"Label7"};                                     // status label, mirror of Label1
    platform::Label Label5{"Label5"};                                     // layout title
    // Lines: 0 and 1 in the compact panel, 2 and 3 in the normal one.
    std::array<platform::Line, 4> Line1{platform::Line{"Line1", 0}, platform::Line{"Line1", 1},
                                        platform::Line{"Line1", 2}, platform::Line{"Line1", 3}};
    // Menus.
    platform::MenuItem mnuFile{"mnuFile"};        // File
    platform::MenuItem mnuExit{"mnuExit"};        // File > Exit
    platform::MenuItem mnuHelp{"mnuHelp"};        // Help: offers help.txt
    platform::MenuItem mnuUC{"mnuUC"};            // Velmora and Dictionary (F1)
    platform::MenuItem mnuAC{"mnuAC"};            // Alloys and Compositions (F3)
    platform::MenuItem mnuOptions{"mnuOptions"};  // Edit
    platform::MenuItem mnuCompact{"mnuCompact"};  // Edit > Compact Mode (F2), checked in the compact layout
    // Dictionary mode from either layout: the compact one has no option buttons.
    platform::MenuItem mnuDictionary{"mnuDictionary"};
    platform::MenuItem line11{"line11"};                // separator
    platform::MenuItem mnuSettings{"mnuSettings"};      // Settings
    platform::MenuItem mnuCurr{"mnuCurr"};              // Currencies.txt
    platform::MenuItem mnuUnitsList{"mnuUnitsList"};    // Units.txt
    platform::MenuItem mnuValidUnits{"mnuValidUnits"};  // Valid-Units.txt

    // Start-up and the window's own events.
    void Form_Load();
    void Form_Activate();
    void Form_Unload();

    // Engine operations of the window, with its state as context.
    std::string GetResult(engine::Value value, std::string_view from, std::string_view to);
    std::string GetResult2(engine::Value t1, std::string_view c2, std::string_view cA, double cf, std::string_view cB,
                           std::string_view c4, std::string_view cr);

    // Writes Text3 from the chain of the category; stops at the first non-zero result.
    void RunEquivalenceChain(std::string_view category, engine::Value value, std::string_view from,
                             std::string_view to);

    bool converter_mode() const { return Option1[0].value(); }
    bool dictionary_mode() const { return Option1[1].value(); }
    bool compact_layout() const { return mnuCompact.checked(); }

    // How many times Calculate has run: lets tests prove an action ran it once.
    int calculate_count() const { return calculate_count_; }
    // A Calculate is under way, or a unit list's click that ends in one: the controls set
    // meanwhile are not yet a result to describe.
    bool calculating() const { return calculating_; }

    // The precision of results: 0 keeps the standard display (cut to a few decimals), 1 to 15
    // rounds them to that many significant digits. Takes effect at the next Calculate.
    void set_digits(int digits);
    int digits() const { return digits_; }

    // How values are read and results written (form2_values.cpp): the decimal comma
    // ("2,5" is 2.5; otherwise refused), and inches to the nearest 1/N in the status line
    // and Copy as text (0: off). Take effect at the next Calculate.
    void set_decimal_comma(bool comma) { decimal_comma_ = comma; }
    bool decimal_comma_chosen() const { return decimal_comma_; }
    void set_inch_fraction(int n);
    int inch_fraction_chosen() const { return inch_fraction_; }

    // Whether a to-unit is chosen, as the derived paths need: picked in List4, or written into
    // Text4 (typed, swapped) since List4 was last filled. A typed unit no row equals leaves
    // List4 without a selection and still counts.
    bool to_unit_chosen() const { return List4.list_index() != -1 || to_unit_in_place_; }

    // While set, a message a conversion shows (the Roman-numeral limit) reaches the record
    // only, for the status line: a Calculate the user did not ask for opens no box.
    void set_quiet_messages(bool quiet) { quiet_messages_ = quiet; }

    // The value box's text as Calculate reads its number: without the scale's name where the
    // value was written with it ("4/0" of "4/0 AWG"), else the text itself.
    std::string value_for_reading() const {
        return !scale_value_.empty() && Text1.text() == scale_written_ ? scale_value_ : Text1.text();
    }

    // What the last Calculate read, found and showed, for the status line and the copies.
    const CalculationRecord& last_calculation() const { return record_; }
    // Runs at the end of every Calculate, after the result and the status label are shown.
    std::function<void()> on_calculated;
    // Whether the last Calculate in Converter mode left a result in Text3:
    // its direct conversion succeeded (a true 0 included), or after a failed
    // one a chain or derived path wrote a non-zero result. False before any.
    bool last_result_ok() const { return last_result_ok_; }
    // The last Calculate's scale: its basis or why it refused; empty when none was named.
    const std::string& scale_caption() const { return scale_caption_; }
    // What the status label's caption stands for: the density or diameter a derived path
    // asks for, or None for "Error !" and the rates caption.
    reference::PromptKind status_kind() const { return status_kind_; }

private:
    // ConversionContext: what GetResult reads of the window.
    std::string_view category() const override { return Combo5.text(); }
    std::string_view value_text() const override { return Text1.text(); }
    std::string_view from_text() const override { return Text2.text(); }
    std::string_view to_text() const override { return Text4.text(); }
    void hide_status() override { Label1.set_visible(false); }
    void show_message(std::string_view text) override;
    void focus_value() override { Text1.set_focus(); }
    engine::NumberOptions number_options() const override { return {decimal_comma_}; }
    int inch_fraction() const override { return inch_fraction_; }

    void wire();
    void lay_out();
    void design_states();

    // Handlers.
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Combo5_Click();
    void Combo1_Click();
    void Combo2_Click();
    void Combo7_Change();
    void Combo7_Click();
    void Combo8_Change();
    void Combo8_Click();
    void List1_Click();
    void List2_Click();
    void List4_Click();
    void Check1_Click();
    void Check2_Click();
    void Label1_Click();
    void Label2_Click();
    void Label3_Click();
    void Label4_Click();
    void Label7_Click();
    void Option1_Click(int Index);
    void Text1_GotFocus();
    void Text2_GotFocus();
    void Text3_GotFocus();
    void Text4_GotFocus();
    void Text5_GotFocus();
    void Text6_GotFocus();
    void Text3_Change();
    void Text5_Change();
    void mnuExit_Click();
    void mnuHelp_Click();
    void mnuCompact_Click();
    void mnuDictionary_Click();
    void mnuCurr_Click();
    void mnuUnitsList_Click();
    void mnuValidUnits_Click();

    // Calculate's steps in the engine's order, and its derived-quantity paths.
    void register_steps();
    engine::StepOutcome chain_step(const engine::StepRequest& request, engine::ConversionResult& result);
    engine::StepOutcome derived_step(engine::ConversionResult& result);
    engine::StepOutcome across_step(engine::ConversionResult& result);
    engine::ScaleSettings scale_settings() const;
    void corrosion_path();
    void weight_path();
    void flow_path();
    void viscosity_path();
    void rotation_path();
    void run_rules(std::span<const EquivalenceRule> rules, const std::string& key, engine::Value value,
                   std::string_view from, std::string_view to);
    void apply_synonym_in_place(platform::TextBox& box);
    void set_rates_caption();
    void arrange_converter_mode();
    void arrange_dictionary_mode();
    void load_units_from_file(const std::string& category);
    double density() const;
    double diameter() const;
    // The result box's text in the display format (the standard one, or the chosen digits).
    std::string display(double v, bool scientific) const;
    void define(std::string_view term);
    // Keeps the failure caption of a category: a density, diameter or rates caption left
    // from another category gives way to "Error !".
    void keep_caption_to_category(const std::string& category);
    // The row of list that equals box's unit is highlighted, or none.
    void follow_box(platform::ListBox& list, const platform::TextBox& box);
    void finish_calculation();
    // The layout switch: the inputs of the layout left go into the other one.
    void carry_inputs_to_compact();
    // The side list highlights the category Calculate uses, without a Click.
    void show_category_in_use();
    void carry_inputs_to_normal();
    // The status label's caption back to "Error !".
    void show_error_caption();
    void style_status_labels();
    // A derived path readies the prompt for its category; the caption then names the value.
    void prepare_prompt(std::string_view category);
    // Units written in the value box take the from box's place, and give it back once
    // the value no longer carries them: the from box never shows a unit not used. A value
    // written with its scale's name ("4/0 AWG", "35 API") puts the scale there the same way.
    void take_units_from_value();
    // What the record keeps of the value's reading and of a result in several units.
    void record_value_reading(const engine::ConversionResult& direct);

    engine::UnitTable& table_;
    reference::SharedValues& shared_;
    Form2Services services_;
    std::string data_folder_;
    engine::Converter converter_;

    NullDensityPrompt null_prompt_;
    NullRates null_rates_;
    NullSearch null_search_;
    NullTextFiles null_text_files_;
    NullDictionary null_dictionary_;
    Form2Ports ports_;
    int calculate_count_ = 0;
    bool calculating_ = false;
    engine::ConversionObserver* conversions_ = nullptr;
    // What the engine said of the last units alone, for the next Calculate's description.
    KeptForUnits<engine::Explanation> explained_units_;
    KeptForUnits<std::optional<double>> one_unit_;
    int digits_ = 0;
    bool quiet_messages_ = false;
    CalculationRecord record_;
    // A to-unit stands in Text4 since List4 was last filled: typed, swapped or picked. The
    // derived paths wait for one, as they wait for a pick in List4.
    bool to_unit_in_place_ = false;
    platform::Subscription to_list_watch_;
    std::string scale_caption_;  // a scale's basis or refusal, for the status line
    engine::FrontSteps steps_;   // Calculate's chains, derived paths and pairs across quantities
    bool steps_ran_ = false;     // the walk failed and Calculate's own steps took the request
    bool weight_ended_ = false;  // the weight path answered: it ends the command
    bool across_answered_ = false;
    bool last_result_ok_ = false;
    reference::PromptKind status_kind_ = reference::PromptKind::None;
    // Set while the layout switch carries the inputs over: the compact category pick then
    // only shows the category, leaving the units as they are.
    bool carrying_ = false;
    // The converter as the user left it for Dictionary mode, given back on return.
    struct ConverterState {
        std::string category;
        std::string value;
        std::string from;
        std::string to;
    };
    std::optional<ConverterState> left_converter_;
    // Set while the category left for Dictionary mode is picked again: its question was
    // answered when it was first picked.
    bool restoring_ = false;
    // Dictionary mode was chosen from the compact layout (it shows in the normal one): the way
    // back returns there. And the term it last showed, shown again on the next visit.
    bool dictionary_from_compact_ = false;
    std::string dictionary_term_;
    bool decimal_comma_ = false;
    int inch_fraction_ = 0;
    std::string from_before_units_;  // the from box's text before a value's units took its place
    std::string units_in_from_box_;  // the units put there, empty when none
    std::string scale_written_;      // the value box's text when it was a value on a scale
    std::string scale_value_;        // that text without the scale's name ("4/0")
};

}  // namespace velmora::window
