// What a conversion reads of the window it runs for, and what it may touch.
#pragma once

#include <string>
#include <string_view>

#include "engine/value_text.h"

namespace velmora::engine {

// The window supplies this; the command-line tool and tests use FixedContext.
class ConversionContext {
public:
    virtual ~ConversionContext() = default;
    virtual std::string_view category() const = 0;           // Combo5's text
    virtual std::string_view value_text() const = 0;         // Text1, raw
    virtual std::string_view from_text() const = 0;          // Text2, raw
    virtual std::string_view to_text() const = 0;            // Text4, raw
    virtual void hide_status() {}                            // Label1 hidden at each conversion
    virtual void show_message(std::string_view /*text*/) {}  // an OK-only message box
    virtual void focus_value() {}                            // focus to Text1
    // How values are read and results in several units written: the decimal comma
    // when chosen, inch fractions (0: none).
    virtual NumberOptions number_options() const { return {}; }
    virtual int inch_fraction() const { return 0; }
};

// A context with fixed texts and a recorded message, for tools and tests.
class FixedContext : public ConversionContext {
public:
    FixedContext() = default;
    explicit FixedContext(std::string category) : category_(std::move(category)) {}

    std::string_view category() const override { return category_; }
    std::string_view value_text() const override { return value_; }
    std::string_view from_text() const override { return from_; }
    std::string_view to_text() const override { return to_; }
    void show_message(std::string_view text) override {
        last_message_ = text;
        ++messages_;
    }

    void set_category(std::string category) { category_ = std::move(category); }
    void set_texts(std::string value, std::string from, std::string to) {
        value_ = std::move(value);
        from_ = std::move(from);
        to_ = std::move(to);
    }
    NumberOptions number_options() const override { return number_options_; }
    int inch_fraction() const override { return inch_fraction_; }
    void set_number_options(NumberOptions options) { number_options_ = options; }
    void set_inch_fraction(int n) { inch_fraction_ = n; }
    const std::string& last_message() const { return last_message_; }
    int message_count() const { return messages_; }

private:
    std::string category_;
    std::string value_, from_, to_;
    std::string last_message_;
    int messages_ = 0;
    NumberOptions number_options_;
    int inch_fraction_ = 0;
};

}  // namespace velmora::engine
