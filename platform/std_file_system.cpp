// The real file system.
#include "platform/std_file_system.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/text_case.h"

namespace velmora::platform {

namespace fs = std::filesystem;

bool StdFileSystem::exists(const fs::path& path) const {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

std::optional<FileSystem::Clock::time_point> StdFileSystem::modification_time(
    const fs::path& path) const {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    const auto written = fs::last_write_time(path, ec);
    if (ec) return std::nullopt;
    return std::chrono::time_point_cast<Clock::duration>(
        std::chrono::file_clock::to_sys(written));
}

FileSystem::Clock::time_point StdFileSystem::now() const { return Clock::now(); }

std::optional<std::string> StdFileSystem::read_file(const fs::path& path) const {
    return read_whole_file(path);
}

std::optional<fs::path> StdFileSystem::find_ignoring_case(const fs::path& folder,
                                                          std::string_view name) const {
    if (name.empty()) return std::nullopt;
    std::error_code ec;
    const fs::path exact = folder / fs::path(name);
    if (exact.filename() == fs::path(name) && fs::is_regular_file(exact, ec)) return exact;

    std::optional<fs::path> best;
    fs::directory_iterator it(folder, ec);
    if (ec) return std::nullopt;
    for (const fs::directory_iterator end; it != end; it.increment(ec)) {
        if (ec) break;
        const fs::path& candidate = it->path();
        const std::string file_name = candidate.filename().string();
        if (!equal_ignoring_case(file_name, name)) continue;
        std::error_code type_ec;
        if (!fs::is_regular_file(candidate, type_ec)) continue;
        if (!best || file_name < best->filename().string()) best = candidate;
    }
    return best;
}

std::optional<std::string> read_whole_file(const fs::path& path) {
    try {
        std::error_code ec;
        if (fs::is_directory(path, ec)) return std::nullopt;
        std::ifstream in(path, std::ios::binary);
        if (!in) return std::nullopt;
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (in.bad()) return std::nullopt;
        return bytes;
    } catch (const std::exception&) {
        // Out of memory on a huge file reads as "cannot be read".
        return std::nullopt;
    }
}

}  // namespace velmora::platform
