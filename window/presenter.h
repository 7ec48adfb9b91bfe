// What the main window shows beyond its designed controls: the status line, the notes on how
// the value was read, the tool tips that explain the status label and the result, whether
// the result on show is stale, and the texts the copy commands take. Read from the window's
// controls and the record of the last Calculate; written into control models of its own and
// into the dimmed flag of the result boxes, so a view binds them like any other control.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/unit_table.h"
#include "platform/controls.h"
#include "reference/shared_values.h"
#include "window/form2.h"

namespace velmora::window {

// The category on show and the texts a Calculate reads, as the layout on show holds them.
struct ShownInputs {
    std::string category;
    std::string value;
    std::string from;
    std::string to;
    bool operator==(const ShownInputs&) const = default;
};

// What the result boxes show in place of a failure's "0.000 x E+00".
inline constexpr std::string_view kNoResult = "no result";

class Presenter {
public:
    // All three must outlive the presenter. Takes Form2's on_calculated.
    Presenter(Form2& form, const engine::UnitTable& table, const reference::SharedValues& shared);
    ~Presenter();
    Presenter(const Presenter&) = delete;
    Presenter& operator=(const Presenter&) = delete;

    // The status line: one sentence about the result on show, or why there is none, or what
    // a copy command did; dimmed with the result boxes while stale. Its tool tip is all of it.
    platform::Label StatusText{"statusText"};
    // How the value box was read ("No number at the start: read as 0"), under the value in
    // the normal layout and beside the result in the compact one; hidden when all of it was
    // a number. The tool tip holds the whole note.
    platform::Label ValueNote{"valueHint"};
    platform::Label CompactValueNote{"compactValueHint"};

    // Tool tips a view adds to the window's own: the status label's (why it is up), the
    // result box's ("1 km = 1000 m; 1 m = 0.001 km") and the value box's (the note).
    const std::string& status_tip() const { return status_tip_; }
    const std::string& result_tip() const { return result_tip_; }
    const std::string& value_tip() const { return value_tip_; }
    // Called when one of the three tips changed.
    std::function<void()> on_tips_changed;
    // Called after every Calculate, once the presenter has read it.
    std::function<void()> on_calculated;

    // The inputs on show, and those the result on show came from.
    ShownInputs shown_inputs() const;
    const ShownInputs& produced_inputs() const { return produced_; }
    // Converter mode, and the result on show came from other inputs than those on show.
    bool stale() const;
    // The result on show is a result of the inputs on show (not stale, not a failure).
    bool result_current() const;

    // A sentence of the dictionary lookup (the term shown, the closest terms): it stands in
    // place of the sentence about the definition until the next lookup or conversion.
    void show_note(std::string note);
    // A sentence that confirms a command (a favourite added, a log begun): it stands on the
    // status line in either mode until anything changes.
    void show_report(std::string report);
    // The closest terms of a lookup that found none, offered to be picked; empty otherwise.
    const std::vector<std::string>& suggestions() const { return suggestions_; }
    void set_suggestions(std::vector<std::string> terms);
    // Looks up the suggestion at index, as typing it into the term box and Define would.
    void pick_suggestion(std::size_t index);
    // Called when the suggestions changed.
    std::function<void()> on_suggestions_changed;

    // Edit > Copy number and Copy as text: the text to put on the clipboard, or nothing when
    // there is no current result; either way the status line tells what happened.
    std::optional<std::string> copy_number();
    std::optional<std::string> copy_text();

    // Re-reads everything; the presenter calls it itself on each change it watches.
    void refresh();

private:
    void calculated();
    void refresh_notes();
    void set_sentence(const std::string& sentence);
    // A result that used old currency rates says how old they are.
    std::string with_rates_age(std::string sentence) const;
    std::optional<std::string> copy(std::string text, const char* what);

    Form2& form_;
    const engine::UnitTable& table_;
    const reference::SharedValues& shared_;
    ShownInputs produced_;
    std::string note_;         // the dictionary's note, until the next lookup or conversion
    std::string copy_report_;  // what the last copy did, until anything changes
    std::string status_tip_;
    std::string result_tip_;
    std::string value_tip_;
    std::vector<std::string> suggestions_;
    std::vector<platform::Subscription> watch_;
    bool refreshing_ = false;
};

}  // namespace velmora::window
