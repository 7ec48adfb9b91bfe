// Wrought steel pipe sizes (ASME B36.10M and B36.19M) from the data folder's
// pipe-sizes.tsv: a nominal size and schedule give the inside diameter the
// diameter prompt takes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::reference {

inline constexpr std::string_view kPipeSizesFile = "pipe-sizes.tsv";

struct PipeSize {
    std::string standard;  // "B36.10M"
    std::string schedule;  // "40", "40S", "STD"
    std::string nps;       // "1-1/2"
    std::string dn;        // "40"
    double outside_mm = 0;
    double wall_mm = 0;
    double inside_mm = 0;
    std::string inside_text;  // the inside diameter as the table writes it
};

class PipeTable {
public:
    // The rows of a table text; lines starting with "#" and the header are skipped, and so
    // is a row whose figures do not read.
    static PipeTable Read(std::string_view text);
    // The table in the data folder; empty when the file is missing.
    static PipeTable Load(const std::string& data_folder);

    const std::vector<PipeSize>& rows() const { return rows_; }
    // A size as engineers write it: "NPS 2 Sch 40", "DN 50 Sch 40", "NPS 1-1/2 Sch 80",
    // "2 Sch 10S", "NPS 4 STD" (letter case and "Sch" free; a bare size is an NPS).
    std::optional<PipeSize> Find(std::string_view designation) const;
    // The nominal sizes in table order, each once, and the schedules one of them comes in.
    std::vector<std::string> NominalSizes() const;
    std::vector<std::string> Schedules(std::string_view nps) const;

private:
    std::vector<PipeSize> rows_;
};

// "NPS 2 Sch 40, inside 52.48 mm".
std::string PipeStatement(const PipeSize& size);

}  // namespace velmora::reference
