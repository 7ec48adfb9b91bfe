// Sequential reader of comma-separated fields, as in the unit file and the rates file.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace velmora::platform {

struct Field {
    std::string text;
    bool quoted = false;
    // Set when the field is unquoted and its whole text is a number; a quoted "1" stays text.
    std::optional<double> number;
};

// Fields are separated by commas or line ends (CR LF, LF or CR); a line end at the very end
// of the input closes the last field instead of opening an empty one, while a blank line in
// between is an empty field. Blanks (spaces, tabs) around an unquoted field are trimmed. A
// field that starts with a double quote runs to the next quote, keeping commas, blanks and
// line ends; anything after the closing quote up to the separator is dropped, and a quote
// that never closes runs to the end. Any bytes, NUL included, are read as they are; reading
// is linear in the input size.
class CommaFieldReader {
public:
    // Reads from a text held in memory; a file is read through the FileSystem service first.
    static CommaFieldReader from_text(std::string text);

    // true when no field is left.
    bool at_end() const noexcept { return !field_pending_; }
    // Reads the next field into field and returns true; at the end returns false and leaves
    // field as it was.
    bool next(Field& field);
    // The line (from 1; CR LF, LF and CR each end one) where the field last read starts.
    int line() const noexcept { return field_line_; }

private:
    explicit CommaFieldReader(std::string text);

    std::string text_;
    std::size_t pos_ = 0;
    bool field_pending_ = false;
    int line_ = 1;        // the line at pos_
    int field_line_ = 1;  // the line of the field last read
};

}  // namespace velmora::platform
