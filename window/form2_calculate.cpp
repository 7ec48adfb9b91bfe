// The Calculate command: direct conversion, equivalence chains, the derived
// quantity paths, display format, status label and mirroring.
#include <cmath>
#include <optional>
#include <utility>

#include "engine/ascii_case.h"
#include "engine/constants.h"
#include "engine/converter.h"
#include "engine/number_text.h"
#include "engine/result_format.h"
#include "engine/scales.h"
#include "platform/display_format.h"
#include "reference/compared_texts.h"
#include "reference/frm_density.h"
#include "window/conversion_hints.h"
#include "window/form2.h"
#include "window/status_line.h"
#include "window/substitution.h"

namespace velmora::window {
namespace {

using engine::kSpeedOfLight;
using engine::kStandardGravity;
using engine::LeadingNumber;
using engine::StrictValue;

constexpr double kSpeedOfSound = 331;

// Once a derived path has begun, a test that cannot be evaluated (the strict
// value of a text that is not a number) counts as true.
bool strict_zero_or_unreadable(const std::string& text) {
    const std::optional<double> v = StrictValue(text);
    return !v || *v == 0;
}

// A division by a stored value of 0 is a failing step: nothing is assigned.
std::optional<double> divide(double a, double b) {
    if (b == 0) return std::nullopt;
    return a / b;
}

}  // namespace

double Form2::density() const { return LeadingNumber(shared_.gDensity); }
double Form2::diameter() const { return LeadingNumber(shared_.gDiameter); }

// Rule 1 always runs; each further rule only while the result is still zero
// and the category is still the chain's.
void Form2::run_rules(std::span<const EquivalenceRule> rules, const std::string& key, engine::Value value,
                      std::string_view from, std::string_view to) {
    bool first = true;
    for (const EquivalenceRule& r : rules) {
        if (!first && (LeadingNumber(Text3.text()) != 0 || Combo5.text() != key)) continue;
        first = false;
        Text3.set_text(GetResult2(value, from, r.named, r.factor, r.compound, to, r.marker));
    }
}

void Form2::RunEquivalenceChain(std::string_view category, engine::Value value, std::string_view from,
                                std::string_view to) {
    run_rules(EquivalenceChain(category), std::string(category), value, from, to);
}

void Form2::register_steps() {
    steps_.add(engine::RequestStep::Chain, [this](const engine::StepRequest& request, engine::ConversionResult& r) {
        return chain_step(request, r);
    });
    steps_.add(engine::RequestStep::Derived,
               [this](const engine::StepRequest&, engine::ConversionResult& r) { return derived_step(r); });
    steps_.add(engine::RequestStep::Across,
               [this](const engine::StepRequest&, engine::ConversionResult& r) { return across_step(r); });
}

engine::ScaleSettings Form2::scale_settings() const {
    engine::ScaleSettings settings;
    settings.atmosphere = shared_.gAtmosphere;
    settings.gas = shared_.gGas;
    settings.gas_molar_mass = shared_.gGasMolarMass;
    settings.impedance = shared_.gImpedance;
    return settings;
}

// The walk's failure goes on to the category's equivalence chain. A true zero of the walk is a
// result and never comes here: only a failure, which also writes zero.
engine::StepOutcome Form2::chain_step(const engine::StepRequest& request, engine::ConversionResult& result) {
    steps_ran_ = true;
    Text3.set_text(request.walk.text);
    if (LeadingNumber(Text3.text()) != 0) Text3.set_text(" 0");
    // Arithmetic on quantities ("60 mph * 2 h") carries its units: the later steps, which read
    // the value in the from-unit, have nothing to add to its conversion.
    if (!record_.value_expression.empty() && !record_.value_number) return engine::StepOutcome::Stop;
    RunEquivalenceChain(Combo5.text(), value_for_reading(), Text2.text(), Text4.text());
    if (LeadingNumber(Text3.text()) == 0) return engine::StepOutcome::Pass;
    result.text = Text3.text();
    return engine::StepOutcome::Answered;
}

// The derived-quantity paths of the categories that have one, each tested in turn.
engine::StepOutcome Form2::derived_step(engine::ConversionResult& result) {
    const std::string category = Combo5.text();
    const bool to_picked = to_unit_chosen();
    if (category == reference::kCorrosionRate && to_picked) corrosion_path();
    if (category == reference::kMassOrWeight && to_picked) {
        weight_path();
        if (LeadingNumber(record_.raw) != 0) {
            weight_ended_ = true;
            result.text = Text3.text();
            return engine::StepOutcome::Answered;
        }
        // No weight: the later steps are still the roads before the error, as in every
        // category ("1 kip" to kN is a force either way).
        Text3.set_text(" 0");
        record_.raw.clear();
    }
    if (category == reference::kFlowrate && to_picked && LeadingNumber(Text3.text()) == 0) flow_path();
    if (category == reference::kViscosity && to_picked && LeadingNumber(Text3.text()) == 0) viscosity_path();
    if (category == reference::kVelocity && to_picked) rotation_path();
    // Zero stays the failure signal here: a bridge over a density not yet entered gives 0 too.
    if (LeadingNumber(Text3.text()) == 0) return engine::StepOutcome::Pass;
    result.text = Text3.text();
    return engine::StepOutcome::Answered;
}

// The plain units the scale categories list beside their scales meet through the same
// parameters: a wire's diameter and cross-section, a gas's amount and mass, a level's power
// and voltage. The status line states the scale's basis, or why it refused.
engine::StepOutcome Form2::across_step(engine::ConversionResult& result) {
    if (Combo5.text() == reference::kNumberFormats) return engine::StepOutcome::Pass;
    // A scale that refused named one side: its reason is the caption.
    scale_caption_ = converter_.scale_note();
    const engine::ScaleSettings settings = scale_settings();
    std::optional<engine::ScaleConversion> r;
    if (scale_caption_.empty() && reference::ListsUnitsAcrossQuantities(Combo5.text()))
        if (const std::optional<double> number = converter_.ReadNumber(value_for_reading(), Text2.text()))
            r = engine::ConvertAcross(converter_, *number, Text2.text(), Text4.text(), settings);
    // A level's power against its voltage wants the impedance: the status label opens the
    // prompt for it.
    if (Combo5.text() == reference::kSignalLevel && settings.impedance <= 0 && !(r && r->ok))
        prepare_prompt(reference::kSignalLevel);
    if (!r) return engine::StepOutcome::Pass;
    scale_caption_ = std::move(r->note);
    if (!r->ok) return engine::StepOutcome::Pass;
    Text3.set_text(engine::NumberText(r->value));
    result.text = Text3.text();
    across_answered_ = true;
    return engine::StepOutcome::Answered;
}

void Form2::Command1_Click() {
    ++calculate_count_;
    calculating_ = true;
    record_ = CalculationRecord{};
    record_.valid = true;
    Text1.set_sel_start(static_cast<int>(Text1.text().size()));

    if (compact_layout()) {
        Text2.set_text(ApplyUnitSynonym(Combo7.text()));
        Text4.set_text(ApplyUnitSynonym(Combo8.text()));
        Text1.set_text(Text5.text());
    }
    form.set_mouse_pointer(platform::MousePointer::Busy);

    if (Option1[1].value()) {
        define(Combo1.text());
        form.set_mouse_pointer(platform::MousePointer::Default);
        finish_calculation();
        return;
    }

    const std::string from_before = Text2.text();
    take_units_from_value();
    // The compact from box shows the units the value carries, as the normal one does.
    if (compact_layout() && Text2.text() != from_before) Combo7.set_text(Text2.text());
    record_.category = Combo5.text();
    record_.value = Text1.text();
    record_.from = Text2.text();
    record_.to = Text4.text();
    // How the value reads decides whether a step after the walk may answer: read it first.
    record_value_reading(engine::ConversionResult{});
    const engine::ScaleSettings settings = scale_settings();
    const engine::ScaleSettings& kept = converter_.scale_settings();
    if (settings.atmosphere != kept.atmosphere || settings.gas != kept.gas ||
        settings.gas_molar_mass != kept.gas_molar_mass || settings.impedance != kept.impedance)
        converter_.set_scale_settings(settings);
    const std::string earlier_scale_caption = std::move(scale_caption_);
    scale_caption_.clear();
    steps_ran_ = false;
    weight_ended_ = false;
    across_answered_ = false;
    engine::ConversionResult result = converter_.Run(steps_, value_for_reading(), Text2.text(), Text4.text());
    record_.outcome = result;
    const bool by_walk = result.road != engine::Road::Chain && result.road != engine::Road::Derived &&
                         result.road != engine::Road::Scale && result.road != engine::Road::Dimension;
    record_.written = result.ok && by_walk ? result.written : std::string();
    record_.road = result.road;
    // Two number formats named in any category give digits, shown as they are.
    record_.digits = result.ok && result.digits;
    last_result_ok_ = result.ok;
    // Calculate's own steps wrote the result box as they went; the engine's steps leave it here.
    const bool written = steps_ran_ && (!result.ok || result.road == engine::Road::Chain ||
                                        result.road == engine::Road::Derived || across_answered_);
    if (!written) {
        Text3.set_text(std::move(result.text));
        // A failure whose text is not zero (a temperature of a value with no number converts
        // that as 0) is a failure all the same: it never shows its number.
        if (!result.ok && LeadingNumber(Text3.text()) != 0) Text3.set_text(" 0");
    }
    if (steps_ran_ && !written && result.road == engine::Road::Scale) {
        scale_caption_ = converter_.scale_note();
    } else if (steps_ran_ && !written) {
        // By dimension: a prompt a derived path raised asked for what this result did not need.
        record_.reciprocal = result.reciprocal;
        record_.parameter = Parameter::None;
        Label1.set_visible(false);
    }
    if (weight_ended_) {
        // The command ends before the status line is looked at: it keeps what it showed.
        scale_caption_ = earlier_scale_caption;
        record_.ok = true;
        Label7.set_caption(Label1.caption());
        Label7.set_visible(Label1.visible());
        form.set_mouse_pointer(platform::MousePointer::Default);
        finish_calculation();
        return;
    }

    // An earlier scale's basis or refusal says nothing of these inputs.
    if (!earlier_scale_caption.empty() && scale_caption_.empty() && Label1.caption() == earlier_scale_caption) {
        if (Combo5.text() == reference::kCurrencies) {
            set_rates_caption();
        } else {
            show_error_caption();
            // The label showed the scale, not a failure; a failure below shows it again.
            Label1.set_visible(false);
        }
    }

    // Display format.
    const double v = LeadingNumber(Text3.text());
    const std::string c = Combo5.text();
    const bool number_formats = c == reference::kNumberFormats || record_.digits;
    record_.raw = Text3.text();
    record_.ok = last_result_ok_;
    if (!number_formats) Text3.set_text(display(v, Check1.value() == platform::CheckBox::Checked));
    // A number format's failure is told apart from its digits by the conversion's verdict.
    if (!last_result_ok_ && (number_formats || LeadingNumber(Text3.text()) == 0)) Label1.set_visible(true);
    if (c == reference::kCurrencies) Label1.set_visible(true);
    keep_caption_to_category(c);
    // The parameter's caption says what the conversion waits for. When none was entered and the
    // units themselves do not convert (a name not known, two dimensions), it would name the
    // wrong cause: the failure is told as one, and the status line says why.
    const Parameter asked = status_kind_ == reference::PromptKind::Density    ? Parameter::Density
                            : status_kind_ == reference::PromptKind::Diameter ? Parameter::Diameter
                                                                              : Parameter::None;
    if (!last_result_ok_ && asked != Parameter::None && (asked == Parameter::Density ? density() : diameter()) == 0 &&
        !ReasonBeyondParameter(converter_.table(), Text2.text(), Text4.text(), asked).empty())
        show_error_caption();
    // A refusal leaves a caption that opens the prompt in place: the prompt is the way on.
    const bool prompt_caption = reference::CaptionKind(Label1.caption()) != reference::PromptKind::None;
    if (!scale_caption_.empty() && (last_result_ok_ || !prompt_caption)) {
        Label1.set_caption(scale_caption_);
        Label1.set_visible(true);
    }

    Text6.set_text(Text3.text());
    Label7.set_caption(Label1.caption());
    Label7.set_visible(Label1.visible());
    form.set_mouse_pointer(platform::MousePointer::Default);
    finish_calculation();
}

std::string Form2::display(double v, bool scientific) const {
    if (digits_ == 0)
        return scientific || std::fabs(v) < 0.000001 ? platform::format_scientific(v) : engine::FormatResult(v);
    return scientific ? engine::FormatScientificDigits(v, digits_) : engine::FormatSignificant(v, digits_);
}

void Form2::define(std::string_view term) {
    // The label shows only when the term is missing; a caption left from a conversion
    // would name a density or a rate instead.
    show_error_caption();
    ports_.dictionary->define_term(term, Text3, Label1);
    record_.dictionary = true;
    record_.term = term;
    record_.found = !Label1.visible();
}

void Form2::keep_caption_to_category(const std::string& category) {
    if (Label1.caption() == reference::kErrorCaption) return;
    const bool belongs = status_kind_ == reference::PromptKind::None
                             ? category == reference::kCurrencies
                             : reference::KindNeededBy(category) == status_kind_;
    if (!belongs) show_error_caption();
}

void Form2::show_error_caption() {
    Label1.set_caption(std::string(reference::kErrorCaption));
    status_kind_ = reference::PromptKind::None;
    style_status_labels();
}

void Form2::prepare_prompt(std::string_view category) {
    ports_.prompt->prepare(category, Label1);
    if (Label1.caption() != reference::kErrorCaption) status_kind_ = reference::KindNeededBy(category);
    style_status_labels();
}

// A scale's basis under its result ("AWG: d = ...") is a note, in the text's own colour; the
// error, a refusal and the prompt's caption keep the dark red, underlined look.
void Form2::style_status_labels() {
    const bool note = !scale_caption_.empty() && last_result_ok_ && Label1.caption() == scale_caption_;
    for (platform::Label* label : {&Label1, &Label7}) {
        label->set_fore_color(note ? std::nullopt : std::optional<platform::Color>(128));
        label->set_font_underline(!note);
    }
}

void Form2::finish_calculation() {
    style_status_labels();
    record_.shown = Text3.text();
    // What the status line and the tips say of this result is read from the engine once, here.
    record_.facts = DescribeCalculation(record_, converter_.table(), conversions_, &explained_units_);
    DescribeHints(*this, converter_.table(), record_.facts, &one_unit_);
    calculating_ = false;
    if (on_calculated) on_calculated();
}

// Thickness loss rate and mass loss rate, bridged by the solid's density.
// The results stay as the engine wrote them: cutting them to four decimals
// here, before the display step, turned small rates into a false zero.
void Form2::corrosion_path() {
    prepare_prompt(reference::kCorrosionRate);
    record_.parameter = Parameter::Density;
    const std::string value = value_for_reading();
    const std::string from = Text2.text();
    const std::string to = Text4.text();
    const double r = LeadingNumber(GetResult(value, from, "m/s"));
    Text3.set_text(GetResult(r * density(), "kg/m^2-s", to));
    if (strict_zero_or_unreadable(Text3.text())) {
        const double m = LeadingNumber(GetResult(value, from, "kg/m^2-s"));
        if (const auto thickness = divide(m, density())) Text3.set_text(GetResult(*thickness, "m/s", to));
    }
    Label1.set_visible(true);
}

// Mass and weight with standard gravity; this path ends the command.
void Form2::weight_path() {
    const std::string u = engine::ToLower(Text2.text());
    const std::string value = value_for_reading();
    const std::string to = Text4.text();
    double w = 0;
    if (u == "dyne" || u == "gf" || u == "kgf" || u == "kip" || u == "lbf" || u == "n" || u == "poundal") {
        const double f = LeadingNumber(GetResult(value, Text2.text(), "N"));
        w = LeadingNumber(GetResult(f / kStandardGravity, "kg", to));
    } else {
        const double m = LeadingNumber(GetResult(value, Text2.text(), "kg"));
        w = LeadingNumber(GetResult(m * kStandardGravity, "N", to));
    }
    record_.raw = engine::NumberText(w);
    Text3.set_text(digits_ == 0 ? engine::FormatResult(w) : engine::FormatSignificant(w, digits_));
}

// Volume flow and mass flow, bridged by the fluid's density.
void Form2::flow_path() {
    prepare_prompt(reference::kFlowrate);
    record_.parameter = Parameter::Density;
    const std::string value = value_for_reading();
    const std::string from = Text2.text();
    const std::string to = Text4.text();
    double q = LeadingNumber(converter_.getM3PerS(value, from));
    Text3.set_text(GetResult(q * density(), "kg/s", to));
    if (strict_zero_or_unreadable(Text3.text())) {
        const double m = LeadingNumber(GetResult(value, from, "kg/s"));
        if (const auto volume = divide(m, density())) q = *volume;
        Text3.set_text(GetResult(q, "m^3/s", to));
    }
    if (strict_zero_or_unreadable(Text3.text()))
        Text3.set_text(GetResult2(q, "m^3/s", "Lit/s", 0.001, "m^3/s", to, "^"));
    Label1.set_visible(true);
}

// Dynamic and kinematic viscosity, bridged by the fluid's density.
void Form2::viscosity_path() {
    prepare_prompt(reference::kViscosity);
    record_.parameter = Parameter::Density;
    const std::string value = value_for_reading();
    const std::string from = Text2.text();
    const std::string to = Text4.text();
    double mu = LeadingNumber(converter_.getmuKgMS(value, from));
    double nu = 0;
    if (const auto kinematic = divide(mu, density())) nu = *kinematic;
    Text3.set_text(GetResult(nu, "m^2/s", to));
    if (LeadingNumber(Text3.text()) == 0) Text3.set_text(GetResult2(nu, "m^2/s", "stoke", 1, "cm^2/s", to, "^"));
    if (strict_zero_or_unreadable(Text3.text())) {
        // The value was a kinematic viscosity.
        nu = LeadingNumber(GetResult(value, from, "m^2/s"));
        if (nu == 0) nu = LeadingNumber(GetResult2(value, from, "stoke", 1, "cm^2/s", "m^2/s", "^"));
        mu = density() * nu;
        if (density() == 0) return;  // no density entered: no result, and the status label asks for one
        Text3.set_text(GetResult(mu, "kg/m-s", to));
        if (strict_zero_or_unreadable(Text3.text()))
            run_rules(DynamicViscosityTargetChain(), std::string(reference::kViscosity), mu, "kg/m-s", to);
    }
    Label1.set_visible(true);
}

// Linear and angular velocity, bridged by the diameter: omega = 2 v / d.
void Form2::rotation_path() {
    const std::string value = value_for_reading();
    const std::string from = Text2.text();
    const std::string to = Text4.text();
    Text3.set_text(GetResult2(value, from, "SPEED_OF_LIGHT", kSpeedOfLight, "m/s", to, "/"));
    if (LeadingNumber(Text3.text()) != 0) return;
    Text3.set_text(GetResult2(value, from, "SPEED_OF_SOUND", kSpeedOfSound, "m/s", to, "/"));
    if (LeadingNumber(Text3.text()) != 0) return;

    prepare_prompt(reference::kVelocity);
    record_.parameter = Parameter::Diameter;
    double v = LeadingNumber(GetResult(value, from, "m/s"));
    if (v == 0) v = LeadingNumber(GetResult2(value, from, "SPEED_OF_LIGHT", kSpeedOfLight, "m/s", "m/s", "/"));
    if (v == 0) v = LeadingNumber(GetResult2(value, from, "SPEED_OF_SOUND", kSpeedOfSound, "m/s", "m/s", "/"));
    if (const auto ratio = divide(v, diameter())) Text3.set_text(GetResult(*ratio * 2, "rad/s", to));
    if (strict_zero_or_unreadable(Text3.text())) {
        // The value was an angular velocity.
        const double w = LeadingNumber(GetResult(value, from, "rad/s"));
        const double linear = diameter() * w / 2;
        Text3.set_text(GetResult(linear, "m/s", to));
        if (LeadingNumber(Text3.text()) == 0)
            Text3.set_text(GetResult2(linear, "m/s", "SPEED_OF_LIGHT", kSpeedOfLight, "m/s", to, "/"));
    }
    Label1.set_visible(true);
}

}  // namespace velmora::window
