// The history, recent conversions and favourites, and the window's side of them.
#include "window/conversion_memory.h"

#include <algorithm>

#include "engine/ascii_case.h"
#include "engine/text_match.h"
#include "reference/compared_texts.h"

namespace velmora::window {
namespace {

// Compares everything but value, result, time and format; the density or diameter amount is
// compared as text.
bool same_units(const SavedConversion& a, const SavedConversion& b) {
    return a.category == b.category && a.from == b.from && a.to == b.to && a.parameter_kind == b.parameter_kind &&
           a.parameter_amount == b.parameter_amount && a.parameter_unit == b.parameter_unit;
}

// Favourites keep no value, so two favourites match on category, units and density or diameter
// alone.
bool same_favourite(const SavedConversion& a, const SavedConversion& b) { return same_units(a, b); }

// One value text grown or cut from the other at its end, as typing does.
bool typed_on(const std::string& before, const std::string& now) {
    // Equal texts are no typing step. "12" then "125" is a step, as is "125" then "12", because
    // the shorter is a prefix of the longer; "12" then "13" is not.
    if (before == now) return false;
    const std::string& shorter = before.size() < now.size() ? before : now;
    const std::string& longer = before.size() < now.size() ? now : before;
    return longer.compare(0, shorter.size(), shorter) == 0;
}

// Without the spaces around it; tabs are kept.
std::string trimmed(std::string_view s) { return std::string(engine::Trimmed(s, engine::kSpaces)); }

// -1 when wanted is not listed; callers then leave the selection as it is.
int index_of(const std::vector<std::string>& items, const std::string& wanted) {
    const auto it = std::find(items.begin(), items.end(), wanted);
    return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

}  // namespace

bool SameConversion(const SavedConversion& a, const SavedConversion& b) {
    return same_units(a, b) && a.value == b.value;
}

std::optional<SavedConversion> CaptureConversion(Application& app, const std::string& time) {
    Form2& f = app.main();
    const CalculationRecord& r = f.last_calculation();
    // A run that did not finish, a Dictionary-mode lookup or a failed result gives nothing to
    // save.
    if (!r.valid || r.dictionary || !f.last_result_ok()) return std::nullopt;
    SavedConversion c;
    c.time = time;
    c.category = r.category;
    c.value = r.value;
    c.from = r.from;
    c.to = r.to;
    // What the window wrote: a result in several units ("5 ft 8.8976 in") is no single number.
    c.result = r.written.empty() ? f.Text3.text() : r.written;
    // The Check1 box is what is recorded as the scientific switch.
    c.format = FormatText(r.decimal_comma, f.digits(), f.Check1.value() == platform::CheckBox::Checked);
    if (r.parameter == Parameter::Density) {
        // The full stored value, in the unit it is stored in: the prompt shows it cut to two decimals.
        c.parameter_kind = "Density";
        // An empty stored density is saved as "0", so every density entry names an amount.
        c.parameter_amount = app.shared().gDensity.empty() ? "0" : app.shared().gDensity;
        c.parameter_unit = "kg/m^3";
    } else if (r.parameter == Parameter::Diameter) {
        c.parameter_kind = "Diameter";
        // The diameter keeps the unit it was entered in, while density is always saved in kg/m^3.
        c.parameter_amount = app.prompt().diameter_in_use().amount;
        c.parameter_unit = app.prompt().diameter_in_use().unit;
    }
    return c;
}

// Parts are joined in a fixed order. Decimal comma, 6 digits and no scientific switch give
// "decimal comma, 6 digits"; all off and 0 digits give "".
std::string FormatText(bool decimal_comma, int digits, bool scientific) {
    std::string s;
    const auto add = [&s](const std::string& part) { s += (s.empty() ? "" : ", ") + part; };
    if (decimal_comma) add(std::string(kDecimalCommaFormat));
    if (digits > 0) add(std::to_string(digits) + " digits");
    if (scientific) add("scientific");
    return s;
}

// A value saved as "1,5" with the comma, run now with the point, becomes "1.5"; the other way
// round, every '.' becomes ','.
std::string ValueForReading(const std::string& value, bool comma_then, bool comma_now) {
    if (comma_then == comma_now) return value;
    std::string out = value;
    // Only the decimal mark moves; neither reading takes a mark between thousands.
    for (char& ch : out) {
        if (comma_then && ch == ',')
            ch = '.';
        else if (!comma_then && ch == '.')
            ch = ',';
    }
    return out;
}

void RunConversion(Application& app, const SavedConversion& c) {
    Form2& f = app.main();
    if (!f.converter_mode()) f.Option1[0].set_value(true);
    // A favourite has an empty value, so the value already in the box is written back instead.
    const bool keep_value = c.value.empty();
    // A value read with the other decimal mark is written again with the mark now in effect.
    const bool comma_then = c.format.find(kDecimalCommaFormat) != std::string::npos;
    const std::string value_now = ValueForReading(c.value, comma_then, f.decimal_comma_chosen());
    if (f.compact_layout()) {
        // The value on show is read before the category is picked and written back after it.
        const std::string value = f.Text5.text();
        // A category no longer listed leaves the current one picked; the units are still typed in.
        const int i = index_of(f.Combo2.items(), c.category);
        if (i >= 0) f.Combo2.set_list_index(i);
        f.Text5.set_text(keep_value ? value : value_now);
        f.Combo7.set_text(c.from);
        f.Combo8.set_text(c.to);
    } else {
        const std::string value = f.Text1.text();
        const int i = index_of(f.List1.items(), c.category);
        if (i >= 0) f.List1.set_list_index(i);
        f.Text1.set_text(keep_value ? value : value_now);
        f.Text2.set_text(c.from);
        f.Text4.set_text(c.to);
    }
    // The prompt's OK stores the value and calculates, as a user's would.
    if (!c.parameter_kind.empty())
        app.prompt().accept(c.parameter_kind, c.parameter_amount, c.parameter_unit);
    else
        f.Command1.set_value(true);
}

ConversionMemory::Recorded ConversionMemory::record(const SavedConversion& c, long long seconds, bool chosen) {
    // A unit to itself is what picking a category shows first, not a conversion to keep.
    if (engine::ToUpper(c.from) == engine::ToUpper(c.to)) return Recorded::Nothing;
    // Only an entry recorded this session can be replaced or matched. Loaded history, and history
    // after clear_history, always gets a new entry.
    if (!history_.empty() && recorded_this_session_) {
        SavedConversion& newest = history_.back();
        if (SameConversion(newest, c) && newest.result == c.result) return Recorded::Nothing;
        // The same conversion written again (other digits, the scientific switch): one entry.
        if (SameConversion(newest, c)) {
            // The older result is overwritten, so a list shows the latest digits or notation.
            newest = c;
            if (!recent_.empty() && SameConversion(recent_.front(), c)) recent_.front() = c;
            history_changed = recent_changed = true;
            return Recorded::Replaced;
        }
        // With the newest entry at 100 s, a result at 102 s is quick and one at 103 s is not. A
        // chosen entry on either side stops coalescing.
        const bool quick = seconds - newest_seconds_ <= kTypingSeconds && !chosen && !newest_chosen_;
        const bool typing = same_units(newest, c) && typed_on(newest.value, c.value);
        // The from-unit picked, then the to-unit: one conversion, reached in two steps.
        const bool picking = newest.category == c.category && newest.value == c.value && !same_units(newest, c);
        if (quick && (typing || picking)) {
            // A copy of the replaced entry is kept, so its place at the front of recent can still
            // be found after newest is overwritten.
            const SavedConversion before = newest;
            newest = c;
            newest_seconds_ = seconds;
            // The replaced step leaves recent, and any older copy of c goes too, so c appears
            // once, at the front.
            if (!recent_.empty() && SameConversion(recent_.front(), before)) recent_.erase(recent_.begin());
            recent_.erase(std::remove_if(recent_.begin(), recent_.end(),
                                         [&](const SavedConversion& r) { return SameConversion(r, c); }),
                          recent_.end());
            recent_.insert(recent_.begin(), c);
            history_changed = recent_changed = true;
            return Recorded::Replaced;
        }
    }
    history_.push_back(c);
    // Over the cap, the oldest entries at the front are dropped, keeping the newest kHistoryCap.
    if (history_.size() > reference::kHistoryCap)
        history_.erase(history_.begin(), history_.end() - static_cast<std::ptrdiff_t>(reference::kHistoryCap));
    newest_seconds_ = seconds;
    recorded_this_session_ = true;
    // Remembered, so the next result does not coalesce with an entry run from a list.
    newest_chosen_ = chosen;
    recent_.erase(
        std::remove_if(recent_.begin(), recent_.end(), [&](const SavedConversion& r) { return SameConversion(r, c); }),
        recent_.end());
    recent_.insert(recent_.begin(), c);
    // Recent is newest first, so trimming its end drops the oldest.
    if (recent_.size() > reference::kRecentCap) recent_.resize(reference::kRecentCap);
    history_changed = recent_changed = true;
    return Recorded::Added;
}

// Loading sets no changed flag: nothing new needs saving.
void ConversionMemory::set_history(std::vector<SavedConversion> items) { history_ = std::move(items); }
void ConversionMemory::set_recent(std::vector<SavedConversion> items) {
    recent_ = std::move(items);
    // A loaded recent list longer than the cap is cut to it.
    if (recent_.size() > reference::kRecentCap) recent_.resize(reference::kRecentCap);
}
void ConversionMemory::set_favourites(std::vector<SavedConversion> items) { favourites_ = std::move(items); }

// The older entries go first. Over the cap, the oldest of them are dropped before any of this
// session's.
void ConversionMemory::prepend_history(std::vector<SavedConversion> older) {
    older.insert(older.end(), history_.begin(), history_.end());
    history_ = std::move(older);
    if (history_.size() > reference::kHistoryCap)
        history_.erase(history_.begin(), history_.end() - static_cast<std::ptrdiff_t>(reference::kHistoryCap));
}

bool ConversionMemory::add_favourite(const SavedConversion& c) {
    // Only the units and density or diameter are copied; value, result, time and format stay
    // empty.
    SavedConversion kept;
    kept.category = c.category;
    kept.from = c.from;
    kept.to = c.to;
    kept.parameter_kind = c.parameter_kind;
    kept.parameter_amount = c.parameter_amount;
    kept.parameter_unit = c.parameter_unit;
    for (const SavedConversion& f : favourites_)
        if (same_favourite(f, kept)) return false;
    // A full list also returns false, and nothing is added.
    if (favourites_.size() >= reference::kFavouritesCap) return false;
    favourites_.push_back(std::move(kept));
    favourites_changed = true;
    return true;
}

void ConversionMemory::remove_favourite(std::size_t index) {
    // An index past the end does nothing and sets no flag.
    if (index >= favourites_.size()) return;
    favourites_.erase(favourites_.begin() + static_cast<std::ptrdiff_t>(index));
    favourites_changed = true;
}

bool ConversionMemory::move_favourite(std::size_t index, int step) {
    if (index >= favourites_.size()) return false;
    // Signed arithmetic, so index 0 with step -1 gives -1 and is refused instead of wrapping.
    // Index 2 of 3 with step +1 gives 3 and is refused too.
    const long long to = static_cast<long long>(index) + step;
    if (to < 0 || to >= static_cast<long long>(favourites_.size())) return false;
    std::swap(favourites_[index], favourites_[static_cast<std::size_t>(to)]);
    favourites_changed = true;
    return true;
}

void ConversionMemory::clear_history() {
    history_.clear();
    recent_.clear();
    // After a clear, the next result is always added, never coalesced.
    recorded_this_session_ = false;
    history_changed = recent_changed = true;
}

std::vector<std::size_t> ConversionMemory::search_history(const std::string& text) const {
    const std::string wanted = engine::ToUpper(text);
    std::vector<std::size_t> found;
    // Walks from the back, newest first. The i-- > 0 test also ends the loop at once for an empty
    // history.
    for (std::size_t i = history_.size(); i-- > 0;) {
        // The whole tab-separated line of an entry is searched in upper case, so any field of it
        // can match.
        if (wanted.empty() || engine::ToUpper(reference::TabSeparated(history_[i])).find(wanted) != std::string::npos)
            found.push_back(i);
    }
    return found;
}

std::string ConversionMemory::copy_text(const SavedConversion& c) { return reference::TabSeparated(c) + "\n"; }

std::string ConversionMemory::copy_all_text(const std::vector<std::size_t>& shown) const {
    std::string out = reference::TabSeparatedHeader() + "\n";
    for (const std::size_t i : shown)
        if (i < history_.size()) out += reference::TabSeparated(history_[i]) + "\n";
    return out;
}

std::string ConversionMemory::recent_caption(const SavedConversion& c) {
    // The result and amount are trimmed of surrounding spaces before they go into the caption.
    std::string s = reference::ValueAndFrom(c) + " -> " + c.to + " = " + trimmed(c.result);
    if (!c.parameter_kind.empty())
        s += ", " + c.parameter_kind + " " + trimmed(c.parameter_amount) + " " + c.parameter_unit;
    if (!c.format.empty()) s += ", " + c.format;
    return s + " (" + c.category + ")";
}

std::string ConversionMemory::favourite_caption(const SavedConversion& c) {
    // No value or result: a favourite names only the conversion it runs.
    std::string s = c.category + ": " + c.from + " -> " + c.to;
    if (!c.parameter_kind.empty())
        s += ", " + c.parameter_kind + " " + trimmed(c.parameter_amount) + " " + c.parameter_unit;
    return s;
}

}  // namespace velmora::window
