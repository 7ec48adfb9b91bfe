// Start where I left off: what the window holds at the end of a session, and putting it back
// after the next start-up.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "reference/saved_conversions.h"
#include "window/application.h"

namespace velmora::window {

struct SessionState {
    bool compact = true;
    bool dictionary = false;
    bool scientific = false;
    std::string term;  // the term box, in Dictionary mode
    // Category, value, units, density or diameter in use and result; an empty category leaves
    // the start-up's conversion in place.
    reference::SavedConversion conversion;

    bool operator==(const SessionState&) const = default;
};

// What the window holds now: the layout, the mode, the conversion on show (read from the boxes
// of the layout on show, whether calculated or not) and the density or diameter in use.
SessionState CaptureSession(Application& app);

// Applies state after start-up: the layout, the category (unless it would ask a question or
// is no longer listed), the value and units, the density or diameter, then calculates; then
// the mode and term.
void RestoreSession(Application& app, const SessionState& state);

// The first start's session, when there is none to restore: a conversion that shows what the
// program does (1 m to ft in Length) in the compact layout.
SessionState FirstSession();

// As keys and values for a settings file, and back; unknown keys are ignored and a missing
// one keeps the start-up's choice.
std::vector<std::pair<std::string, std::string>> SessionToSettings(const SessionState& state);
std::optional<SessionState> SessionFromSettings(const std::vector<std::pair<std::string, std::string>>& values);

}  // namespace velmora::window
