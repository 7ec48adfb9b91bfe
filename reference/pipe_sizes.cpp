/*
 * Reads a tab-separated table of steel pipe sizes into rows and answers lookups on it. Load reads
 * the file from the data folder and passes its text to Read, which keeps each data row whose three
 * diameter figures parse. A missing file gives an empty table, and every query then finds nothing.
 * Find, NominalSizes and Schedules only scan the stored rows, and PipeStatement formats one found
 * row for display.
 */
#include "reference/pipe_sizes.h"

#include <algorithm>
#include <filesystem>

#include "engine/ascii_case.h"
#include "engine/number_text.h"
#include "platform/std_file_system.h"

namespace velmora::reference {
namespace {

// Splits at every separator, so adjacent separators give empty pieces and a line with no separator
// gives one piece: "a\t\tb" yields "a", "", "b".
std::vector<std::string> split(std::string_view line, char by) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t at; (at = line.find(by, start)) != std::string_view::npos; start = at + 1)
        out.emplace_back(line.substr(start, at - start));
    out.emplace_back(line.substr(start));
    return out;
}

}  // namespace

PipeTable PipeTable::Read(std::string_view text) {
    PipeTable table;
    bool header = true;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line[0] == '#') continue;
        if (header) {
            header = false;
            continue;
        }
        const std::vector<std::string> f = split(line, '\t');
        // The columns are standard, schedule, NPS, DN, outside, wall and inside. A row with fewer
        // than seven is dropped, and extra columns are ignored.
        if (f.size() < 7) continue;
        const auto outside = engine::StrictValue(f[4]);
        const auto wall = engine::StrictValue(f[5]);
        const auto inside = engine::StrictValue(f[6]);
        if (!outside || !wall || !inside) continue;
        // The inside column is kept both as a number and as its text, so PipeStatement repeats the
        // table's own digits rather than a reformatted double.
        table.rows_.push_back({f[0], f[1], f[2], f[3], *outside, *wall, *inside, f[6]});
    }
    return table;
}

PipeTable PipeTable::Load(const std::string& data_folder) {
    const auto text = platform::read_whole_file(std::filesystem::path(data_folder) / kPipeSizesFile);
    return text ? Read(*text) : PipeTable{};
}

std::optional<PipeSize> PipeTable::Find(std::string_view designation) const {
    std::vector<std::string> words;
    for (const std::string& w : split(engine::ToUpper(designation), ' '))
        if (!w.empty() && w != "SCH" && w != "SCHEDULE") words.push_back(w);
    bool metric = false;
    if (!words.empty() && (words[0] == "NPS" || words[0] == "DN")) {
        metric = words[0] == "DN";
        words.erase(words.begin());
    }
    // Only a size and a schedule may remain: "nps 2 sch 40" becomes "2" and "40", while "NPS 1 1/2
    // Sch 80" leaves three words and finds nothing.
    if (words.size() != 2) return std::nullopt;
    // "1 1/2" is written "1-1/2" in the table; a trailing inch sign is dropped.
    std::string size = words[0];
    if (!size.empty() && size.back() == '"') size.pop_back();
    for (const PipeSize& row : rows_) {
        // The size must equal the table's text exactly, and only the schedule is compared without
        // regard to case. The first matching row wins.
        if ((metric ? row.dn : row.nps) != size) continue;
        if (engine::ToUpper(row.schedule) == words[1]) return row;
    }
    return std::nullopt;
}

std::vector<std::string> PipeTable::NominalSizes() const {
    std::vector<std::string> out;
    std::vector<std::pair<double, std::string>> sized;
    for (const PipeSize& row : rows_)
        if (std::none_of(sized.begin(), sized.end(), [&](const auto& s) { return s.second == row.nps; }))
            sized.emplace_back(row.outside_mm, row.nps);
    // Sorting the pairs orders the sizes by the outside diameter of each NPS's first row, smallest
    // first, and by NPS text where two diameters are equal.
    std::stable_sort(sized.begin(), sized.end());
    for (auto& s : sized) out.push_back(std::move(s.second));
    return out;
}

std::vector<std::string> PipeTable::Schedules(std::string_view nps) const {
    std::vector<std::string> out;
    for (const PipeSize& row : rows_)
        if (row.nps == nps && std::find(out.begin(), out.end(), row.schedule) == out.end()) out.push_back(row.schedule);
    return out;
}

std::string PipeStatement(const PipeSize& size) {
    // Word schedules are written without "Sch": "NPS 4 STD, inside ..." against "NPS 2 Sch 40,
    // inside ...".
    const bool word = size.schedule == "STD" || size.schedule == "XS" || size.schedule == "XXS";
    return "NPS " + size.nps + (word ? " " : " Sch ") + size.schedule + ", inside " + size.inside_text + " mm";
}

}  // namespace velmora::reference
