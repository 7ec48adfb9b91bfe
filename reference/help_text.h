// The help file read as sections, for showing it inside the program with links between them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmora::reference {

struct HelpSection {
    std::string number;  // "8"
    std::string title;   // "FINDING A CATEGORY"
    std::string body;    // the lines under the title's underline, blank lines around trimmed
};

struct HelpText {
    std::string heading;  // the first line
    std::string intro;    // everything before the first section
    std::vector<HelpSection> sections;
};

// A section starts at a line "N. TITLE" that the next line underlines with dashes. A text
// without such lines is all introduction.
HelpText ParseHelpText(std::string_view text);

// The section whose title contains the word (letter case ignored); -1 when none does.
int FindHelpSection(const HelpText& help, std::string_view word);

// The word of the help section about a control of the main window (by its control name) while
// the category is picked; empty for a control without a section of its own.
std::string_view HelpTopicFor(std::string_view control, std::string_view category, bool dictionary_mode);

}  // namespace velmora::reference
