// One JSON object per command, for scripts and editors.
#pragma once

#include <nlohmann/json.hpp>

#include "cli/output.h"

namespace velmora::cli {

// Texts typed on the command line need not be UTF-8: such bytes become U+FFFD
// instead of stopping the program.
inline void WriteJson(const nlohmann::ordered_json& j, Output& out) {
    out << j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
}

}  // namespace velmora::cli
