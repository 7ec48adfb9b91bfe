// Reading and writing the rates file's fields.
#include "reference/rates_file.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "engine/number_text.h"

namespace velmora::reference {
namespace {

// Five header fields come first, and the caption is the sixth field.
constexpr int kHeaderFields = 5;

std::string quoted(std::string text) {
    // A double quote cannot appear inside a quoted field, so it becomes a single quote.
    std::replace(text.begin(), text.end(), '"', '\'');
    return '"' + text + '"';
}

// Written quoted when reading it unquoted would give another text or a number.
std::string field_text(std::string text) {
    std::replace(text.begin(), text.end(), '"', '\'');
    // A name is left bare only when it is non-empty, has no comma or line break, has no blank or
    // tab at either end, and is not a number. "Euro" stays bare, while "" and "1000" are quoted,
    // because an empty bare name would end the list on reading and a bare number would read as a
    // number.
    const bool plain = !text.empty() && text.find_first_of(",\r\n") == std::string::npos && text.front() != ' ' &&
                       text.front() != '\t' && text.back() != ' ' && text.back() != '\t' &&
                       !engine::StrictValue(text).has_value();
    return plain ? text : '"' + text + '"';
}

}  // namespace

RatesFileContent ReadRatesText(std::string text) {
    RatesFileContent content;
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    auto reader = platform::CommaFieldReader::from_text(std::move(text));
    platform::Field field;
    for (int i = 0; i < kHeaderFields && reader.next(field); ++i) content.header.push_back(field.text);
    // With fewer than five header fields there is no caption and no pair.
    if (static_cast<int>(content.header.size()) < kHeaderFields) return content;
    if (reader.next(field)) content.caption = field.text;
    while (true) {
        platform::Field name;
        if (!reader.next(name)) break;
        // An empty name ends the list. The rest of the text is scanned only to learn whether
        // non-blank text follows.
        if (name.text.empty()) {
            const int blank = reader.line();
            // Said only when something other than blank lines follows.
            platform::Field rest;
            while (reader.next(rest))
                if (!rest.text.empty()) {
                    content.cut_at_line = blank;
                    break;
                }
            break;
        }
        RatesEntry entry{std::move(name.text), {}, reader.line()};
        reader.next(entry.rate);
        content.entries.push_back(std::move(entry));
        if (reader.at_end()) break;
    }
    return content;
}

std::string WriteRatesText(const RatesFileContent& content) {
    std::string text;
    for (int i = 0; i < kHeaderFields; ++i) {
        // A short header is padded with empty quoted fields, so the written file always has five
        // header lines and a caption line.
        const std::string field = i < static_cast<int>(content.header.size()) ? content.header[i] : "";
        text += quoted(field) + '\n';
    }
    text += quoted(content.caption.value_or("")) + '\n';
    for (const RatesEntry& entry : content.entries) {
        text += field_text(entry.name);
        text += ',';
        text += entry.rate.quoted ? quoted(entry.rate.text) : entry.rate.text;
        text += '\n';
    }
    return text;
}

std::string RateText(double rate) {
    char buffer[32];
    // to_chars without a format writes the shortest text that reads back to the same double, so
    // 0.1 becomes "0.1".
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, rate).ptr;
    return std::string(buffer, end);
}

}  // namespace velmora::reference
