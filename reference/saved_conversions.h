// The conversions the program remembers between runs (history, recent ones, favourites) and
// the CSV log of results: their file formats, read and written through a FileSystem.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services.h"

namespace velmora::reference {

// One conversion as the window made it. A favourite keeps only category, from and to.
struct SavedConversion {
    std::string time;  // local time "YYYY-MM-DD HH:MM:SS"; empty in a favourite
    std::string category;
    std::string value;
    std::string from;
    std::string to;
    std::string parameter_kind;    // "Density", "Diameter" or empty
    std::string parameter_amount;  // as entered, in parameter_unit (a density: kg/m^3, full precision)
    std::string parameter_unit;    // the unit confirmed in the prompt, as shown in the status
    // The result as the window wrote it: "5 ft 8.8976 in" for a result in several units or an
    // inch fraction, else the result box's text.
    std::string result;
    // Dictionary mode: the term looked up (value, from and to are then empty).
    std::string term;
    // How the value was read and the result written, when not the standard way: "decimal comma",
    // "6 digits", "scientific", joined by ", ".
    std::string format;

    bool operator==(const SavedConversion&) const = default;
};

// The three lists, one file each in the user's data folder.
enum class SavedList { History, Recent, Favourites };

inline constexpr std::size_t kHistoryCap = 10000;
inline constexpr std::size_t kRecentCap = 20;
inline constexpr std::size_t kFavouritesCap = 200;

// "history.tsv", "recent.tsv" or "favourites.tsv".
std::string_view SavedListFileName(SavedList list);
std::size_t SavedListCap(SavedList list);

// A list's file: a first line naming the list and the format, then one conversion a line, its
// fields separated by tabs, with "\t", "\n", "\r" and "\\" escaped. Oldest first for the
// history, first shown first for the others.
std::string FormatSavedList(SavedList list, const std::vector<SavedConversion>& items);

struct SavedListReading {
    std::vector<SavedConversion> items;  // every line that could be read, at most the cap
    std::size_t bad_lines = 0;           // lines that could not (a wrong first line counts as all)
    bool damaged() const { return bad_lines > 0; }
};

// Reads a list's file; a history longer than the cap keeps its newest entries.
SavedListReading ParseSavedList(SavedList list, std::string_view bytes);

struct SavedListLoad {
    std::vector<SavedConversion> items;
    // Empty when the file was missing or whole. Else what happened, for the user: the damaged
    // file is kept under a new name beside it (set_aside) and the lines that could be read load.
    std::string report;
    std::filesystem::path set_aside;
    // false when the file could be neither read nor copied aside: it must not be overwritten.
    bool may_write = true;
};

// Loads a list from folder. A damaged file is copied aside as "<name>.damaged-<stamp>" before
// anything rewrites it; if even that fails the report says so and the file stays untouched.
SavedListLoad LoadSavedList(platform::FileSystem& files, const std::filesystem::path& folder, SavedList list,
                            std::string_view stamp);

// Writes a list to folder (made if missing) through a temporary file renamed over the old
// one, cut to the cap. false, with error saying why, when it could not be written.
bool SaveSavedList(platform::FileSystem& files, const std::filesystem::path& folder, SavedList list,
                   const std::vector<SavedConversion>& items, std::string& error);

// The history as two writers left it: every entry of both once, ordered by time (entries of
// the same second keep their order, those of a first before those of b).
std::vector<SavedConversion> MergeHistory(const std::vector<SavedConversion>& a, const std::vector<SavedConversion>& b);

// Saves the history so that other writers lose nothing: under the lock "history.tsv.lock", the
// file is read again, merged with items and replaced; entries of written_before (what this
// writer saved last) that items no longer hold are left out. merged gets what was written.
// With merge false (after the history was cleared) items replace the file as they are.
bool SaveHistory(platform::FileSystem& files, const std::filesystem::path& folder,
                 const std::vector<SavedConversion>& items, const std::vector<SavedConversion>& written_before,
                 bool merge, std::vector<SavedConversion>& merged, std::string& error);

// The log: a CSV file (RFC 4180), one line per result.
inline constexpr std::string_view kLogHeader =
    "time,category,value,from,to,parameter,parameter value,parameter unit,result,format";
// The header of logs begun before the format column; lines appended to them keep its columns.
inline constexpr std::string_view kLogHeaderWithoutFormat =
    "time,category,value,from,to,parameter,parameter value,parameter unit,result";
// One line of the log, without its line end; without the format column when with_format is false.
std::string LogLine(const SavedConversion& c, bool with_format = true);
// Appends one line to the log at path through files, writing the header first when the file
// is new or empty, under an advisory lock on the file so that writers at once neither cut
// into each other's lines nor both write the header. false, with error saying why, when it
// could not be written.
bool AppendToLog(platform::FileSystem& files, const std::filesystem::path& path, const SavedConversion& c,
                 std::string& error);

// The local time now as "YYYY-MM-DD HH:MM:SS", and as a stamp fit for a file name.
std::string LocalTimeText(platform::FileSystem::Clock::time_point t);
std::string FileStamp(platform::FileSystem::Clock::time_point t);

// The value and its from-unit as a person reads them: "5 ft", and "6 ft 2 in" alone where the
// value was written with the units that took the from box's place (from ft;in).
std::string ValueAndFrom(const SavedConversion& c);

// Tab-separated text of conversions, one a line with its time, input, result and the density
// or diameter used: what the history's copy commands put on the clipboard.
std::string TabSeparated(const SavedConversion& c);
std::string TabSeparatedHeader();

}  // namespace velmora::reference
