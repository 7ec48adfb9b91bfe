// The status line, the notes, the tips, the stale state and the copy texts.
#include "window/presenter.h"

#include <utility>

#include "reference/compared_texts.h"
#include "reference/rates_age.h"
#include "window/conversion_hints.h"
#include "window/status_line.h"
#include "window/substitution.h"

namespace velmora::window {
namespace {

// The notes' colour: a dark slate blue, apart from the results' dark red.
constexpr platform::Color kNoteColor = platform::rgb(0x2a, 0x4a, 0x6a);

}  // namespace

// Styles both notes alike, takes the window's on_calculated hook, and subscribes to each control
// whose change can alter the status line, the notes or the stale state. The closing refresh makes
// the status line and notes match the window from the start, before any change is seen.
Presenter::Presenter(Form2& form, const engine::UnitTable& table, const reference::SharedValues& shared)
    : form_(form), table_(table), shared_(shared) {
    for (platform::Label* note : {&ValueNote, &CompactValueNote}) {
        note->set_visible(false);
        note->set_fore_color(kNoteColor);
        note->set_font({"", 0, false, true, false});
    }
    ValueNote.set_geometry({2775, 3570, 1260, 885});
    CompactValueNote.set_geometry({2760, 1890, 2595, 285});

    // The destructor sets this back to null, so the window does not call into a destroyed
    // presenter.
    form_.on_calculated = [this] { calculated(); };
    using platform::Property;
    // Each observer reacts only to the properties listed for its control; a notice for any other
    // property does nothing. The subscriptions live in watch_ for as long as the presenter does.
    const auto watch = [this](platform::Control& c, std::initializer_list<Property> props) {
        const std::vector<Property> wanted(props);
        watch_.push_back(c.observe([this, wanted](Property p) {
            for (const Property w : wanted)
                if (w == p) {
                    // Anything the user changes makes a copy's report old news.
                    copy_report_.clear();
                    refresh();
                    return;
                }
        }));
    };
    watch(form_.Text1, {Property::Text, Property::Visible});
    watch(form_.Text2, {Property::Text});
    watch(form_.Text4, {Property::Text});
    watch(form_.Text5, {Property::Text});
    watch(form_.Combo7, {Property::Text});
    watch(form_.Combo8, {Property::Text});
    watch(form_.Text3, {Property::Text});
    watch(form_.Label1, {Property::Visible, Property::Caption});
    watch(form_.Combo5, {Property::Text, Property::ListIndex});
    watch(form_.Combo2, {Property::Text, Property::ListIndex});
    watch(form_.List1, {Property::ListIndex, Property::Items});
    watch(form_.Combo1, {Property::Text});
    watch(form_.Option1[1], {Property::Value});
    watch(form_.mnuCompact, {Property::Checked});
    refresh();
}

// The subscriptions and the window's hook both capture this; both are released before the members
// go.
Presenter::~Presenter() {
    watch_.clear();
    form_.on_calculated = nullptr;
}

// In the normal layout the category is List1's highlighted row. In the compact layout a unit
// picked as "MPY" is compared as "mil/year", the text Calculate itself reads.
ShownInputs Presenter::shown_inputs() const {
    const Form2& f = form_;
    // The compact layout's Calculate reads its own boxes, with the synonym rule on the units.
    if (f.compact_layout())
        return {f.Combo2.text(), f.Text5.text(), ApplyUnitSynonym(f.Combo7.text()), ApplyUnitSynonym(f.Combo8.text())};
    return {f.List1.item(f.List1.list_index()), f.Text1.text(), f.Text2.text(), f.Text4.text()};
}

// Stale when the inputs on show differ from produced_, which calculated() captured, or when the
// result box no longer holds the text the record says it showed. Example: after converting 1 m to
// ft, typing 2 in the value box gives value "2" against produced "1", so the result is stale until
// the next Calculate. Dictionary and invalid records never count.
bool Presenter::stale() const {
    const CalculationRecord& r = form_.last_calculation();
    return form_.converter_mode() && r.valid && !r.dictionary &&
           (shown_inputs() != produced_ || form_.Text3.text() != r.shown);
}

bool Presenter::result_current() const {
    const CalculationRecord& r = form_.last_calculation();
    return form_.converter_mode() && r.valid && !r.dictionary && r.ok && !stale();
}

// A dictionary record leaves the lookup's note and suggestions alone; any other record clears
// both. The copy report is cleared either way. The outside hook runs last, so it sees the
// refreshed state.
void Presenter::calculated() {
    const CalculationRecord& r = form_.last_calculation();
    produced_ = {r.category, r.value, r.from, r.to};
    if (!r.dictionary) {
        note_.clear();
        set_suggestions({});
    }
    copy_report_.clear();
    refresh();
    if (on_calculated) on_calculated();
}

// An equal list returns early, so on_suggestions_changed fires only on a real change.
void Presenter::set_suggestions(std::vector<std::string> terms) {
    if (terms == suggestions_) return;
    suggestions_ = std::move(terms);
    if (on_suggestions_changed) on_suggestions_changed();
}

// Does nothing for an index out of range or outside Dictionary mode.
void Presenter::pick_suggestion(std::size_t index) {
    if (index >= suggestions_.size() || !form_.dictionary_mode()) return;
    const std::string term = suggestions_[index];
    form_.Combo1.set_text(term);
    form_.Command1.press();
}

void Presenter::show_note(std::string note) {
    note_ = std::move(note);
    refresh();
}

void Presenter::show_report(std::string report) {
    copy_report_ = std::move(report);
    refresh();
}

void Presenter::set_sentence(const std::string& sentence) {
    StatusText.set_caption(sentence);
    StatusText.set_tool_tip(sentence);
}

// Precedence on the status line: a copy report first, then the lookup's note in Dictionary mode,
// then a blank line in Dictionary mode while the last record is a conversion, otherwise the
// sentence about the last calculation.
void Presenter::refresh() {
    // A change made while refreshing (none is expected) does not start another pass; the
    // controls a Calculate sets are read once it has finished.
    if (refreshing_ || form_.calculating()) return;
    refreshing_ = true;
    const bool is_stale = stale();
    // A failure's zero is the engine's signal, not a number to read: the boxes show a stand-in
    // while the status line says why.
    const CalculationRecord& r = form_.last_calculation();
    const bool failed = form_.converter_mode() && r.valid && !r.dictionary && !r.ok;
    // Text3 and Text6 are the result boxes of the two layouts, kept alike whichever is on show.
    for (platform::TextBox* box : {&form_.Text3, &form_.Text6}) {
        box->set_dimmed(is_stale);
        box->set_stand_in(failed ? std::string(kNoResult) : std::string());
    }
    StatusText.set_dimmed(is_stale);
    if (!copy_report_.empty())
        set_sentence(copy_report_);
    else if (!note_.empty() && form_.dictionary_mode())
        set_sentence(note_);
    else if (form_.dictionary_mode() && !form_.last_calculation().dictionary)
        set_sentence({});  // the converter's sentence is not this mode's
    else
        set_sentence(with_rates_age(StatusSentence(form_.last_calculation(), table_, shared_)));
    refresh_notes();
    refreshing_ = false;
}

// Only a successful result that used rates gets the age note. An empty caption goes to
// OldRatesNote as nullopt, and an empty note leaves the sentence as it was; otherwise the two are
// joined with "; ".
std::string Presenter::with_rates_age(std::string sentence) const {
    const CalculationRecord& r = form_.last_calculation();
    if (!r.ok || sentence.empty() || !r.facts.used_rates) return sentence;
    const std::string& caption = shared_.gRatesCaption;
    const std::string note = reference::OldRatesNote(
        caption.empty() ? std::nullopt : std::optional<std::string>(caption), reference::LocalDay(form_.files().now()));
    return note.empty() ? sentence : sentence + "; " + note;
}

void Presenter::refresh_notes() {
    const ConversionHints h = ReadConversionHints(form_, table_, shared_);
    // The normal layout's note stands in a narrow column: what was read, then what was not.
    std::string narrow = h.value;
    // Only the first " (\"" is split: its leading space becomes a line break, so the quoted part
    // starts a second line. The compact note keeps the text on one line.
    if (const std::size_t at = narrow.find(" (\""); at != std::string::npos) narrow.replace(at, 1, "\n");
    const std::pair<platform::Label*, std::string> notes[] = {{&ValueNote, narrow}, {&CompactValueNote, h.value}};
    for (auto& [note, text] : notes) {
        note->set_caption(text);
        note->set_tool_tip(h.value);
        note->set_visible(!text.empty());
    }
    // Compared before the assignments so on_tips_changed fires only when some tip text differs.
    const bool changed = status_tip_ != h.status || result_tip_ != h.result || value_tip_ != h.value;
    status_tip_ = h.status;
    result_tip_ = h.result;
    value_tip_ = h.value;
    if (changed && on_tips_changed) on_tips_changed();
}

// Refusal reasons are tried in order: no conversion record at all, then a stale result, otherwise
// a failed conversion or an empty text. A current result whose text is empty still lands on the
// last reason.
std::optional<std::string> Presenter::copy(std::string text, const char* what) {
    if (!result_current() || text.empty()) {
        const CalculationRecord& r = form_.last_calculation();
        if (form_.dictionary_mode() || !r.valid || r.dictionary)
            copy_report_ = "Nothing copied: there is no result";
        else if (stale())
            copy_report_ = "Nothing copied: the result does not match the inputs";
        else
            copy_report_ = "Nothing copied: the conversion gave no result";
        refresh();
        return std::nullopt;
    }
    // With what "the number" and text "3.281" this reads "Copied the number: 3.281"; the same text
    // goes to the caller.
    copy_report_ = std::string("Copied ") + what + ": " + text;
    refresh();
    return text;
}

std::optional<std::string> Presenter::copy_number() {
    return copy(SpreadsheetNumber(form_.last_calculation()), "the number");
}

std::optional<std::string> Presenter::copy_text() {
    return copy(ResultSentence(form_.last_calculation(), shared_), "the sentence");
}

}  // namespace velmora::window
