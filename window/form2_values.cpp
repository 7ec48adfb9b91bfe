// Values written with their units in the value box, the number format and inch
// fractions: the window's side of reading values as people write them.
#include "engine/scales.h"
#include "engine/text_match.h"
#include "engine/unit_list.h"
#include "engine/value_text.h"
#include "reference/compared_texts.h"
#include "window/form2.h"

namespace velmora::window {

void Form2::set_inch_fraction(int n) { inch_fraction_ = engine::IsInchFraction(n) ? n : 0; }

void Form2::take_units_from_value() {
    scale_written_.clear();
    scale_value_.clear();
    if (Combo5.text() == reference::kNumberFormats) return;
    const engine::ValueReading r = converter_.ReadValue(Text1.text(), Text2.text());
    std::string units = r.kind == engine::ValueReading::Kind::WithUnits ? r.units() : std::string();
    // Arithmetic on quantities carries its units in itself; a value on a scale gives its scale.
    if (units.empty() && r.kind != engine::ValueReading::Kind::Quantity) {
        if (const auto scale = engine::SplitScaleValue(Text1.text())) {
            units = std::string(scale->scale);
            scale_written_ = Text1.text();
            scale_value_ = std::string(scale->value);
        }
    }
    if (!units.empty()) {
        if (engine::SameUnits(Text2.text(), units)) return;
        if (units_in_from_box_.empty()) from_before_units_ = Text2.text();
        units_in_from_box_ = units;
        Text2.set_text(units);
        return;
    }
    // A from box the user has changed since keeps what the user put there.
    if (!units_in_from_box_.empty() && Text2.text() == units_in_from_box_) Text2.set_text(from_before_units_);
    units_in_from_box_.clear();
}

void Form2::record_value_reading(const engine::ConversionResult& direct) {
    record_.decimal_comma = decimal_comma_;
    record_.written = direct.ok ? direct.written : std::string();
    if (Combo5.text() == reference::kNumberFormats) return;
    const engine::ValueReading r = converter_.ReadValue(value_for_reading(), Text2.text());
    switch (r.kind) {
        case engine::ValueReading::Kind::WithUnits:
            if (engine::SameUnits(Text2.text(), r.units()) || r.clock)
                record_.value_written = r.written();
            else
                record_.value_number = r.parts.front().amount;
            break;
        case engine::ValueReading::Kind::Quantity: record_.value_expression = engine::Trimmed(Text1.text()); break;
        case engine::ValueReading::Kind::Number:
            if (r.computed) record_.value_expression = engine::Trimmed(Text1.text());
            record_.value_number = r.number;
            break;
        case engine::ValueReading::Kind::Partial: record_.value_number = r.number; break;
        case engine::ValueReading::Kind::Refused: record_.value_refusal = r.note; break;
        case engine::ValueReading::Kind::NoNumber: break;
    }
    // A value on a scale is read by the scale, whole ("4/0" is gauge 0000, no fraction): the
    // status line writes it as it stands, with the scale's name.
    if (r.kind != engine::ValueReading::Kind::WithUnits && r.kind != engine::ValueReading::Kind::Quantity &&
        engine::NamesScale(Text2.text()))
        record_.value_written =
            std::string(engine::Trimmed(value_for_reading())) + " " + std::string(engine::Trimmed(Text2.text()));
}

}  // namespace velmora::window
