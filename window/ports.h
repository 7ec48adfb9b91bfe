// What the main window asks of the pieces around it: the density prompt, the rates loader,
// the search window, the text files and the dictionary. The window calls them through these
// small interfaces, so it depends on none of them; null ones do nothing.
#pragma once

#include <string>
#include <string_view>

#include "platform/controls.h"
#include "reference/compared_texts.h"

namespace velmora::window {

class DensityPromptPort {
public:
    virtual ~DensityPromptPort() = default;
    // The preparation a derived path runs before computing (never shows the prompt).
    virtual void prepare(std::string_view category, platform::Label& status) = 0;
    // The status label's click: opens the prompt when the caption asks for a value.
    virtual void open(std::string_view caption, std::string_view side_list_category) = 0;
    // When the prompt asks for kind, its fields go back to the value of that kind in use
    // (the category combo's special blocks).
    virtual void reset_if_asking_for(reference::PromptKind kind) = 0;
};

class RatesPort {
public:
    virtual ~RatesPort() = default;
    virtual void load(platform::ListBox& List2, platform::ListBox& List4) = 0;
    // "MMM YYYY Rates" from the sibling program's date; empty when there is none.
    virtual std::string caption_fallback() = 0;
};

class SearchPort {
public:
    virtual ~SearchPort() = default;
    virtual void show() = 0;
};

enum class TextFile { Currency, Units, ValidUnits };

class TextFilesPort {
public:
    virtual ~TextFilesPort() = default;
    virtual void open(TextFile file) = 0;
    virtual void offer_help() = 0;
    // Starts the corrosion-rate program; false when it cannot be started.
    virtual bool open_corrosion_program() = 0;
};

class DictionaryPort {
public:
    virtual ~DictionaryPort() = default;
    virtual void fill_term_list(platform::ComboBox& Combo1) = 0;
    virtual void define_term(std::string_view term, platform::TextBox& Text3, platform::Label& Label1) = 0;
};

struct NullDensityPrompt : DensityPromptPort {
    void prepare(std::string_view, platform::Label&) override {}
    void open(std::string_view, std::string_view) override {}
    void reset_if_asking_for(reference::PromptKind) override {}
};
struct NullRates : RatesPort {
    void load(platform::ListBox&, platform::ListBox&) override {}
    std::string caption_fallback() override { return {}; }
};
struct NullSearch : SearchPort {
    void show() override {}
};
struct NullTextFiles : TextFilesPort {
    void open(TextFile) override {}
    void offer_help() override {}
    bool open_corrosion_program() override { return false; }
};
struct NullDictionary : DictionaryPort {
    void fill_term_list(platform::ComboBox& Combo1) override { Combo1.clear(); }
    void define_term(std::string_view, platform::TextBox& Text3, platform::Label& Label1) override {
        Text3.set_text("");
        Label1.set_visible(true);
    }
};

}  // namespace velmora::window
