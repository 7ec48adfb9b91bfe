// posix_spawn launcher.
#include "platform/spawn_launcher.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <utility>

extern char** environ;

namespace velmora::platform {

SpawnLauncher::SpawnLauncher(std::string opener) : opener_(std::move(opener)) {}

SpawnLauncher::~SpawnLauncher() { reap_finished(); }

bool SpawnLauncher::start(const std::string& program, const std::vector<std::string>& arguments,
                          WindowStyle /*style*/) {
    reap_finished();
    // An embedded NUL would silently cut an argument short: refuse rather than run
    // something else than asked.
    if (program.empty() || program.find('\0') != std::string::npos) return false;
    for (const std::string& argument : arguments) {
        if (argument.find('\0') != std::string::npos) return false;
    }

    std::vector<std::string> owned;
    owned.reserve(arguments.size() + 1);
    owned.push_back(program);
    owned.insert(owned.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    argv.reserve(owned.size() + 1);
    for (std::string& s : owned) argv.push_back(s.data());
    argv.push_back(nullptr);

    pid_t pid = 0;
    // posix_spawnp reports a program that cannot be executed as an error here.
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
        return false;
    }
    children_.push_back(pid);
    return true;
}

bool SpawnLauncher::open(const std::string& target) {
    if (target.empty()) return false;
    return start(opener_, {target}, WindowStyle::Normal);
}

void SpawnLauncher::reap_finished() {
    std::erase_if(children_, [](pid_t pid) {
        int status = 0;
        const pid_t r = waitpid(pid, &status, WNOHANG);
        return r == pid || r < 0;
    });
}

}  // namespace velmora::platform
