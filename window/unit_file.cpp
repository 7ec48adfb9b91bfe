#include "window/unit_file.h"

#include <utility>

#include "platform/std_file_system.h"

namespace velmora::window {

UnitFileReader::UnitFileReader(const std::filesystem::path& path)
    : UnitFileReader(platform::CommaFieldReader::from_file(path)) {}

UnitFileReader UnitFileReader::from_text(std::string text) {
    return UnitFileReader(platform::CommaFieldReader::from_text(std::move(text)));
}

UnitFileReader::UnitFileReader(platform::CommaFieldReader reader) : reader_(std::move(reader)) {
    skip_preamble();
}

void UnitFileReader::skip_preamble() {
    platform::Field marker;
    if (!reader_.ok() || !reader_.next(marker)) return;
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
    record.listed = flag.number.has_value() && *flag.number == 1;
    return true;
}

std::vector<std::string> ReadUnitFileCategories(UnitFileReader& reader) {
    std::vector<std::string> categories;
    std::string previous;
    UnitRecord r;
    while (reader.next(r)) {
        if (r.category != previous && r.listed) categories.push_back(r.category);
        previous = r.category;
    }
    return categories;
}

std::filesystem::path DataFilePath(const std::string& folder, std::string_view name) {
    if (auto found = platform::StdFileSystem{}.find_ignoring_case(folder, name)) return *found;
    return std::filesystem::path(folder) / name;
}

std::filesystem::path UnitFilePath(const std::string& data_folder) { return DataFilePath(data_folder, "units.txt"); }

}  // namespace velmora::window
