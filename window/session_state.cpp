// Start where I left off.
#include "window/session_state.h"

#include <algorithm>

#include "reference/compared_texts.h"
#include "window/conversion_memory.h"

namespace velmora::window {
namespace {

// Picking these asks the user a question first; a start-up should not.
bool asks_when_picked(const std::string& category) { return category == reference::kCorrosionRate; }

// An exact, case-sensitive match against the whole item.
bool listed(const std::vector<std::string>& items, const std::string& wanted) {
    return std::find(items.begin(), items.end(), wanted) != items.end();
}

}  // namespace

// The value, units and result come from the boxes of the layout on show; the category always comes
// from Combo5. A density keeps its amount from the shared value with a fixed unit, while a
// diameter takes both amount and unit from the prompt.
SessionState CaptureSession(Application& app) {
    Form2& f = app.main();
    SessionState s;
    s.compact = f.compact_layout();
    s.dictionary = f.dictionary_mode();
    s.scientific = f.Check1.value() == platform::CheckBox::Checked;
    s.term = f.Combo1.text();
    reference::SavedConversion& c = s.conversion;
    c.category = f.Combo5.text();
    if (s.compact) {
        c.value = f.Text5.text();
        c.from = f.Combo7.text();
        c.to = f.Combo8.text();
        c.result = f.Text6.text();
    } else {
        c.value = f.Text1.text();
        c.from = f.Text2.text();
        c.to = f.Text4.text();
        c.result = f.Text3.text();
    }
    // A value in use only when one was accepted: "0" is what the prompt starts with.
    const reference::SharedValues& shared = app.shared();
    if (!shared.gDensity.empty() && f.last_calculation().parameter == Parameter::Density) {
        c.parameter_kind = "Density";
        c.parameter_amount = shared.gDensity;
        c.parameter_unit = "kg/m^3";
    } else if (!shared.gDiameter.empty() && f.last_calculation().parameter == Parameter::Diameter) {
        c.parameter_kind = "Diameter";
        c.parameter_amount = app.prompt().diameter_in_use().amount;
        c.parameter_unit = app.prompt().diameter_in_use().unit;
    }
    return s;
}

// The steps run in order: the layout first, through the menu item so the window's own handler
// rearranges it; then the conversion; Dictionary mode last. Entering Dictionary mode saves the
// converter state, so the restored conversion comes back when the user returns to converter mode.
void RestoreSession(Application& app, const SessionState& state) {
    Form2& f = app.main();
    // Start-up ends in the compact layout.
    if (f.compact_layout() != state.compact) f.mnuCompact.click();
    f.Check1.set_value(state.scientific ? platform::CheckBox::Checked : platform::CheckBox::Unchecked);
    const reference::SavedConversion& c = state.conversion;
    // A category that is empty, asks a question when picked, or is missing from the side list
    // leaves the converter as start-up set it.
    if (!c.category.empty() && !asks_when_picked(c.category) && listed(f.List1.items(), c.category))
        RunConversion(app, c);
    if (state.dictionary) {
        f.Option1[1].set_value(true);
        if (!state.term.empty()) {
            f.Combo1.set_text(state.term);
            f.Command1.set_value(true);
        }
    }
}

// 1 m to ft in Length, the settings a first start converts.
SessionState FirstSession() {
    SessionState s;
    s.conversion.category = "Length";
    s.conversion.value = "1";
    s.conversion.from = "m";
    s.conversion.to = "ft";
    return s;
}

// Every value is a string: booleans as "true" or "false", the layout as "compact" or "normal".
std::vector<std::pair<std::string, std::string>> SessionToSettings(const SessionState& s) {
    const reference::SavedConversion& c = s.conversion;
    return {{"layout", s.compact ? "compact" : "normal"},
            {"mode", s.dictionary ? "dictionary" : "converter"},
            {"scientific", s.scientific ? "true" : "false"},
            {"term", s.term},
            {"category", c.category},
            {"value", c.value},
            {"from", c.from},
            {"to", c.to},
            {"parameter", c.parameter_kind},
            {"parameterAmount", c.parameter_amount},
            {"parameterUnit", c.parameter_unit},
            {"result", c.result}};
}

// An empty list gives no session at all. Unknown keys are ignored, and a repeated key keeps its
// last value. Any layout other than "normal" reads as compact, and a parameter kind other than
// Density or Diameter becomes empty.
std::optional<SessionState> SessionFromSettings(const std::vector<std::pair<std::string, std::string>>& values) {
    if (values.empty()) return std::nullopt;
    SessionState s;
    reference::SavedConversion& c = s.conversion;
    for (const auto& [key, value] : values) {
        if (key == "layout")
            s.compact = value != "normal";
        else if (key == "mode")
            s.dictionary = value == "dictionary";
        else if (key == "scientific")
            s.scientific = value == "true";
        else if (key == "term")
            s.term = value;
        else if (key == "category")
            c.category = value;
        else if (key == "value")
            c.value = value;
        else if (key == "from")
            c.from = value;
        else if (key == "to")
            c.to = value;
        else if (key == "parameter")
            c.parameter_kind = value == "Density" || value == "Diameter" ? value : "";
        else if (key == "parameterAmount")
            c.parameter_amount = value;
        else if (key == "parameterUnit")
            c.parameter_unit = value;
        else if (key == "result")
            c.result = value;
    }
    // A kind without both amount and unit is dropped: "Density" with an empty amount restores no
    // parameter.
    if (c.parameter_amount.empty() || c.parameter_unit.empty()) c.parameter_kind.clear();
    return s;
}

}  // namespace velmora::window
