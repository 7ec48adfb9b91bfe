// The unit file: a preamble between two equal marker fields, then records of
// category, unit text and list flag.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/comma_fields.h"
#include "platform/services.h"

namespace velmora::window {

struct UnitRecord {
    std::string category;
    std::string unit;
    bool listed = false;  // the flag is the number 1 (a quoted "1" is text, not a flag)
};

// Reads records one by one; the preamble is skipped on construction. A file
// that cannot be read, or whose marker never comes back, yields no records.
class UnitFileReader {
public:
    UnitFileReader(const platform::FileSystem& files, const std::filesystem::path& path);
    static UnitFileReader from_text(std::string text);

    // false at the end of the file, or at a record with missing fields.
    bool next(UnitRecord& record);

private:
    explicit UnitFileReader(platform::CommaFieldReader reader);
    void skip_preamble();

    platform::CommaFieldReader reader_;
    bool ok_ = false;
};

// The categories start-up lists: a record whose category differs from the
// previous record's and whose flag is 1 adds its category.
std::vector<std::string> ReadUnitFileCategories(UnitFileReader& reader);

// A data file of the folder, its name matched without regard to letter case;
// the exact path when no file matches.
std::filesystem::path DataFilePath(const platform::FileSystem& files, const std::string& folder, std::string_view name);
std::filesystem::path UnitFilePath(const platform::FileSystem& files, const std::string& data_folder);

}  // namespace velmora::window
