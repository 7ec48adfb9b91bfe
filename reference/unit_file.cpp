/*
 * Reads the unit file as a stream of comma fields. The first field is a marker, and everything up
 * to its next occurrence is skipped. After that, fields are taken three at a time as category,
 * unit and flag. UnitCatalog pulls every record into one vector when it is built, and each query
 * scans that vector in file order: side-list names come from runs begun by a flagged record, and
 * units come from a category's first block that lists any. Data files are found by matching names
 * without regard to letter case, falling back to the path as spelled.
 */
#include "reference/unit_file.h"

#include <algorithm>
#include <utility>

#include "engine/ascii_case.h"
#include "engine/compared_texts.h"

namespace velmora::reference {

// A file that cannot be read reads as empty: no marker, so no records.
UnitFileReader::UnitFileReader(const platform::FileSystem& files, const std::filesystem::path& path)
    : UnitFileReader(platform::CommaFieldReader::from_text(files.read_file(path).value_or(std::string()))) {}

UnitFileReader UnitFileReader::from_text(std::string text) {
    return UnitFileReader(platform::CommaFieldReader::from_text(std::move(text)));
}

// The preamble is skipped here, so the first call to next already reads a record; ok_ stays false
// when no closing marker is found.
UnitFileReader::UnitFileReader(platform::CommaFieldReader reader) : reader_(std::move(reader)) { skip_preamble(); }

// Fields "#", "notes", "#", "Length", ... give records from "Length" onward. An empty text, or a
// marker that never comes back, leaves ok_ false, so no records are read.
void UnitFileReader::skip_preamble() {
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
    // A record short of any of its three fields ends reading for good: ok_ is cleared, so later
    // calls return false, and a trailing partial record is dropped.
    if (!reader_.next(category) || !reader_.next(unit) || !reader_.next(flag)) {
        ok_ = false;
        return false;
    }
    record.category = std::move(category.text);
    record.unit = std::move(unit.text);
    record.listed = flag.number.has_value() && *flag.number == 1;
    return true;
}

UnitCatalog::UnitCatalog(UnitFileReader reader) {
    for (UnitRecord r; reader.next(r);) records_.push_back(std::move(r));
}

UnitCatalog UnitCatalog::Read(const platform::FileSystem& files, const std::string& data_folder) {
    return UnitCatalog(UnitFileReader(files, UnitFilePath(files, data_folder)));
}

UnitCatalog UnitCatalog::FromText(std::string text) { return UnitCatalog(UnitFileReader::from_text(std::move(text))); }

// A name is taken only when its record begins a new run, compared exactly, and is flagged. So
// "Length,ft,0" followed by "Length,m,1" lists no Length. previous starts empty, so a first record
// with an empty category is never taken.
std::vector<std::string> UnitCatalog::file_names() const {
    std::vector<std::string> names;
    std::string previous;
    for (const UnitRecord& r : records_) {
        if (r.category != previous && r.listed) names.push_back(r.category);
        previous = r.category;
    }
    return names;
}

std::vector<std::string> UnitCatalog::names() const {
    std::vector<std::string> names = file_names();
    if (std::find(names.begin(), names.end(), engine::kCurrencies) == names.end())
        names.emplace_back(engine::kCurrencies);
    return names;
}

// Names are compared in upper case, and last_match keeps the spelling that matched. Scanning stops
// at the first record of another category once units were found. For Length,ft,1; Length,m,1;
// Mass,kg,1 the result is ft and m. A block with no flagged units does not stop the scan.
std::vector<std::string> UnitCatalog::units(std::string_view category) const {
    const std::string wanted = engine::ToUpper(category);
    std::vector<std::string> units;
    std::string last_match;
    for (const UnitRecord& r : records_) {
        if (engine::ToUpper(r.category) == wanted) {
            last_match = r.category;
            if (r.listed) units.push_back(r.unit);
        }
        // The block has ended once units were listed and another category begins.
        if (!units.empty() && r.category != last_match) break;
    }
    return units;
}

std::vector<UnitCategory> UnitCatalog::categories(const engine::UnitTable& table) const {
    std::vector<UnitCategory> out;
    // A name that starts two runs appears twice in file_names but is added once. Its units come
    // from units(), which returns the first block that lists any.
    for (std::string& name : file_names())
        if (std::none_of(out.begin(), out.end(), [&](const UnitCategory& c) { return c.name == name; })) {
            std::vector<std::string> listed = units(name);
            out.push_back({std::move(name), std::move(listed)});
        }
    const bool listed =
        std::any_of(out.begin(), out.end(), [](const UnitCategory& c) { return c.name == engine::kCurrencies; });
    if (!listed) {
        // A currency without a rate converts nothing.
        UnitCategory currencies{std::string(engine::kCurrencies), {}};
        // Slots run from 1 to the group's size. Only currencies with a non-empty name and a
        // nonzero factor are offered.
        for (int slot = 1; slot <= table.group_size(engine::kCurrencyGroup); ++slot)
            if (!table.name(engine::kCurrencyGroup, slot).empty() && table.factor(engine::kCurrencyGroup, slot) != 0)
                currencies.units.push_back(table.name(engine::kCurrencyGroup, slot));
        out.push_back(std::move(currencies));
    }
    return out;
}

std::vector<std::string> UnitCatalog::listing(std::string_view unit) const {
    const std::string wanted = engine::ToUpper(unit);
    std::vector<std::string> out;
    for (const UnitRecord& r : records_)
        if (r.listed && engine::ToUpper(r.unit) == wanted && std::find(out.begin(), out.end(), r.category) == out.end())
            out.push_back(r.category);
    return out;
}

std::filesystem::path DataFilePath(const platform::FileSystem& files, const std::string& folder,
                                   std::string_view name) {
    if (auto found = files.find_ignoring_case(folder, name)) return *found;
    return std::filesystem::path(folder) / name;
}

std::filesystem::path UnitFilePath(const platform::FileSystem& files, const std::string& data_folder) {
    return DataFilePath(files, data_folder, "units.txt");
}

}  // namespace velmora::reference
