// velmora-cli rates: the currency rates brought up to date from a download or a file.
#pragma once

#include <iosfwd>
#include <span>
#include <string_view>

#include "cli/cli.h"

namespace velmora::cli {

// "rates update [--source URL]" and "rates import FILE". Exit status 0 when the rates file
// was written, 1 when the update failed (nothing changed), 2 for a usage error.
int rates(std::span<const std::string_view> args, std::ostream& out, std::ostream& err, const Environment& env);

}  // namespace velmora::cli
