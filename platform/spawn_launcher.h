// Starts programs with posix_spawn, never through a shell; "open" goes to xdg-open.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "platform/services.h"

namespace velmora::platform {

// The window style is left to the desktop: a plain process cannot ask for a maximized window.
// Started programs are not waited for; those that have ended are reaped on the next call.
class SpawnLauncher : public Launcher {
public:
    // opener is the program that performs the desktop's "open" action on its one argument.
    explicit SpawnLauncher(std::string opener = "xdg-open");
    ~SpawnLauncher() override;
    SpawnLauncher(const SpawnLauncher&) = delete;
    SpawnLauncher& operator=(const SpawnLauncher&) = delete;

    // A program name without a "/" is looked up in PATH. false when it cannot be started.
    bool start(const std::string& program, const std::vector<std::string>& arguments, WindowStyle style) override;
    // false for an empty target or when the opener cannot be started; whether the desktop
    // then finds a handler is not known here.
    bool open(const std::string& target) override;

private:
    void reap_finished();

    std::string opener_;
    std::vector<pid_t> children_;
};

}  // namespace velmora::platform
