// The rates file's fields as text: read once for the loader and the updater, written back by
// the updater.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/comma_fields.h"

namespace velmora::reference {

struct RatesEntry {
    std::string name;      // as written in the file
    platform::Field rate;  // as read; empty when the file ended after the name
    int line = 0;          // where the name stands in the file, from 1
};

struct RatesFileContent {
    std::vector<std::string> header;     // the five fields before the caption (fewer if short)
    std::optional<std::string> caption;  // the sixth field; nullopt when the file ends before it
    std::vector<RatesEntry> entries;     // every pair up to the first empty name or the end
    // The line of the empty name that ended the list while more text followed (0: none did).
    int cut_at_line = 0;
};

// Splits a rates file into its header, caption and pairs, as the loader reads them: the list
// ends at the first empty name or at the end of the text. Nothing after an empty name is kept.
// A byte order mark at the start is not part of the first field.
RatesFileContent ReadRatesText(std::string text);

// The text of a rates file holding content: one field per line for the header and the caption,
// then one "name,rate" line per pair. Texts that the reader would change (commas, surrounding
// blanks, a number) are written in double quotes; a double quote inside a text, which the
// format cannot hold, becomes a single quote. A rate is written as it was read.
std::string WriteRatesText(const RatesFileContent& content);

// A rate written so that reading it back gives the same double.
std::string RateText(double rate);

}  // namespace velmora::reference
