// What the window remembers of the conversions made: the history, the recent conversions and
// the favourites, and how one is read from the window and put back into it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reference/saved_conversions.h"
#include "window/application.h"

namespace velmora::window {

using reference::SavedConversion;

// The conversion the last Calculate made, with time as its time; nullopt when it made none (a
// failure, Dictionary mode, or no Calculate yet).
std::optional<SavedConversion> CaptureConversion(Application& app, const std::string& time);

// The format field of a saved conversion: "decimal comma", "6 digits", "scientific", joined
// by ", "; empty for the standard reading and display.
inline constexpr std::string_view kDecimalCommaFormat = "decimal comma";
std::string FormatText(bool decimal_comma, int digits, bool scientific);
// value as read with the decimal comma (comma_then) written for the reading now in effect.
std::string ValueForReading(const std::string& value, bool comma_then, bool comma_now);

// Puts c into the window as a user would: picks its category, types its value and units into
// the layout on show, enters its density or diameter in the prompt, and calculates. A favourite
// (no value) keeps the value on show. Switches to Converter mode first.
void RunConversion(Application& app, const SavedConversion& c);

// The three lists, without files: the caller loads and saves them.
class ConversionMemory {
public:
    // Coalescing: within this many seconds, a result that only extends or shortens the value
    // of the newest entry with the same units (typing "125" with convert as you type), or
    // that keeps its category and value with other units (picking the from-unit, then the
    // to-unit), replaces it: one entry, not three. A unit converted to itself is not kept.
    static constexpr int kTypingSeconds = 2;

    enum class Recorded { Nothing, Added, Replaced };
    // A new result at seconds (any steady count): Nothing when it repeats the newest entry
    // exactly, Replaced when it took the place of the newest one (typing), else Added. A
    // conversion run again from a list (chosen: Recent, a favourite, a Re-run) is no step of
    // the newest one, nor is what follows it a step of it: neither coalesces, so running an
    // entry never takes another entry's place.
    Recorded record(const SavedConversion& c, long long seconds, bool chosen = false);

    // Loaded lists; the history oldest first, the others first shown first.
    void set_history(std::vector<SavedConversion> items);
    void set_recent(std::vector<SavedConversion> items);
    void set_favourites(std::vector<SavedConversion> items);
    // Entries of the loaded history go before those of this session.
    void prepend_history(std::vector<SavedConversion> older);

    const std::vector<SavedConversion>& history() const { return history_; }
    const std::vector<SavedConversion>& recent() const { return recent_; }
    const std::vector<SavedConversion>& favourites() const { return favourites_; }

    // Keeps category, from, to and the density or diameter of c. false when it is there already.
    bool add_favourite(const SavedConversion& c);
    void remove_favourite(std::size_t index);
    // Moves a favourite one place up (-1) or down (+1); false at an end.
    bool move_favourite(std::size_t index, int step);

    // The history and the recent conversions go; favourites stay.
    void clear_history();

    // Indexes of history entries (newest first) whose time, input, result or density contain
    // text, without regard to letter case; all for the empty text.
    std::vector<std::size_t> search_history(const std::string& text) const;

    // What the copy commands put on the clipboard: one entry, or the entries at the indexes
    // given (as search_history finds them: newest first), after a header line.
    static std::string copy_text(const SavedConversion& c);
    std::string copy_all_text(const std::vector<std::size_t>& shown) const;

    // Menu captions: "1 m -> ft = 3.28083989501312 (Length)", "Length: m -> ft".
    static std::string recent_caption(const SavedConversion& c);
    static std::string favourite_caption(const SavedConversion& c);

    // Set by every change, cleared by the caller once saved.
    bool history_changed = false;
    bool recent_changed = false;
    bool favourites_changed = false;

private:
    std::vector<SavedConversion> history_;
    std::vector<SavedConversion> recent_;
    std::vector<SavedConversion> favourites_;
    long long newest_seconds_ = 0;
    bool recorded_this_session_ = false;
    bool newest_chosen_ = false;  // the newest entry was run again from a list
};

// Whether a and b name the same conversion: category, value, units and density or diameter.
bool SameConversion(const SavedConversion& a, const SavedConversion& b);

}  // namespace velmora::window
