/*
 * Reads a plain help text as a heading, an introduction and numbered sections, and maps
 * main-window controls to the word of their help section. ParseHelpText splits the text into
 * lines, records each line that is a numbered title followed by a dash underline as a section
 * start, and cuts the text at those starts. Each section's body runs from the line after its
 * underline to the next start. FindHelpSection then finds a section by a word of its title, such
 * as the word HelpTopicFor returns.
 */
#include "reference/help_text.h"

#include <algorithm>

#include "engine/ascii_case.h"
#include "reference/compared_texts.h"

namespace velmora::reference {
namespace {

// Ends of line may be "\n" or "\r\n". A final newline adds no empty last line, so "a\nb\n" gives
// {"a", "b"}; empty text gives no lines.
std::vector<std::string_view> split_lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

// Shorter runs such as "--" do not count, so a line of one or two dashes never marks a section.
bool is_underline(std::string_view line) {
    return line.size() >= 3 && line.find_first_not_of('-') == std::string_view::npos;
}

// "12. TITLE" -> the number's length, else 0.
std::size_t numbered_title(std::string_view line) {
    // "12. TITLE" gives 2; "12." or "12. " gives 0, because a title must follow the ". ".
    std::size_t digits = 0;
    while (digits < line.size() && line[digits] >= '0' && line[digits] <= '9') ++digits;
    if (digits == 0 || line.substr(digits, 2) != ". " || line.size() <= digits + 2) return 0;
    return digits;
}

// Lines holding only spaces are dropped from both ends, never from the middle; when nothing is
// left the result is empty.
std::string joined_trimmed(const std::vector<std::string_view>& lines, std::size_t from, std::size_t to) {
    while (from < to && lines[from].find_first_not_of(' ') == std::string_view::npos) ++from;
    while (to > from && lines[to - 1].find_first_not_of(' ') == std::string_view::npos) --to;
    std::string out;
    for (std::size_t i = from; i < to; ++i) {
        if (i > from) out += '\n';
        out += lines[i];
    }
    return out;
}

}  // namespace

HelpText ParseHelpText(std::string_view text) {
    const std::vector<std::string_view> lines = split_lines(text);
    HelpText help;
    std::vector<std::size_t> starts;
    // The last line cannot start a section, since no line follows it to underline it.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i)
        if (numbered_title(lines[i]) > 0 && is_underline(lines[i + 1])) starts.push_back(i);

    std::size_t intro_from = 0;
    // A first line that is itself a section title is not taken as the heading. A second line of
    // dashes, of equals signs, or an empty one is skipped as the heading's underline.
    if (!lines.empty() && (starts.empty() || starts.front() > 0)) {
        help.heading = std::string(lines[0]);
        intro_from =
            (lines.size() > 1 && (is_underline(lines[1]) || lines[1].find_first_not_of('=') == std::string_view::npos))
                ? 2
                : 1;
    }
    help.intro =
        joined_trimmed(lines, std::min(intro_from, lines.size()), starts.empty() ? lines.size() : starts.front());
    for (std::size_t k = 0; k < starts.size(); ++k) {
        const std::string_view title = lines[starts[k]];
        const std::size_t digits = numbered_title(title);
        const std::size_t end = k + 1 < starts.size() ? starts[k + 1] : lines.size();
        // Body starts two lines on, past the title and its underline; "8. FINDING A CATEGORY"
        // gives number "8" and title "FINDING A CATEGORY".
        help.sections.push_back({std::string(title.substr(0, digits)), std::string(title.substr(digits + 2)),
                                 joined_trimmed(lines, starts[k] + 2, end)});
    }
    return help;
}

int FindHelpSection(const HelpText& help, std::string_view word) {
    // An empty word finds no section; otherwise the first title containing it wins.
    if (word.empty()) return -1;
    for (std::size_t i = 0; i < help.sections.size(); ++i) {
        if (engine::ContainsIgnoringCase(help.sections[i].title, word)) return static_cast<int>(i);
    }
    return -1;
}

std::string_view HelpTopicFor(std::string_view control, std::string_view category, bool dictionary_mode) {
    // Dictionary mode is checked first, so it wins for every control.
    if (dictionary_mode || control == "Combo1" || control == "Option1(1)") return "Dictionary";
    if (control == "Label4") return "Finding";
    if (control == "Label1" || control == "Label7") return "Density";
    if (control == "Option1(0)") return "Converting";
    const bool converter_control =
        control == "Text1" || control == "Text2" || control == "Text4" || control == "Text3" || control == "List1" ||
        control == "List2" || control == "List4" || control == "Command1" || control == "Command5" ||
        control == "Check1" || control == "Label3" || control == "Combo2" || control == "Text5" ||
        control == "Combo7" || control == "Combo8" || control == "Text6" || control == "Command3" ||
        control == "Command4" || control == "Check2" || control == "Label2";
    if (!converter_control) return {};
    // The category says more than the box: its own section where it has one.
    if (category == kCurrencies) return "Currencies";
    if (category == kNumberFormats) return "Number formats";
    if (category == "Temperature") return "Temperatures";
    // Only when the category has no section of its own do these expression boxes go to "Unit
    // expressions"; the other converter controls go to "Converting".
    if (control == "Text2" || control == "Text4" || control == "Combo7" || control == "Combo8")
        return "Unit expressions";
    return "Converting";
}

}  // namespace velmora::reference
