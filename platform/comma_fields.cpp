// Comma-field reader.
#include "platform/comma_fields.h"

#include <string_view>
#include <utility>

#include "engine/number_text.h"

namespace velmora::platform {

namespace {

constexpr bool is_blank(char c) noexcept { return c == ' ' || c == '\t'; }
constexpr bool is_line_end(char c) noexcept { return c == '\r' || c == '\n'; }
constexpr bool is_separator(char c) noexcept { return c == ',' || is_line_end(c); }

}  // namespace

// field_pending_ starts true only for a non-empty text, so an empty input yields no field at all
// rather than one empty field.
CommaFieldReader::CommaFieldReader(std::string text) : text_(std::move(text)), field_pending_(!text_.empty()) {}

CommaFieldReader CommaFieldReader::from_text(std::string text) { return CommaFieldReader(std::move(text)); }

bool CommaFieldReader::next(Field& field) {
    if (!field_pending_) return false;
    const std::size_t size = text_.size();
    std::size_t i = pos_;
    while (i < size && is_blank(text_[i])) ++i;
    // Leading blanks hold no line end, so the line at pos_ is the line where this field starts.
    field_line_ = line_;
    const std::size_t field_start = i;

    Field read;
    if (i < size && text_[i] == '"') {
        read.quoted = true;
        const std::size_t close = text_.find('"', i + 1);
        const std::size_t stop = close == std::string::npos ? size : close;
        read.text.assign(text_, i + 1, stop - (i + 1));
        // Steps past the closing quote; with no closing quote, stop equals size and reading ends
        // there. The loop below skips any text between the quote and the separator.
        i = stop == size ? size : stop + 1;
        while (i < size && !is_separator(text_[i])) ++i;
    } else {
        const std::size_t start = i;
        while (i < size && !is_separator(text_[i])) ++i;
        std::size_t end = i;
        while (end > start && is_blank(text_[end - 1])) --end;
        read.text.assign(text_, start, end - start);
        // Only unquoted, non-empty text is tried as a number, so an empty field never gets a
        // number.
        if (!read.text.empty()) read.number = engine::StrictValue(read.text);
    }

    // Consume the separator that ends this field.
    if (i >= size) {
        field_pending_ = false;
    } else if (text_[i] == ',') {
        ++i;
        field_pending_ = true;
    } else {
        // A CR directly followed by LF counts as one separator. After a line end, no field is
        // pending only when it was the last byte: "a,b\n" gives two fields, but "a\n\nb" gives
        // three, the middle one empty.
        if (text_[i] == '\r' && i + 1 < size && text_[i + 1] == '\n') ++i;
        ++i;
        field_pending_ = i < size;
    }
    // Line ends passed, a CR LF counted once (only a quoted field holds any before its own).
    for (std::size_t k = field_start; k < i; ++k)
        if (text_[k] == '\n' || (text_[k] == '\r' && (k + 1 >= size || text_[k + 1] != '\n'))) ++line_;
    // pos_ and line_ now stand past the separator, ready for the next call.
    pos_ = i;
    field = std::move(read);
    return true;
}

}  // namespace velmora::platform
