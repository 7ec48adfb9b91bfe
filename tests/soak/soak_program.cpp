/*
 * Builds the whole application over in-memory fakes, puts depth probes on the Calculate and Sci
 * check-box handlers, and checks the window between actions. The constructor fills /data with
 * units.txt and Currency.txt before the Application is made, then wraps the three handlers, all
 * before start() runs. Every wrapped Calculate ends in after_calculate, which queues broken mirror
 * and status rules in pending_. broken_invariants hands those over together with list bounds,
 * result shape, status caption, pointer and depth checks. Callers reset the probes before an
 * action and ask for the broken invariants after it.
 */
#include "tests/soak/soak_program.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>

#include "engine/context.h"
#include "engine/converter.h"
#include "engine/number_text.h"
#include "tests/soak/display_forms.h"
#include "window/unit_lists.h"

namespace velmora::test {
namespace {

// Reads the whole file as bytes. A file that cannot be opened reads as an empty string.
std::string read_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Writes one CRLF-terminated record such as "Length","ft",1. The flag is written as a single
// character, '0' + flag.
void add_record(std::string& file, std::string_view category, std::string_view unit, int flag) {
    file += '"';
    file += category;
    file += "\",\"";
    file += unit;
    file += "\",";
    file += static_cast<char>('0' + flag);
    file += "\r\n";
}

// Every category of the window's built-in lists with its units, and the two categories only
// the unit file names. Currencies come from the rates file, so they are left out here.
std::string unit_file_from_built_in_lists() {
    // Every category of the built-in lists except Currencies gets flag 1 for each of its units.
    // "lb/ft-s" under Viscosity is the only record written with flag 0.
    std::string file = "#,\"Unit file written for the soak\",\"categories, units, flags\",#\r\n";
    for (const window::UnitBlock& block : window::BuiltInUnitBlocks()) {
        if (block.name == "Currencies") continue;
        for (std::string_view unit : block.units) add_record(file, block.name, unit, 1);
    }
    for (std::string_view unit : {"kg", "N", "kgf", "lb", "lbf", "dyne", "g"})
        add_record(file, "Mass or Weight", unit, 1);
    for (std::string_view unit : {"Pa-s", "Poise", "cP", "m^2/s", "stoke", "cSt"})
        add_record(file, "Viscosity", unit, 1);
    add_record(file, "Viscosity", "lb/ft-s", 0);
    return file;
}

// -1 is accepted as the index, along with 0 up to count - 1. A list holding more than bound items
// is reported as well.
void check_list(const platform::ListControl& list, int bound, std::vector<std::string>& broken) {
    const int index = list.list_index();
    if (index < -1 || index >= list.list_count())
        broken.push_back(list.name() + " index " + std::to_string(index) + " of " + std::to_string(list.list_count()));
    if (list.list_count() > bound)
        broken.push_back(list.name() + " holds " + std::to_string(list.list_count()) + " items");
}

// Accepts "Error !", the rates caption, the Density, Diameter and Impedance prompts (each followed
// by two blanks), or any caption ending in " Rates". The size check above 6 requires something
// before that suffix.
bool known_status_caption(const std::string& caption, const reference::SharedValues& shared) {
    return caption == "Error !" || caption == shared.gRatesCaption || caption.rfind("Density:  ", 0) == 0 ||
           caption.rfind("Diameter:  ", 0) == 0 || caption.rfind("Impedance:  ", 0) == 0 ||
           (caption.size() > 6 && caption.compare(caption.size() - 6, 6, " Rates") == 0);
}

}  // namespace

// The shipped folder comes from a build-time macro. Currency.txt is read without an existence
// check, so a missing file gives an empty one. Both files must be added before the Application is
// constructed.
SoakProgram::SoakProgram(std::uint64_t seed) : rng_(seed) {
    const std::filesystem::path shipped(VELMORA_SHIPPED_DATA_DIR);
    shipped_units_ = std::filesystem::exists(shipped / "units.txt");
    files_.add_file("/data/units.txt",
                    shipped_units_ ? read_file(shipped / "units.txt") : unit_file_from_built_in_lists());
    files_.add_file("/data/Currency.txt", read_file(shipped / "Currency.txt"));
    app_ = std::make_unique<window::Application>(
        window::ApplicationServices{dialogs_, launcher_, files_, screen_, process_}, "/data");
    window::Form2& f = app_->main();
    // The wrapping happens after construction, so each probe encloses whatever handler the
    // Application installed on these controls.
    wrap(f.Command1.on_click, calculate, true);
    wrap(f.Check1.on_click, check1, false);
    wrap(f.Check2.on_click, check2, false);
}

// The previous handler is copied into inner, so a second wrap of the same handler nests probes.
// max_depth keeps the peak of depth, and a Calculate nested in Calculate shows 2. after_calculate
// runs only for Calculate, after depth is restored. If inner throws, depth stays raised, and
// broken_invariants then reports a handler still running.
void SoakProgram::wrap(std::function<void()>& handler, DepthProbe& probe, bool is_calculate) {
    handler = [this, inner = handler, &probe, is_calculate] {
        ++probe.runs;
        ++probe.depth;
        if (probe.depth > probe.max_depth) probe.max_depth = probe.depth;
        inner();
        --probe.depth;
        if (is_calculate) after_calculate();
    };
}

// Per the probe's reset, max_depth restarts at the current depth and runs at 0. Depth itself is
// kept.
void SoakProgram::reset_probes() {
    calculate.reset();
    check1.reset();
    check2.reset();
}

// The compact layout mirrors the result after every Calculate in Converter mode, except
// after the weight path, which ends the command before the status label is mirrored.
void SoakProgram::after_calculate() {
    window::Form2& f = form();
    // The mirror rules are checked only in Converter mode.
    if (!f.converter_mode()) return;
    if (f.Text6.text() != f.Text3.text())
        pending_.push_back("Text6 \"" + f.Text6.text() + "\" after Calculate, Text3 \"" + f.Text3.text() + "\"");
    bool weight_path = false;
    // Repeats the conversion directly with the form's texts. A failure whose text leads with 0
    // marks the weight path, which skips every rule below.
    if (f.Combo5.text() == "Mass or Weight" && f.to_unit_chosen()) {
        engine::FixedContext context(f.Combo5.text());
        context.set_texts(f.Text1.text(), f.Text2.text(), f.Text4.text());
        engine::Converter converter(app_->table(), context);
        converter.set_scale_step(false);  // as the window's direct conversion
        const engine::ConversionResult direct = converter.Convert(f.Text1.text(), f.Text2.text(), f.Text4.text());
        weight_path = !direct.ok && engine::LeadingNumber(direct.text) == 0;
    }
    if (weight_path) return;
    // A failure never looks like a success: the status label shows with it;
    // a true zero is a result and shows without it (the rates caption aside).
    const std::string category = f.Combo5.text();
    const bool zero = engine::LeadingNumber(f.Text3.text()) == 0;
    // Number formats are exempt, and zero is judged by the leading number of the result text.
    if (category != "Number formats" && zero && !f.last_result_ok() && !f.Label1.visible())
        pending_.push_back("failed result \"" + f.Text3.text() + "\" with the status label hidden");
    // A scale's result comes with its basis on the status line, a zero gauge or level too.
    const bool scale_basis = !f.scale_caption().empty() && f.Label1.caption() == f.scale_caption();
    if (category != "Currencies" && zero && f.last_result_ok() && f.Label1.visible() && !scale_basis)
        pending_.push_back("true zero \"" + f.Text3.text() + "\" with the status label shown");
    if (category == "Currencies" && !f.Label1.visible()) pending_.push_back("Currencies without the rates caption");
    // The compact status label must match the main one in both caption and visibility.
    if (f.Label7.caption() != f.Label1.caption() || f.Label7.visible() != f.Label1.visible())
        pending_.push_back("Label7 \"" + f.Label7.caption() + "\" (" + (f.Label7.visible() ? "shown" : "hidden") +
                           ") after Calculate, Label1 \"" + f.Label1.caption() + "\" (" +
                           (f.Label1.visible() ? "shown" : "hidden") + ")");
}

// Swapping pending_ out reports each queued message once and leaves pending_ empty for the next
// action.
std::vector<std::string> SoakProgram::broken_invariants() {
    std::vector<std::string> broken;
    broken.swap(pending_);
    window::Form2& f = form();

    // The item bounds are 400 or 600 for the window's lists, 100 for the prompt's unit list and
    // 400 for its material lists.
    check_list(f.List1, 400, broken);
    check_list(f.List2, 600, broken);
    check_list(f.List4, 600, broken);
    check_list(f.Combo5, 400, broken);
    check_list(f.Combo1, 400, broken);
    check_list(f.Combo2, 400, broken);
    check_list(f.Combo7, 600, broken);
    check_list(f.Combo8, 600, broken);
    reference::frmDensity& prompt = app_->prompt();
    check_list(prompt.Combo1, 100, broken);
    check_list(prompt.Combo2[0], 400, broken);
    check_list(prompt.Combo2[1], 400, broken);
    if (prompt.Combo2[0].list_count() != prompt.Combo2[1].list_count())
        broken.push_back("the prompt's material names and densities differ in number");
    // The search list is checked only while a search window exists.
    if (reference::Form4* search = app_->search()) check_list(search->List1, 400, broken);

    const std::string& result = f.Text3.text();
    // Converter mode accepts fixed, scientific or digit text. Dictionary mode accepts a definition
    // or scientific text, and an empty result is accepted in both.
    const bool shape_ok =
        f.converter_mode()
            ? result.empty() || is_fixed_text(result) || is_scientific_text(result) || is_digit_text(result)
            : result.empty() || is_definition_text(result) || is_scientific_text(result);
    if (!shape_ok) broken.push_back("Text3 holds \"" + result + "\"");

    // A scale states its basis, or why it refused, on the status line.
    const bool scale_caption = !f.scale_caption().empty() && f.Label1.caption() == f.scale_caption();
    if (!known_status_caption(f.Label1.caption(), app_->shared()) && !scale_caption)
        broken.push_back("Label1 reads \"" + f.Label1.caption() + "\"");
    // Every handler that shows the busy pointer puts the default one back on each way out.
    if (f.form.mouse_pointer() != platform::MousePointer::Default) broken.push_back("the busy pointer stays");
    // A depth left above 0 means a wrapped handler did not return normally.
    if (calculate.depth != 0 || check1.depth != 0 || check2.depth != 0)
        broken.push_back("a handler is still running between actions");
    return broken;
}

}  // namespace velmora::test
