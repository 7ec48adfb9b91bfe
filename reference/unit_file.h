// The unit file (units.txt): a preamble between two equal marker fields, then records of
// category, unit text and list flag. Its one reader, UnitCatalog, gives the categories and
// their units to every front end.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/unit_table.h"
#include "platform/comma_fields.h"
#include "platform/services.h"

namespace velmora::reference {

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

// A category of the side list and the units its lists show, in the unit file's order.
struct UnitCategory {
    std::string name;
    std::vector<std::string> units;
};

// The unit file read once. A category is on the side list where a record with the flag 1
// starts a run of records of its name; a name that starts two runs so is listed twice,
// and the currencies follow, once. A category lists the flagged units of its block: from
// its first record (the name compared without regard to case) until another category
// follows the units listed.
class UnitCatalog {
public:
    static UnitCatalog Read(const platform::FileSystem& files, const std::string& data_folder);
    static UnitCatalog FromText(std::string text);

    // Every record, in the file's order.
    const std::vector<UnitRecord>& records() const { return records_; }

    // The side list's category names in the file's order, the currencies last.
    std::vector<std::string> names() const;
    // The units a category of the file lists; none for another name.
    std::vector<std::string> units(std::string_view category) const;
    // Each category once with its units, the currencies last: when the file has no category
    // of them, their units are the table's currencies that have a rate.
    std::vector<UnitCategory> categories(const engine::UnitTable& table) const;
    // The categories with a flagged record of unit (letter case aside), in the file's order.
    std::vector<std::string> listing(std::string_view unit) const;

private:
    explicit UnitCatalog(UnitFileReader reader);
    std::vector<std::string> file_names() const;

    std::vector<UnitRecord> records_;
};

// A data file of the folder, its name matched without regard to letter case;
// the exact path when no file matches.
std::filesystem::path DataFilePath(const platform::FileSystem& files, const std::string& folder, std::string_view name);
std::filesystem::path UnitFilePath(const platform::FileSystem& files, const std::string& data_folder);

}  // namespace velmora::reference
