// calc, categories and units: the window model started over the data folder,
// driven as a user would drive the window.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "cli/json_output.h"
#include "cli/verbs.h"
#include "engine/ascii_case.h"
#include "engine/compared_texts.h"
#include "engine/number_text.h"
#include "engine/scales.h"
#include "engine/value_reading.h"
#include "platform/std_file_system.h"
#include "reference/pipe_sizes.h"
#include "reference/saved_conversions.h"
#include "reference/unit_file.h"
#include "window/all_units.h"
#include "window/application.h"
#include "window/conversion_memory.h"
#include "window/status_line.h"

namespace velmora::cli {
namespace {

// Services for the window model without a desktop: messages go to stderr,
// questions are answered as the safe choice, nothing is started.
class CliDialogs : public platform::Dialogs {
public:
    explicit CliDialogs(Output& err) : err_(err) {}
    // OK lets the corrosion question fall back to converting here.
    bool ask_ok_cancel(const std::string& text, const std::string&, platform::MessageIcon) override {
        say(text);
        return true;
    }
    bool ask_yes_no(const std::string& text, const std::string&) override {
        say(text);
        return false;
    }
    void show_message(const std::string& text, const std::string&) override { say(text); }

    std::vector<std::string> said;

private:
    void say(const std::string& text) {
        err_ << "message: " << text << '\n';
        said.push_back(text);
    }
    Output& err_;
};

class NoLauncher : public platform::Launcher {
public:
    bool start(const std::string&, const std::vector<std::string>&, platform::WindowStyle) override { return false; }
    bool open(const std::string&) override { return false; }
};

class FixedScreen : public platform::Screen {
public:
    int width_twips() const override { return 1920 * 15; }
    int height_twips() const override { return 1080 * 15; }
};

class NoExit : public platform::ProcessControl {
public:
    void end_process() override {}
};

// The whole program over the data folder, started as the desktop program starts.
struct Headless {
    Headless(Output& err, std::string data_folder, std::string user_data_folder)
        : dialogs(err), app(window::ApplicationServices{dialogs, launcher, files, screen, process},
                            std::move(data_folder), std::move(user_data_folder)) {
        app.start();
        SayRatesProblems(app.rates_in_use(), err);
        // Start-up ends in the compact layout, whose Calculate reads the compact boxes.
        if (app.main().compact_layout()) app.main().mnuCompact.click();
    }
    // Picks the category meant by `wanted` in the side list; false after an error.
    bool pick_category(std::string_view verb, std::string_view wanted, Output& err) {
        platform::ListBox& list = app.main().List1;
        const auto name = ResolveCategory(verb, wanted, list.items(), err);
        if (!name) return false;
        for (int i = 0; i < list.list_count(); ++i) {
            if (list.item(i) == *name) {
                list.set_list_index(i);
                break;
            }
        }
        return true;
    }

    CliDialogs dialogs;
    NoLauncher launcher;
    platform::StdFileSystem files;
    FixedScreen screen;
    NoExit process;
    window::Application app;
};

// The number a result box shows: " 1000.000", "-40.000" or "1.235 x E+04".
double shown_number(const std::string& text) {
    const std::size_t x = text.find(" x E");
    const double mantissa = engine::LeadingNumber(text);
    if (x == std::string::npos) return mantissa;
    return mantissa * std::pow(10.0, engine::LeadingNumber(std::string_view(text).substr(x + 4)));
}

}  // namespace

int Calc(const ParsedArgs& p, Io& io) {
    if (p.positional.size() != 3 && p.positional.size() != 2)
        return UsageError("calc", "needs VALUE FROM TO, or a VALUE written with its units and TO", io.err);
    const auto options = ReadValueOptions("calc", p, io.err);
    if (!options) return kUsage;
    int digits = 0;
    if (const auto d = p.value("--digits")) {
        const char* end = d->data() + d->size();
        const auto r = std::from_chars(d->data(), end, digits);
        if (r.ec != std::errc{} || r.ptr != end || digits < 1 || digits > 15)
            return UsageError("calc", "--digits needs a whole number from 1 to 15", io.err);
    }
    // An amount the prompt could not read (neither a number nor a gas) would run the conversion with 0.
    for (const std::string_view option : {"--density", "--diameter"}) {
        const auto amount = p.value(option);
        if (amount && !engine::ReadLeadingNumber(*amount) && !(option == "--density" && engine::ReadGas(*amount)))
            return UsageError("calc", std::string(option) + " needs a number, not \"" + std::string(*amount) + "\"",
                              io.err);
    }
    auto folder = RequireDataFolder(io.env, io.err);
    if (!folder) return kUsage;
    Headless h(io.err, std::move(*folder), io.env.user_data_folder);
    window::Form2& form = h.app.main();
    if (const auto category = p.value("--category"); category && !h.pick_category("calc", *category, io.err))
        return kUsage;

    std::string_view value = p.positional[0];
    const bool number_formats = form.Combo5.text() == engine::kNumberFormats;
    form.set_decimal_comma(options->number.decimal_comma);
    form.set_inch_fraction(options->inch_fraction);
    // VALUE TO: the value's own units go into the from box, as the window puts them there.
    std::string from = p.positional.size() == 3 ? std::string(p.positional[1]) : std::string();
    if (p.positional.size() == 2) {
        const engine::ValueReading r = form.converter().ReadValue(value, {});
        const bool computed = r.kind == engine::ValueReading::Kind::Quantity;  // "60 mph * 2 h"
        // A value on a scale ("4/0 AWG", "35 API"): the scale goes into the from box.
        const auto scale = number_formats || computed || r.kind == engine::ValueReading::Kind::WithUnits
                               ? std::nullopt
                               : engine::SplitScaleValue(value);
        if (scale) {
            value = scale->value;
            from = std::string(scale->scale);
        } else if (number_formats || (r.kind != engine::ValueReading::Kind::WithUnits && !computed))
            return UsageError("calc",
                              "needs VALUE FROM TO; only a VALUE written with its units (\"5 ft 3 in\") "
                              "stands for VALUE FROM",
                              io.err);
        else if (!computed)
            from = r.units();
    }
    const auto scales = ReadScaleOptions("calc", p, form.converter(), io.err);
    if (!scales) return kUsage;
    h.app.shared().gAtmosphere = scales->atmosphere;
    h.app.shared().gGas = scales->gas;
    h.app.shared().gGasMolarMass = scales->gas_molar_mass;
    h.app.shared().gImpedance = scales->impedance;
    std::optional<reference::PipeSize> pipe;
    if (const auto designation = p.value("--pipe")) {
        pipe = reference::PipeTable::Load(h.app.data_folder()).Find(*designation);
        if (!pipe) return UsageError("calc", "--pipe names no size of pipe-sizes.tsv (as \"NPS 2 Sch 40\")", io.err);
    }

    form.Text1.set_text(std::string(value));
    form.Text2.set_text(from);
    form.Text4.set_text(std::string(p.positional.back()));
    if (const auto density = p.value("--density"))
        h.app.prompt().accept("Density", *density, p.value("--density-unit").value_or("kg/m^3"));
    if (const auto diameter = p.value("--diameter"))
        h.app.prompt().accept("Diameter", *diameter, p.value("--diameter-unit").value_or("m"));
    if (pipe) h.app.prompt().accept_pipe(*pipe);
    form.set_digits(digits);
    if (p.has("--sci")) form.Check1.set_value(platform::CheckBox::Checked);
    form.Command1.set_value(true);
    // Read before anything else asks the window's converter: a reading of the value hides the
    // status label, as a new conversion does.
    const bool status_shown = form.Label1.visible();

    // A scale reads its value whole ("4/0" AWG): no note on how the number was read.
    const bool scale_read = form.last_result_ok() && !form.scale_caption().empty();
    // Two number formats named in another category give digits too.
    const bool radix_digits = number_formats || form.last_calculation().digits;
    // The value's own units took the from box's place, as in the window: the note tells what was
    // read against the from-unit used.
    const std::string used_from = form.Text2.text();
    std::string note =
        radix_digits || scale_read ? std::string() : ValueWarning(form.last_calculation().outcome, value, used_from);
    if (note.empty() && !radix_digits && !from.empty() && used_from != from)
        note = "it carries its own units (" + used_from + "), which take the place of the from-unit \"" + from + "\"";
    if (!note.empty()) io.err << "velmora-cli: value \"" << value << "\": " << note << '\n';
    const bool reciprocal = form.last_result_ok() && form.last_calculation().reciprocal;
    if (reciprocal) io.err << "velmora-cli: reciprocal conversion\n";

    const std::string& result = form.Text3.text();
    // A true zero is a result; a failure shows a zero too ("0" with --digits).
    const bool ok = form.last_result_ok();
    if (p.has("--json")) {
        nlohmann::ordered_json j;
        j["input"] = {{"value", value},
                      {"from", form.Text2.text()},
                      {"to", p.positional.back()},
                      {"category", form.Combo5.text()}};
        if (const auto d = p.value("--density"))
            j["input"]["density"] = {{"amount", *d}, {"unit", p.value("--density-unit").value_or("kg/m^3")}};
        if (const auto d = p.value("--diameter"))
            j["input"]["diameter"] = {{"amount", *d}, {"unit", p.value("--diameter-unit").value_or("m")}};
        if (pipe) j["input"]["pipe"] = {{"size", *p.value("--pipe")}, {"statement", reference::PipeStatement(*pipe)}};
        j["result"] = result;
        j["number"] = ok && !digits ? nlohmann::ordered_json(shown_number(result)) : nlohmann::ordered_json(nullptr);
        j["ok"] = ok;
        if (reciprocal) j["reciprocal"] = true;
        const std::string& written = form.last_calculation().written;
        j["written"] = ok && !written.empty() ? nlohmann::ordered_json(written) : nlohmann::ordered_json(nullptr);
        j["status"] = status_shown ? nlohmann::ordered_json(form.Label1.caption()) : nlohmann::ordered_json(nullptr);
        const std::string& why = h.app.presenter().StatusText.caption();
        j["reason"] = !ok && !why.empty() ? nlohmann::ordered_json(why) : nlohmann::ordered_json(nullptr);
        j["messages"] = h.dialogs.said;
        j["warnings"] = note.empty() ? nlohmann::ordered_json::array() : nlohmann::ordered_json::array({note});
        j["rates"] = RatesJson(h.app.rates_in_use());
        WriteJson(j, io.out);
    } else {
        io.out << result << '\n';
    }
    if (status_shown) io.err << form.Label1.caption() << '\n';
    if (ok && form.last_calculation().facts.used_rates)
        if (const std::string old = OldRatesLine(h.app.rates_in_use()); !old.empty()) io.err << old << '\n';
    // A failure says why, as the window's status line does.
    if (!ok) {
        const std::string why = h.app.presenter().StatusText.caption();
        if (!why.empty()) io.err << "velmora-cli: " << why << '\n';
    }
    if (const auto log = p.value("--log")) {
        const auto c = window::CaptureConversion(h.app, reference::LocalTimeText(h.files.now()));
        if (c && !AppendLog(*log, *c, io.err)) return kUsage;
    }
    return ok ? kSuccess : kFailed;
}

int Categories(const ParsedArgs& p, Io& io) {
    if (!p.positional.empty()) return UsageError("categories", "takes no arguments", io.err);
    auto folder = RequireDataFolder(io.env, io.err);
    if (!folder) return kUsage;
    // The side list's categories come from the unit file alone: no window is needed. The side
    // list is sorted as a sorted list control sorts, without regard to case.
    std::vector<std::string> names = ReadCategoryNames(*folder);
    std::stable_sort(names.begin(), names.end(),
                     [](const std::string& a, const std::string& b) { return engine::LessIgnoringCase(a, b); });
    for (const std::string& name : names) io.out << name << '\n';
    return kSuccess;
}

int Units(const ParsedArgs& p, Io& io) {
    if (p.positional.size() != 1) return UsageError("units", "needs one CATEGORY", io.err);
    auto folder = RequireDataFolder(io.env, io.err);
    if (!folder) return kUsage;
    Headless h(io.err, std::move(*folder), io.env.user_data_folder);
    if (!h.pick_category("units", p.positional[0], io.err)) return kUsage;
    for (const std::string& item : h.app.main().List2.items()) io.out << item << '\n';
    return kSuccess;
}

}  // namespace velmora::cli

namespace velmora::cli {
namespace {

// The first category, in the side list's order, that lists unit (letter case aside).
std::optional<std::string> category_listing(const std::string& data_folder, std::string_view unit,
                                            const std::vector<std::string>& categories) {
    const std::vector<std::string> listing =
        reference::UnitCatalog::Read(platform::StdFileSystem(), data_folder).listing(unit);
    for (const std::string& c : categories)
        if (std::find(listing.begin(), listing.end(), c) != listing.end()) return c;
    return std::nullopt;
}

}  // namespace

int All(const ParsedArgs& p, Io& io) {
    if (p.positional.size() != 2) return UsageError("all", "needs VALUE FROM", io.err);
    auto folder = RequireDataFolder(io.env, io.err);
    if (!folder) return kUsage;
    const std::string data_folder = *folder;
    Headless h(io.err, std::move(*folder), io.env.user_data_folder);
    window::Form2& form = h.app.main();
    const std::string_view value = p.positional[0];
    const std::string_view from = p.positional[1];
    if (const auto category = p.value("--category")) {
        if (!h.pick_category("all", *category, io.err)) return kUsage;
    } else {
        const auto found = category_listing(data_folder, from, form.List1.items());
        if (found) {
            h.pick_category("all", *found, io.err);
        } else {
            // The currencies come from the rates file, not the unit file.
            h.pick_category("all", engine::kCurrencies, io.err);
            const std::string wanted = engine::ToUpper(from);
            const auto& names = form.List2.items();
            if (std::none_of(names.begin(), names.end(),
                             [&](const std::string& n) { return engine::ToUpper(n) == wanted; }))
                return UsageError("all",
                                  "no category lists the unit \"" + std::string(from) + "\"; name one with --category",
                                  io.err);
        }
    }
    form.Text1.set_text(std::string(value));
    form.Text2.set_text(std::string(from));
    const window::AllUnitsTable t = window::AllUnitsForWindow(h.app);
    bool any = false;
    for (const window::AllUnitsRow& row : t.rows) any = any || row.ok;
    if (p.has("--json")) {
        nlohmann::ordered_json j;
        j["input"] = {{"value", value}, {"from", from}, {"category", t.category}};
        j["note"] = t.note.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(t.note);
        j["rows"] = nlohmann::ordered_json::array();
        const bool number_formats = t.category == engine::kNumberFormats;
        for (const window::AllUnitsRow& row : t.rows) {
            j["rows"].push_back(
                {{"unit", row.unit},
                 {"result", row.shown},
                 {"full", row.full},
                 {"number", row.ok && !number_formats ? nlohmann::ordered_json(engine::LeadingNumber(row.full))
                                                      : nlohmann::ordered_json(nullptr)},
                 {"ok", row.ok}});
        }
        WriteJson(j, io.out);
    } else {
        if (!t.note.empty()) io.err << t.note << '\n';
        for (const window::AllUnitsRow& row : t.rows) io.out << row.unit << '\t' << row.shown << '\n';
    }
    return any ? kSuccess : kFailed;
}

}  // namespace velmora::cli
