// The real file system, through std::filesystem and POSIX calls. Never throws.
#pragma once

#include "platform/services.h"

namespace velmora::platform {

class StdFileSystem : public FileSystem {
public:
    bool exists(const std::filesystem::path& path) const override;
    std::optional<Clock::time_point> modification_time(const std::filesystem::path& path) const override;
    Clock::time_point now() const override;
    std::optional<std::string> read_file(const std::filesystem::path& path) const override;
    std::optional<std::filesystem::path> find_ignoring_case(const std::filesystem::path& folder,
                                                            std::string_view name) const override;
    bool create_folders(const std::filesystem::path& folder, std::string& error) override;
    bool replace_files(std::span<const Replacement> replacements, std::string& error) override;
    bool append_locked(const std::filesystem::path& path, const AppendText& text, std::string& error) override;
    std::string read_failure(const std::filesystem::path& path) const override;
};

// "cannot read PATH: REASON", the system's reason why path cannot be read.
std::string ReadFailure(const std::filesystem::path& path);

// Reads a whole file as bytes; nullopt when it cannot be opened or read.
std::optional<std::string> read_whole_file(const std::filesystem::path& path);

}  // namespace velmora::platform
