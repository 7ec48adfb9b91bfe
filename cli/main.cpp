#include <filesystem>
#include <iostream>
#include <string_view>
#include <vector>

#include "cli/cli.h"
#include "reference/rates_update.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    std::vector<std::string_view> args(argv + 1, argv + argc);
    velmora::cli::Environment env;
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    env.program_folder = ec ? std::filesystem::path(argv[0]).parent_path().string() : self.parent_path().string();
    env.user_data_folder = velmora::reference::UserDataFolder().string();
    return velmora::cli::run(args, std::cin, std::cout, std::cerr, env);
}
