// A loosely typed value: a number, or a text read by the leading-number rule.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/number_text.h"

namespace velmora::engine {

// Keeps its own copy of a text, so a Value made from a temporary string stays
// valid (value texts are short: the copy rarely leaves the string's own buffer).
class Value {
public:
    Value(double number) : number_(number), is_number_(true) {}
    Value(int number) : number_(number), is_number_(true) {}
    Value(std::string text) : text_(std::move(text)) {}
    Value(std::string_view text) : text_(text) {}
    Value(const char* text) : text_(text) {}

    bool is_number() const { return is_number_; }
    std::string_view text() const { return text_; }  // empty for a number
    // The number, or the text's leading number (0 when it has none).
    double number() const { return is_number_ ? number_ : LeadingNumber(text_); }
    // The same, but nullopt for a text without a leading number: no value at all.
    std::optional<double> read() const {
        if (is_number_) return number_;
        return ReadLeadingNumber(text_);
    }

private:
    double number_ = 0;
    std::string text_;
    bool is_number_ = false;
};

}  // namespace velmora::engine
