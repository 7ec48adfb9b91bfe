// Ends the process through the C++ runtime, for programs without an event loop to quit.
#pragma once

#include <cstdlib>

#include "platform/services.h"

namespace velmora::platform {

class StdProcessControl : public ProcessControl {
public:
    explicit StdProcessControl(int exit_code = EXIT_SUCCESS) : exit_code_(exit_code) {}
    [[noreturn]] void end_process() override { std::exit(exit_code_); }

private:
    int exit_code_;
};

}  // namespace velmora::platform
