// velmora-cli: the command-line face of the engine and the window model.
#pragma once

#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/output.h"

namespace velmora::cli {

struct Environment {
    std::string program_folder;  // where the executable lives; data is looked up from here
    // Where updated rates are written and then preferred; empty: the data folder's rates only.
    std::string user_data_folder = {};
};

// Runs one command line (without the program name). Returns the exit status:
// 0 success, 1 a failed conversion or a missing definition, 2 usage errors.
int run(std::span<const std::string_view> args, Input& in, Output& out, Output& err, const Environment& env);
// The same over standard streams, for callers that hold them. The program itself does not
// use it, so the stream classes stay out of it.
int run(std::span<const std::string_view> args, std::istream& in, std::ostream& out, std::ostream& err,
        const Environment& env);

// The overall help and each verb's help, as --help prints them.
std::vector<std::string_view> HelpTexts();

}  // namespace velmora::cli
