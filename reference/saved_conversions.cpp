// History, recent conversions and favourites on disk, and the CSV log.
#include "reference/saved_conversions.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <ctime>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <system_error>

#include "engine/ascii_case.h"
#include "engine/text_match.h"

namespace velmora::reference {
namespace fs = std::filesystem;
namespace {

// Version 1 files have no format field; they read as written the standard way.
constexpr std::size_t kFieldCount = 11;
// Because format is the last pointer that fields_of gives, a version-1 line read with ten fields
// fills time through term and leaves format empty.
constexpr std::size_t kFieldCountVersion1 = 10;

// The fallback after the switch covers a value outside the three named lists.
std::string_view list_word(SavedList list) {
    switch (list) {
        case SavedList::History: return "history";
        case SavedList::Recent: return "recent";
        case SavedList::Favourites: return "favourites";
    }
    return "history";
}

// The header of a list file, such as "velmora favourites 2". FormatSavedList writes the default
// version 2, and ParseSavedList accepts version 1 as well.
std::string first_line(SavedList list, int version = 2) {
    return "velmora " + std::string(list_word(list)) + " " + std::to_string(version);
}

// The order of these pointers is the column order of every line, so it must match the mutable
// overload below field for field.
std::array<const std::string*, kFieldCount> fields_of(const SavedConversion& c) {
    return {&c.time,           &c.category, &c.value, &c.from,  &c.to, &c.parameter_kind, &c.parameter_amount,
            &c.parameter_unit, &c.result,   &c.term,  &c.format};
}

// parse_line fills a fresh entry through these pointers, so it needs the same order as the const
// overload.
std::array<std::string*, kFieldCount> fields_of(SavedConversion& c) {
    return {&c.time,           &c.category, &c.value, &c.from,  &c.to, &c.parameter_kind, &c.parameter_amount,
            &c.parameter_unit, &c.result,   &c.term,  &c.format};
}

// The backslash is doubled as well, so a real tab (written as backslash and t) can't be confused
// with a backslash followed by a t. No field can then break the tab-and-line layout: "a", tab, "b"
// is written as a, backslash, t, b.
void escape_into(std::string& out, std::string_view field) {
    for (const char ch : field) {
        switch (ch) {
            case '\\': out += "\\\\"; break;
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            default: out += ch;
        }
    }
}

// One line of fields; nullopt when it has the wrong number of them or a broken escape.
std::optional<SavedConversion> parse_line(std::string_view line, std::size_t count) {
    SavedConversion c;
    const auto fields = fields_of(c);
    // n is the number of tabs seen so far, which is the index of the field being filled.
    std::size_t n = 0;
    std::string* field = fields[0];
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char ch = line[i];
        if (ch == '\t') {
            // A tab after the last field rejects the line: with count 11, the eleventh tab makes n
            // equal 11.
            if (++n == count) return std::nullopt;
            field = fields[n];
        } else if (ch == '\\') {
            // A backslash at the end of the line has nothing to escape.
            if (++i == line.size()) return std::nullopt;
            switch (line[i]) {
                case '\\': *field += '\\'; break;
                case 't': *field += '\t'; break;
                case 'n': *field += '\n'; break;
                case 'r': *field += '\r'; break;
                // Only the four escapes that escape_into writes are accepted.
                default: return std::nullopt;
            }
        } else if (ch == '\0') {
            // A NUL byte rejects the line.
            return std::nullopt;
        } else {
            *field += ch;
        }
    }
    // Too few fields also rejects the line. A ten-field line in a version-2 file ends with n at 9,
    // so it fails. An empty line fails for the same reason.
    if (n + 1 != count) return std::nullopt;
    return c;
}

// An advisory lock (flock) on a file of its own, held while the object lives; released by the
// close, also when the process dies. A path that cannot be opened (a file system that is not
// the disk's) locks nothing.
class LockFile {
public:
    // O_CREAT makes the lock file on first use. The flock call is retried while a signal
    // interrupts it; any other error leaves the object without a lock.
    explicit LockFile(const fs::path& path) : fd_(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
        if (fd_ >= 0)
            while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
            }
    }
    ~LockFile() {
        // Closing the descriptor is what releases the flock.
        if (fd_ >= 0) ::close(fd_);
    }
    // Copying is deleted so that no two objects close the same descriptor.
    LockFile(const LockFile&) = delete;
    LockFile& operator=(const LockFile&) = delete;

private:
    int fd_;
};

// All fields of c on one line, as the file keeps them.
std::string line_of(const SavedConversion& c) {
    std::string out;
    const auto fields = fields_of(c);
    for (std::size_t f = 0; f < kFieldCount; ++f) {
        if (f > 0) out += '\t';
        escape_into(out, *fields[f]);
    }
    return out;
}

// A field holding a comma, a quote, CR or LF is wrapped in quotes with each inner quote doubled:
// 5" x becomes "5"" x". Any other field is written as it stands.
std::string csv_field(std::string_view field) {
    if (field.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(field);
    std::string out = "\"";
    for (const char ch : field) {
        if (ch == '"') out += '"';
        out += ch;
    }
    out += '"';
    return out;
}

// Without the spaces around it; tabs are kept.
std::string trimmed(std::string_view s) { return std::string(engine::Trimmed(s, engine::kSpaces)); }

// The typed term wins. Otherwise value 3, from kg and to lb give "3 kg -> lb".
std::string input_text(const SavedConversion& c) {
    if (!c.term.empty()) return c.term;
    return ValueAndFrom(c) + " -> " + c.to;
}

// Empty when the entry has no parameter kind; otherwise kind, trimmed amount and unit joined by
// single spaces.
std::string parameter_text(const SavedConversion& c) {
    if (c.parameter_kind.empty()) return {};
    return c.parameter_kind + " " + trimmed(c.parameter_amount) + " " + c.parameter_unit;
}

// Tabs and line breaks become spaces, so one entry stays one row of four cells.
std::string strip_tabs(std::string s) {
    for (char& ch : s)
        if (ch == '\t' || ch == '\n' || ch == '\r') ch = ' ';
    return s;
}

}  // namespace

std::string_view SavedListFileName(SavedList list) {
    switch (list) {
        case SavedList::History: return "history.tsv";
        case SavedList::Recent: return "recent.tsv";
        case SavedList::Favourites: return "favourites.tsv";
    }
    return "history.tsv";
}

// Both the writer and the reader trim a list to this count.
std::size_t SavedListCap(SavedList list) {
    switch (list) {
        case SavedList::History: return kHistoryCap;
        case SavedList::Recent: return kRecentCap;
        case SavedList::Favourites: return kFavouritesCap;
    }
    return kHistoryCap;
}

// The header comes first, then one escaped line per kept entry. With n items over a cap c, the
// history writes items n-c to n-1 and the other lists write items 0 to c-1.
std::string FormatSavedList(SavedList list, const std::vector<SavedConversion>& items) {
    std::string out = first_line(list) + "\n";
    const std::size_t cap = SavedListCap(list);
    // The history keeps its newest (last) entries, the other lists their first.
    std::size_t begin = 0;
    std::size_t end = items.size();
    if (items.size() > cap) {
        if (list == SavedList::History)
            begin = items.size() - cap;
        else
            end = cap;
    }
    for (std::size_t i = begin; i < end; ++i) {
        const auto fields = fields_of(items[i]);
        for (std::size_t f = 0; f < kFieldCount; ++f) {
            if (f > 0) out += '\t';
            escape_into(out, *fields[f]);
        }
        out += '\n';
    }
    return out;
}

// Lines are split on LF with a trailing CR dropped. The first line must be this very list's
// header, version 1 or 2. A wrong header counts as one bad line, and every line after it is
// counted bad too, so nothing is read from that file.
SavedListReading ParseSavedList(SavedList list, std::string_view bytes) {
    SavedListReading r;
    std::size_t pos = 0;
    bool first = true;
    bool header_ok = false;
    std::size_t count = kFieldCount;
    while (pos < bytes.size()) {
        std::size_t end = bytes.find('\n', pos);
        const bool last = end == std::string_view::npos;
        if (last) end = bytes.size();
        std::string_view line = bytes.substr(pos, end - pos);
        // On the last piece, end is the text's size, so pos passes it and the loop stops.
        pos = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (first) {
            first = false;
            header_ok = line == first_line(list) || line == first_line(list, 1);
            // A version-1 header switches every following line to ten fields.
            if (line == first_line(list, 1)) count = kFieldCountVersion1;
            if (!header_ok) ++r.bad_lines;
            continue;
        }
        // A file cut short in its last line (a write that never finished) counts as damaged too.
        if (line.empty() && last) break;
        // Without a good header no line is trusted.
        if (!header_ok) {
            ++r.bad_lines;
            continue;
        }
        // A line with a wrong field count or a broken escape is counted and skipped, and reading
        // goes on with the next line.
        if (auto c = parse_line(line, count))
            r.items.push_back(std::move(*c));
        else
            ++r.bad_lines;
    }
    // The same trimming as FormatSavedList: the history keeps its newest entries, the other lists
    // their first.
    const std::size_t cap = SavedListCap(list);
    if (r.items.size() > cap) {
        if (list == SavedList::History)
            r.items.erase(r.items.begin(), r.items.end() - static_cast<std::ptrdiff_t>(cap));
        else
            r.items.resize(cap);
    }
    return r;
}

// A missing file gives the default load with no report. An unreadable one turns writing off, so a
// later save can't replace data that was never read.
SavedListLoad LoadSavedList(platform::FileSystem& files, const fs::path& folder, SavedList list,
                            std::string_view stamp) {
    SavedListLoad load;
    const fs::path path = folder / SavedListFileName(list);
    if (!files.exists(path)) return load;
    const std::optional<std::string> bytes = files.read_file(path);
    const std::string name(SavedListFileName(list));
    if (!bytes) {
        load.report = "The " + std::string(list_word(list)) + " file " + path.string() +
                      " could not be read; it was left as it is and nothing will be written over it this time.";
        load.may_write = false;
        return load;
    }
    SavedListReading reading = ParseSavedList(list, *bytes);
    load.items = std::move(reading.items);
    // A file read without a bad line gives no report and sets nothing aside.
    if (!reading.damaged()) return load;

    // The copy's name ends in the stamp, as FileStamp makes it, so each damaged copy gets a name
    // of its own.
    const fs::path aside = folder / (name + ".damaged-" + std::string(stamp));
    const platform::FileSystem::Replacement copy{aside, *bytes};
    std::string error;
    // The copy goes through replace_files as a one-element span, and the damaged file itself is
    // left in place.
    if (files.replace_files({&copy, 1}, error)) {
        load.set_aside = aside;
        load.report = "The " + std::string(list_word(list)) + " file " + path.string() + " was damaged (" +
                      std::to_string(reading.bad_lines) + (reading.bad_lines == 1 ? " line" : " lines") +
                      " could not be read). It was kept as " + aside.string() + "; " +
                      std::to_string(load.items.size()) + " entries were read from it.";
    } else {
        // Nothing may overwrite a file whose copy could not be made.
        load.may_write = false;
        load.report = "The " + std::string(list_word(list)) + " file " + path.string() +
                      " is damaged and could not be copied aside (" + error +
                      "); it was left as it is and nothing will be written over it this time.";
    }
    return load;
}

// An empty folder is refused before any folder is created. Otherwise the whole formatted list
// replaces the file.
bool SaveSavedList(platform::FileSystem& files, const fs::path& folder, SavedList list,
                   const std::vector<SavedConversion>& items, std::string& error) {
    // The message names the two variables the user folder comes from.
    if (folder.empty()) {
        error = "no user data folder ($XDG_DATA_HOME or $HOME is not set)";
        return false;
    }
    if (!files.create_folders(folder, error)) return false;
    const platform::FileSystem::Replacement r{folder / SavedListFileName(list), FormatSavedList(list, items)};
    return files.replace_files({&r, 1}, error);
}

// Times are compared as text. LocalTimeText's zero-padded fixed-width form sorts in time order. a
// at 10:00:01 and 10:00:03 with b at 10:00:02 give a, b, a.
std::vector<SavedConversion> MergeHistory(const std::vector<SavedConversion>& a,
                                          const std::vector<SavedConversion>& b) {
    std::vector<SavedConversion> out;
    out.reserve(a.size() + b.size());
    std::size_t i = 0;
    std::size_t j = 0;
    // Both are ordered by time already: a merge keeps each writer's own order.
    while (i < a.size() || j < b.size()) {
        // On equal times the entry from a goes first, because only a strictly earlier b wins.
        const bool take_a = j == b.size() || (i < a.size() && !(b[j].time < a[i].time));
        out.push_back(take_a ? a[i++] : b[j++]);
    }
    // An entry both writers hold (read by one from the other's file) is kept once.
    std::vector<SavedConversion> unique;
    unique.reserve(out.size());
    for (SavedConversion& c : out) {
        bool seen = false;
        // Only the run of equal times at the end of unique is searched, since equal entries share
        // a time and the merge puts them side by side.
        for (auto it = unique.rbegin(); it != unique.rend() && it->time == c.time; ++it)
            if (*it == c) {
                seen = true;
                break;
            }
        if (!seen) unique.push_back(std::move(c));
    }
    return unique;
}

// Everything from the read of the other writers' file to the write happens under history.tsv.lock,
// so another process's save can't land between them. The lock is released when held goes out of
// scope.
bool SaveHistory(platform::FileSystem& files, const fs::path& folder, const std::vector<SavedConversion>& items,
                 const std::vector<SavedConversion>& written_before, bool merge, std::vector<SavedConversion>& merged,
                 std::string& error) {
    if (folder.empty()) {
        error = "no user data folder ($XDG_DATA_HOME or $HOME is not set)";
        return false;
    }
    if (!files.create_folders(folder, error)) return false;
    const LockFile held(folder / "history.tsv.lock");
    // With merging off, or the file missing or unreadable, this writer's own items alone are
    // written.
    merged = items;
    const fs::path path = folder / SavedListFileName(SavedList::History);
    if (merge && files.exists(path)) {
        if (const std::optional<std::string> bytes = files.read_file(path)) {
            // A damaged file was copied aside when it was loaded; its whole lines still merge.
            std::vector<SavedConversion> theirs = ParseSavedList(SavedList::History, *bytes).items;
            // What this writer wrote before and has since replaced (a value typed on) stays gone.
            std::set<std::string> mine;
            for (const SavedConversion& c : items) mine.insert(line_of(c));
            std::set<std::string> dropped;
            for (const SavedConversion& c : written_before)
                if (!mine.contains(line_of(c))) dropped.insert(line_of(c));
            if (!dropped.empty())
                std::erase_if(theirs, [&](const SavedConversion& c) { return dropped.contains(line_of(c)); });
            merged = MergeHistory(theirs, items);
        }
    }
    // The history runs oldest first, so cutting from the front keeps the newest kHistoryCap
    // entries.
    if (merged.size() > kHistoryCap)
        merged.erase(merged.begin(), merged.end() - static_cast<std::ptrdiff_t>(kHistoryCap));
    const platform::FileSystem::Replacement r{path, FormatSavedList(SavedList::History, merged)};
    return files.replace_files({&r, 1}, error);
}

// Ten CSV columns, with the amounts trimmed. The term is not logged. Format is the last column, so
// leaving it out just drops the final field.
std::string LogLine(const SavedConversion& c, bool with_format) {
    const std::string fields[] = {c.time,
                                  c.category,
                                  trimmed(c.value),
                                  c.from,
                                  c.to,
                                  c.parameter_kind,
                                  trimmed(c.parameter_amount),
                                  c.parameter_unit,
                                  trimmed(c.result),
                                  c.format};
    std::string out;
    for (std::size_t i = 0; i < std::size(fields) - (with_format ? 0 : 1); ++i) {
        if (i > 0) out += ',';
        out += csv_field(fields[i]);
    }
    return out;
}

bool AppendToLog(platform::FileSystem& files, const fs::path& path, const SavedConversion& c, std::string& error) {
    // Under the lock on the log itself: two writers at once neither both write the header nor
    // cut into each other's lines.
    return files.append_locked(
        path,
        [&c](bool empty, std::string_view head) {
            // A log begun before the format column keeps its columns.
            const std::string_view old_header = kLogHeaderWithoutFormat;
            // Format is left out only when the first line is exactly the old header followed by CR
            // or LF. A first line that starts with the old header and goes on is taken as the new
            // one.
            const bool with_format =
                empty || !(head.substr(0, old_header.size()) == old_header && head.size() > old_header.size() &&
                           (head[old_header.size()] == '\r' || head[old_header.size()] == '\n'));
            std::string text;
            // Only an empty log gets the header, so the header is never written twice.
            if (empty) text = std::string(kLogHeader) + "\r\n";
            text += LogLine(c, with_format) + "\r\n";
            return text;
        },
        error);
}

// Local time down to the second. The 19 characters fit the buffer with room to spare.
std::string LocalTimeText(platform::FileSystem::Clock::time_point t) {
    const std::time_t s = platform::FileSystem::Clock::to_time_t(t);
    std::tm local{};
    localtime_r(&s, &local);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &local);
    return buf;
}

// The same time with no spaces or colons, fit for a file name.
std::string FileStamp(platform::FileSystem::Clock::time_point t) {
    const std::time_t s = platform::FileSystem::Clock::to_time_t(t);
    std::tm local{};
    localtime_r(&s, &local);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &local);
    return buf;
}

// Value "6 ft 2 in" with from "ft;in" stays as it is because from holds a ';'. "6 ft" or "6ft"
// with from "ft" stay too, since the unit, in any letter case, follows a blank or a digit. A plain
// "6" becomes "6 ft".
std::string ValueAndFrom(const SavedConversion& c) {
    const std::string value = trimmed(c.value);
    const std::string_view from = engine::Trimmed(c.from, engine::kSpaces);
    if (from.empty()) return value;
    // A value written with its units put them in the from box: "6 ft 2 in" with ft;in, "6 ft"
    // with ft. Its last unit ends the value, after a blank or a digit.
    const std::size_t semi = from.rfind(';');
    // The last unit is what follows the last ';', or the whole from when it has none.
    const std::string_view last = semi == std::string_view::npos ? from : from.substr(semi + 1);
    const std::size_t n = last.size();
    // value.size() > n ensures a character exists before the unit to test.
    const bool written_with =
        from.find(';') != std::string_view::npos ||
        (value.size() > n && engine::EqualIgnoringCase(std::string_view(value).substr(value.size() - n), last) &&
         (value[value.size() - n - 1] == ' ' ||
          (value[value.size() - n - 1] >= '0' && value[value.size() - n - 1] <= '9')));
    return written_with ? value : value + " " + std::string(from);
}

// The four cells that TabSeparated writes, in its order.
std::string TabSeparatedHeader() { return "Time\tInput\tResult\tDensity or diameter"; }

// Each cell is flattened, so the row is one line of exactly four tab-separated cells.
std::string TabSeparated(const SavedConversion& c) {
    return strip_tabs(c.time) + '\t' + strip_tabs(input_text(c)) + '\t' + strip_tabs(trimmed(c.result)) + '\t' +
           strip_tabs(parameter_text(c));
}

}  // namespace velmora::reference
