#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "cli/cli.h"
#include "reference/rates_update.h"

int main(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    velmora::cli::Environment env;
    // The folder of the executable's own absolute path, cut at its last separator: a short
    // run builds no path for it.
    char self[4096];
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self);
    if (n > 0 && static_cast<std::size_t>(n) < sizeof self && self[0] == '/') {
        const std::string_view exe(self, static_cast<std::size_t>(n));
        const std::size_t last = exe.rfind('/');
        env.program_folder = std::string(exe.substr(0, last == 0 ? 1 : last));
    } else {
        std::error_code ec;
        const auto linked = std::filesystem::read_symlink("/proc/self/exe", ec);
        env.program_folder = ec ? std::filesystem::path(argv[0]).parent_path().string() : linked.parent_path().string();
    }
    env.user_data_folder = velmora::reference::UserDataFolderText();

    // Our own buffers on the descriptors, so a failed write is noticed with its reason. The
    // standard streams stay unused: setting them up is a good part of a short run.
    velmora::cli::FdInput in(STDIN_FILENO);
    velmora::cli::FdOutput out(STDOUT_FILENO);
    velmora::cli::FdOutput err(STDERR_FILENO);
    int status = velmora::cli::run(args, in, out, err, env);
    if (!out.flush()) {
        err << velmora::cli::WriteErrorText(out.error()) << '\n';
        status = 2;
    }
    if (!err.flush()) status = 2;
    return status;
}
