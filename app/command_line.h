// The desktop program's own options, read before Qt sees the rest (-platform, -style, ...).
#pragma once

#include <optional>
#include <span>
#include <string>

#include "window/enter_conversion.h"

namespace velmora::app {

struct CommandLine {
    bool help = false;
    bool version = false;
    std::optional<window::ConversionRequest> convert;  // --convert VALUE FROM TO [--category C]
    std::string error;                                 // a usage error; empty when the options read
};

// Reads argv[1..]: --help, --version, --convert VALUE FROM TO (taken as they are, so a value
// may be negative), --category C; arguments with one dash are Qt's and are left alone.
CommandLine ReadCommandLine(std::span<char* const> args);

// What --help prints.
extern const char* const kUsage;

}  // namespace velmora::app
