// The rates file: currency names and rates that rewrite the unit table's currency group.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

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
// the names as written. Slots the file does not reach keep their contents. A rate that is not
// a positive number, or missing, is stored as 0: that currency is listed but does not convert.
// A missing or unreadable file changes nothing. Rates more than 30 days old are reported
// once per run (gRatesAgeWarned) by a question. With update_now it offers "Update now"
// (which calls it), "Edit file" (which opens the file in the editor) and "Later"; without,
// it asks Yes/No, and Yes opens the file in the editor.
void LoadCurrencyRates(engine::UnitTable& table, platform::ListBox& List2, platform::ListBox& List4,
                       SharedValues& shared, platform::FileSystem& files, platform::Dialogs& dialogs,
                       platform::Launcher& launcher, const std::string& data_folder,
                       const std::function<void()>& update_now = {});

// Which rates a table holds, so every front end can name them.
struct RatesInUse {
    enum class Source { BuiltIn, DataFolder, User };
    Source source = Source::BuiltIn;
    std::filesystem::path file;  // the rates file read; empty for the built-in table
    std::string caption;         // the file's sixth field
    std::string modified;        // the file's modification day, "YYYY-MM-DD"; empty when unknown
};

// Rewrites the currency group from the rates file in effect (the user's when there is one,
// else the data folder's) slot by slot as LoadCurrencyRates does, touching no list and asking
// nothing. Without a readable file the table keeps its rates and the source is the built-in
// table.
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
