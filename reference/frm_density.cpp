// The density and diameter prompt.
#include "reference/frm_density.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <initializer_list>
#include <string>

#include "engine/number_text.h"
#include "engine/result_format.h"
#include "engine/scales.h"
#include "engine/value_reading.h"
#include "reference/compared_texts.h"
#include "reference/materials.h"

namespace velmora::reference {
namespace {

std::string prompt_text(PromptKind kind) { return "Please specify " + std::string(KindWord(kind)) + " and its Units:"; }

constexpr std::array<std::string_view, 10> kDensityUnits{"kg/m^3",  "g/m^3",  "oz/in^3", "kg/cm^3",   "lb/in^3",
                                                         "lb/ft^3", "g/cm^3", "g/mm^3",  "slug/cm^3", "slug/mm^3"};
constexpr std::array<std::string_view, 6> kDiameterUnits{"cm", "mm", "m", "in", "mil", "ft"};
constexpr std::array<std::string_view, 3> kImpedanceUnits{"ohm", "kilo_ohm", "mega_ohm"};
constexpr std::string_view kOhm = "ohm";
// The impedances signal levels are given against: radio and test gear, video and cable,
// audio lines.
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kImpedances{
    {{"50 Ω", "50"}, {"75 Ω", "75"}, {"600 Ω", "600"}}};

constexpr std::string_view kMetre = "m";
constexpr std::string_view kUnspecified = "<Unspecified>";

enum class Materials { None, Solids, Fluids, Impedances };

struct Need {
    std::string_view category;
    PromptKind kind;
    Materials materials;
};

// The categories whose conversions need a value from the prompt.
constexpr std::array<Need, 5> kNeeds{{
    {kCorrosionRate, PromptKind::Density, Materials::Solids},
    {kFlowrate, PromptKind::Density, Materials::Fluids},
    {kViscosity, PromptKind::Density, Materials::Fluids},
    {kVelocity, PromptKind::Diameter, Materials::None},
    {kSignalLevel, PromptKind::Impedance, Materials::Impedances},
}};

const Need* need_of(std::string_view category) {
    const auto it = std::find_if(kNeeds.begin(), kNeeds.end(), [&](const Need& n) { return n.category == category; });
    return it == kNeeds.end() ? nullptr : &*it;
}

// Layout in twips.
constexpr int kFormWidth = 4710;
constexpr int kFormHeight = 2385;

}  // namespace

PromptKind KindNeededBy(std::string_view category) {
    const Need* need = need_of(category);
    return need == nullptr ? PromptKind::None : need->kind;
}

frmDensity::frmDensity(const engine::UnitTable& table, SharedValues& shared, platform::CommandButton& calculate,
                       const platform::Form& main_form, platform::Screen& screen)
    : converter_(table, own_context_), shared_(shared), calculate_(calculate), main_form_(main_form), screen_(screen) {
    form.set_caption("Specify additional parameter");
    form.set_visible(false);
    form.set_geometry({0, 0, kFormWidth, kFormHeight});

    Label1.set_caption(prompt_text(kind_));
    Label1.set_geometry({120, 120, 4350, 255});
    Text1.set_text("0");
    Text1.set_geometry({120, 480, 1935, 315});
    Combo1.set_text("<Unspecified>");
    Combo1.set_geometry({2175, 480, 2295, 315});
    Combo2[0].set_text(std::string(kUnspecified));
    Combo2[0].set_geometry({120, 960, 4350, 315});
    Combo2[1].set_geometry({120, 960, 4350, 315});
    Combo2[1].set_visible(false);
    Command1.set_caption("OK");
    Command1.set_default(true);
    Command1.set_geometry({1080, 1440, 1215, 375});
    Command2.set_caption("Cancel");
    Command2.set_cancel(true);
    Command2.set_geometry({2415, 1440, 1215, 375});
    // Where the material list stands for a density; shown when a diameter is asked for.
    Command3.set_caption("Pipe size...");
    Command3.set_geometry({120, 960, 1935, 375});
    Command3.set_visible(false);

    int tab = 0;
    for (platform::Control* c :
         std::initializer_list<platform::Control*>{&Text1, &Combo1, &Combo2[0], &Command3, &Command1, &Command2}) {
        c->set_tab_index(tab++);
        form.focus_scope().add(*c);
    }

    Command1.on_click = [this] { Command1_Click(); };
    Command2.on_click = [this] { Command2_Click(); };
    Command3.on_click = [this] { Command3_Click(); };
    Combo2[0].on_click = [this] { Combo2_Click(); };
    Combo1.on_change = [this] { Combo1_Change(); };
    Combo1.on_click = [this] { Combo1_Change(); };
    Text1.on_change = [this] { Text1_Change(); };
    Text1.on_got_focus = [this] { Text1_GotFocus(); };
    form.on_got_focus = [this] { Form_GotFocus(); };
    form.on_unload = [this] { Form_QueryUnload(); };
}

void frmDensity::LoadParameterCombo(std::string_view kind) { load_units(KindNamed(kind)); }

void frmDensity::load_units(PromptKind kind) {
    const Writing writing(*this);
    std::string typed = Combo1.text();  // clearing the list empties the field too
    Combo1.clear();
    if (kind == PromptKind::Density) {
        for (std::string_view unit : kDensityUnits) Combo1.add_item(std::string(unit));
    } else if (kind == PromptKind::Diameter) {
        for (std::string_view unit : kDiameterUnits) Combo1.add_item(std::string(unit));
    } else if (kind == PromptKind::Impedance) {
        for (std::string_view unit : kImpedanceUnits) Combo1.add_item(std::string(unit));
    }
    if (kind != PromptKind::None) {
        kind_ = kind;
        Label1.set_caption(prompt_text(kind));
        Command3.set_visible(kind == PromptKind::Diameter);
    }
    Combo1.set_text(std::move(typed));
}

void frmDensity::load_materials(bool solids) {
    materials_ = static_cast<int>(solids ? Materials::Solids : Materials::Fluids);
    Combo2[0].clear();
    Combo2[1].clear();
    for (const MaterialDensity& row : solids ? SolidDensities() : FluidDensities()) {
        Combo2[0].add_item(std::string(row.name));
        Combo2[1].add_item(std::string(row.density));
    }
}

void frmDensity::load_impedances() {
    materials_ = static_cast<int>(Materials::Impedances);
    Combo2[0].clear();
    Combo2[1].clear();
    for (const auto& [name, ohms] : kImpedances) {
        Combo2[0].add_item(std::string(name));
        Combo2[1].add_item(std::string(ohms));
    }
}

void frmDensity::LoadSolidDensities() { load_materials(true); }

void frmDensity::LoadFluidDensities() { load_materials(false); }

bool frmDensity::Prepare(std::string_view category, platform::Label& main_status) {
    const Need* need = need_of(category);
    if (need == nullptr) return false;
    const bool density = need->kind == PromptKind::Density;
    const bool impedance = need->kind == PromptKind::Impedance;

    // An open prompt asking for this kind keeps what the user is typing; otherwise it shows
    // the value in use.
    const bool refill = !form.visible() || kind_ != need->kind;
    load_units(need->kind);
    Combo2[0].set_visible(density || impedance);
    if (refill || static_cast<int>(need->materials) != materials_) {
        if (need->materials == Materials::Solids) LoadSolidDensities();
        if (need->materials == Materials::Fluids) LoadFluidDensities();
        if (need->materials == Materials::Impedances) load_impedances();
    }
    if (refill) show_in_use();

    // The caption names what the next Calculate uses, never a text not yet accepted.
    const InUse& v = density ? density_ : impedance ? impedance_ : diameter_;
    std::string caption(KindWord(need->kind));
    caption += ":  ";
    caption += v.amount;
    caption += "  ";
    caption += v.unit;
    main_status.set_caption(std::move(caption));
    return true;
}

void frmDensity::Open(std::string_view status_caption, std::string_view side_list_category) {
    if (CaptionKind(status_caption) == PromptKind::None) return;
    const PromptKind asked = kind_;
    load_units(KindNeededBy(side_list_category));
    if (!form.visible() || kind_ != asked) show_in_use();
    if (!placed_) {
        place_beside_main_window();
        placed_ = true;
    }
    form.set_visible(true);
    Text1.set_focus();
    select_amount();
}

void frmDensity::reset_if_asking_for(PromptKind kind) {
    if (kind_ == kind) show_in_use();
}

frmDensity::InUse* frmDensity::in_use_of_prompt() {
    if (kind_ == PromptKind::Density) return &density_;
    if (kind_ == PromptKind::Diameter) return &diameter_;
    if (kind_ == PromptKind::Impedance) return &impedance_;
    return nullptr;
}

void frmDensity::show_in_use() {
    const InUse* v = in_use_of_prompt();
    if (v == nullptr) return;
    const Writing writing(*this);
    picked_material_.clear();
    amount_unit_ = v->unit;
    amount_typed_ = false;
    Text1.set_text(v->amount);
    Combo1.set_text(v->unit);
    if (v != &diameter_) Combo2[0].set_text(v->material.empty() ? std::string(kUnspecified) : v->material);
}

void frmDensity::accept(std::string_view kind, std::string_view amount, std::string_view unit) {
    LoadParameterCombo(kind);
    const Writing writing(*this);
    Text1.set_text(std::string(amount));
    Combo1.set_text(std::string(unit));
    amount_unit_ = unit;
    amount_typed_ = true;
    picked_material_.clear();
    Command1.press();
}

void frmDensity::place_beside_main_window() {
    const int left = main_form_.left() + static_cast<int>(0.15 * main_form_.width());
    // Kept on the screen: a very small screen would put the title bar above its top.
    const int top = std::max(0, (screen_.height_twips() - form.height()) / 2 - 500);
    form.set_geometry({left, top, form.width(), form.height()});
}

void frmDensity::Command1_Click() {
    form.set_visible(false);
    if (kind_ == PromptKind::Density) {
        const bool unchanged =
            !accepted_density_text_.empty() && Text1.text() == accepted_density_text_ && Combo1.text() == kDensityUnit;
        // A material's density stands as picked, in any unit; typing an amount makes it the
        // user's own value.
        const bool picked = !picked_material_.empty();
        if (!unchanged) shared_.gDensity = read_density(picked);
        // The field now shows the stored value in kg/m^3, so the unit goes with it; gDensity
        // keeps every digit (hydrogen's 0.0851 must not become 0.08).
        accepted_density_text_ = engine::FormatFixed(engine::LeadingNumber(shared_.gDensity), 1, 2).text;
        const Writing writing(*this);
        Combo1.set_text(std::string(kDensityUnit));
        Text1.set_text(accepted_density_text_);
        amount_unit_ = kDensityUnit;
        amount_typed_ = false;
        if (!unchanged) density_.material = picked ? picked_material_ : std::string();
        density_.amount = accepted_density_text_;
        density_.unit = kDensityUnit;
        shared_.gDensityMaterial = density_.material;
    } else if (kind_ == PromptKind::Diameter) {
        shared_.gDiameter = converter_.GetResult(Text1.text(), Combo1.text(), kMetre);
        diameter_ = {Text1.text(), Combo1.text(), {}};
    } else if (kind_ == PromptKind::Impedance) {
        // An amount that reads as no resistance above 0 leaves no impedance: no guess.
        const engine::ConversionResult r = converter_.Convert(Text1.text(), Combo1.text(), kOhm);
        const double ohms = r.ok ? engine::LeadingNumber(r.text) : 0;
        shared_.gImpedance = ohms > 0 && std::isfinite(ohms) ? ohms : 0;
        impedance_ = {shared_.gImpedance > 0 ? engine::PlainNumber(shared_.gImpedance) : std::string("0"),
                      std::string(kOhm), picked_material_};
        const Writing writing(*this);
        Text1.set_text(impedance_.amount);
        Combo1.set_text(impedance_.unit);
        amount_unit_ = kOhm;
        amount_typed_ = false;
    }
    picked_material_.clear();
    shared_.gParamUnit = Combo1.text();
    calculate_.press();
}

// The amount as a density in kg/m^3: a number in the unit box's unit, a number on a scale
// ("35 API", "12 Brix"), or a gas ("air", "natural gas 0.65"), which also becomes the gas
// standard volumes convert to a mass with and stands at 0 degC and 101.325 kPa.
std::string frmDensity::read_density(bool picked) {
    const std::string amount = Text1.text();
    if (picked) {
        if (const std::optional<engine::Gas> gas = engine::ReadGas(picked_material_)) set_gas(*gas);
        return converter_.GetResult(amount, Combo1.text(), kDensityUnit);
    }
    if (!engine::StrictValue(amount)) {
        if (const std::optional<engine::Gas> gas = engine::ReadGas(amount)) {
            set_gas(*gas);
            constexpr double kNormalMolarVolume = 8.314462618 * 273.15 / engine::kStandardAtmosphere;  // m^3/mol
            return engine::NumberText(gas->molar_mass / kNormalMolarVolume);
        }
    }
    // A scale written after the number.
    std::size_t at = 0;
    while (at < amount.size() && (std::isdigit(static_cast<unsigned char>(amount[at])) || amount[at] == '.' ||
                                  amount[at] == '-' || amount[at] == '+' || amount[at] == ' '))
        ++at;
    if (at > 0 && at < amount.size() && engine::NamesScale(amount.substr(at)))
        return converter_.GetResult(amount.substr(0, at), amount.substr(at), kDensityUnit);
    return converter_.GetResult(amount, Combo1.text(), kDensityUnit);
}

void frmDensity::set_gas(const engine::Gas& gas) {
    shared_.gGas = gas.name;
    shared_.gGasMolarMass = gas.molar_mass;
}

void frmDensity::Command3_Click() {
    if (!choose_pipe) return;
    if (const std::optional<PipeSize> pipe = choose_pipe()) accept_pipe(*pipe);
}

void frmDensity::accept_pipe(const PipeSize& pipe) {
    accept("Diameter", pipe.inside_text, "mm");
    diameter_.material = PipeStatement(pipe);
}

void frmDensity::Command2_Click() {
    form.set_visible(false);
    show_in_use();
}

bool frmDensity::Form_QueryUnload() { return true; }

void frmDensity::Combo2_Click() {
    const int i = Combo2[0].list_index();
    if (i < 0 || i >= Combo2[1].list_count()) return;
    const Writing writing(*this);
    Text1.set_text(Combo2[1].item(i));
    const std::string_view unit = kind_ == PromptKind::Impedance ? kOhm : kDensityUnit;
    Combo1.set_text(std::string(unit));
    amount_unit_ = unit;
    amount_typed_ = false;
    picked_material_ = Combo2[0].item(i);
}

// A new unit converts the amount shown into it, so amount and unit keep naming one value and
// a picked material stays. A unit the amount does not convert into (one still being typed)
// leaves the amount in the last unit that did.
void frmDensity::Combo1_Change() {
    if (writing_ || Combo1.text() == amount_unit_) return;
    // An amount the user typed was meant in the unit now chosen.
    if (amount_typed_) {
        amount_unit_ = Combo1.text();
        return;
    }
    if (!engine::StrictValue(Text1.text())) return;
    const engine::ConversionResult r = converter_.Convert(Text1.text(), amount_unit_, Combo1.text());
    if (!r.ok) return;
    const Writing writing(*this);
    Text1.set_text(engine::PlainNumber(engine::LeadingNumber(r.text)));
    amount_unit_ = Combo1.text();
}

// A typed amount is the user's own: the material it may have come from no longer names it.
void frmDensity::Text1_Change() {
    if (writing_) return;
    amount_unit_ = Combo1.text();
    amount_typed_ = true;
    if (picked_material_.empty() && Combo2[0].text() == kUnspecified) return;
    picked_material_.clear();
    const Writing writing(*this);
    Combo2[0].set_text(std::string(kUnspecified));
}

void frmDensity::Text1_GotFocus() { select_amount(); }

void frmDensity::Form_GotFocus() { Text1.set_focus(); }

void frmDensity::select_amount() {
    Text1.set_sel_start(0);
    Text1.set_sel_length(static_cast<int>(Text1.text().size()));
}

}  // namespace velmora::reference
