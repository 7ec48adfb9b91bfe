/*
 * Reads the unit file as comma fields: a preamble that ends where its first field comes back, then
 * records of three fields each (category, unit, listing flag). Construction skips the preamble, so
 * next yields records only after the marker recurs, and stops for good at the first incomplete
 * record. ReadUnitFileCategories walks the records in file order, and the path helpers find a data
 * file in a folder whatever its case.
 */
#include "window/unit_file.h"

#include <utility>

namespace velmora::window {

// A file that cannot be read reads as empty: no marker, so no records.
UnitFileReader::UnitFileReader(const platform::FileSystem& files, const std::filesystem::path& path)
    : UnitFileReader(platform::CommaFieldReader::from_text(files.read_file(path).value_or(std::string()))) {}

UnitFileReader UnitFileReader::from_text(std::string text) {
    return UnitFileReader(platform::CommaFieldReader::from_text(std::move(text)));
}

UnitFileReader::UnitFileReader(platform::CommaFieldReader reader) : reader_(std::move(reader)) { skip_preamble(); }

void UnitFileReader::skip_preamble() {
    // ok_ becomes true only when a later field repeats this first field's text.
    platform::Field marker;
    if (!reader_.next(marker)) return;
    platform::Field field;
    while (reader_.next(field)) {
        if (field.text == marker.text) {
            ok_ = true;
            return;
        }
    }
}

bool UnitFileReader::next(UnitRecord& record) {
    if (!ok_) return false;
    platform::Field category, unit, flag;
    if (!reader_.next(category) || !reader_.next(unit) || !reader_.next(flag)) {
        ok_ = false;
        return false;
    }
    record.category = std::move(category.text);
    record.unit = std::move(unit.text);
    // Only a numeric flag equal to 1 lists the unit.
    record.listed = flag.number.has_value() && *flag.number == 1;
    return true;
}

std::vector<std::string> ReadUnitFileCategories(UnitFileReader& reader) {
    std::vector<std::string> categories;
    std::string previous;
    UnitRecord r;
    while (reader.next(r)) {
        // A category is added where a run of its records begins, and only if that run's first
        // record is listed.
        if (r.category != previous && r.listed) categories.push_back(r.category);
        previous = r.category;
    }
    return categories;
}

std::filesystem::path DataFilePath(const platform::FileSystem& files, const std::string& folder,
                                   std::string_view name) {
    // With no match in any case, the plain joined path is returned.
    if (auto found = files.find_ignoring_case(folder, name)) return *found;
    return std::filesystem::path(folder) / name;
}

std::filesystem::path UnitFilePath(const platform::FileSystem& files, const std::string& data_folder) {
    return DataFilePath(files, data_folder, "units.txt");
}

}  // namespace velmora::window
