// The rates file: currency names and rates that rewrite the unit table's currency group.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/unit_table.h"
#include "platform/list_box.h"
#include "platform/services.h"
#include "reference/rates_update.h"
#include "reference/shared_values.h"

namespace velmora::reference {

// At most this many pairs of the file take effect, in slots 1 to 100 of the currency group.
inline constexpr int kMaxRatePairs = 100;

// Reads "Currency.txt" from data_folder (any letter case). Its sixth field becomes
// gRatesCaption; the name/rate pairs after it, up to the first empty name, rewrite the
// currency group slot by slot and refill List2 (cleared first) and List4 (appended to) with
// the names as written. Slots the file does not reach keep their contents. A line whose rate
// is not a finite positive number, or is more than a factor 100 from the next source's rate
// (the file in next_folder, else the built-in table), takes that source's rate, or is left
// out when no source has one. A file with no usable line is passed over for the next
// source. Returns what could not be used, one text per line ("file:line: reason"); nothing
// is written back. Rates more than 30 days old are reported once per run (gRatesAgeWarned)
// by a question. With update_now it offers "Update now" (which calls it), "Edit file" (which
// opens the file in the editor) and "Later"; without, it asks Yes/No, and Yes opens the file
// in the editor.
std::vector<std::string> LoadCurrencyRates(engine::UnitTable& table, platform::ListBox& List2, platform::ListBox& List4,
                                           SharedValues& shared, platform::FileSystem& files,
                                           platform::Dialogs& dialogs, platform::Launcher& launcher,
                                           const std::string& data_folder, const std::function<void()>& update_now = {},
                                           const std::string& next_folder = {});

// Which rates a table holds, so every front end can name them.
struct RatesInUse {
    enum class Source { BuiltIn, DataFolder, User };
    Source source = Source::BuiltIn;
    std::filesystem::path file;  // the rates file read; empty for the built-in table
    std::string caption;         // the file's sixth field
    std::string modified;        // the file's modification day, "YYYY-MM-DD"; empty when unknown
    // What the files read could not give ("file:line: reason", "file: unreadable: reason;
    // ..."), in the order read.
    std::vector<std::string> problems;
};

// Rewrites the currency group from the rates file in effect (the user's when there is one,
// else the data folder's) slot by slot as LoadCurrencyRates does, touching no list and asking
// nothing; a file with no usable line gives way to the next (the data folder's, then the
// built-in table), and the source named is the one used. Without a usable file the table
// keeps its rates and the source is the built-in table.
RatesInUse LoadRatesInEffect(engine::UnitTable& table, const RatesPlaces& places, const platform::FileSystem& files);

// "user", "data folder" or "built-in".
std::string_view RatesSourceName(RatesInUse::Source source);

// One line naming the rates: the file, whose it is, its caption and day
// (".../Currency.txt (user), "ECB reference rates 11 Dec 2026", modified 2026-12-11"), or
// "the built-in table".
std::string DescribeRatesInUse(const RatesInUse& rates);

// "MMM YYYY Rates" from the modification date of "pelliton.exe" in data_folder (any letter
// case); empty when that file or its date is missing.
std::string RatesCaptionFallback(platform::FileSystem& files, const std::string& data_folder);

}  // namespace velmora::reference
