// The help file that ships with the program opens in any plain-text editor:
// ASCII only, no tabs, and lines narrow enough for an 80-column window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <string>
#include <string_view>

namespace velmora::reference {
namespace {

constexpr std::size_t kMaxWidth = 78;

TEST(ShippedHelpTest, PlainNarrowText) {
    std::ifstream in(std::string(VELMORA_SHIPPED_DATA_DIR) + "/help.txt", std::ios::binary);
    ASSERT_TRUE(in) << "help.txt is missing from the data folder";
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        SCOPED_TRACE("line " + std::to_string(number));
        if (!line.empty() && line.back() == '\r') line.pop_back();
        EXPECT_LE(line.size(), kMaxWidth);
        for (const char c : line) {
            const auto u = static_cast<unsigned char>(c);
            EXPECT_TRUE(u >= 0x20 && u < 0x7f) << "character code " << int{u};
        }
    }
    EXPECT_GT(number, 100) << "help.txt looks truncated";
}

// Every reference to a section ("section 18", "see 13 to 15") names a section that exists, and
// the section holds what the sentence sends the reader there for.
TEST(ShippedHelpTest, SectionReferencesLeadToTheirWords) {
    std::ifstream in(std::string(VELMORA_SHIPPED_DATA_DIR) + "/help.txt", std::ios::binary);
    ASSERT_TRUE(in);
    std::map<int, std::string> sections;  // number -> heading and text
    std::string text;
    int current = 0;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        text += line + "\n";
        // A heading: "18. VALUES AND RESULTS IN SEVERAL UNITS", in capitals.
        std::size_t digits = 0;
        while (digits < line.size() && std::isdigit(static_cast<unsigned char>(line[digits]))) ++digits;
        if (digits > 0 && line.compare(digits, 2, ". ") == 0 && line.size() > digits + 2 &&
            std::isupper(static_cast<unsigned char>(line[digits + 2])) &&
            line.find_first_of("abcdefghijklmnopqrstuvwxyz") == std::string::npos)
            current = std::stoi(line.substr(0, digits));
        sections[current] += line + "\n";
    }
    // Every numbered reference ("section 18", "sections 13 to 15", "see 13 to 15") names a
    // section that exists.
    const auto number_at = [&](std::size_t at, std::size_t& end) {
        end = at;
        while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
        return end > at ? std::stoi(text.substr(at, end - at)) : -1;
    };
    for (const std::string_view lead : {"Section ", "section ", "Sections ", "sections ", "see "}) {
        for (std::size_t at = text.find(lead); at != std::string::npos; at = text.find(lead, at + 1)) {
            std::size_t end = 0;
            const int first = number_at(at + lead.size(), end);
            if (first < 0) continue;
            SCOPED_TRACE(text.substr(at, end - at));
            EXPECT_TRUE(sections.contains(first));
            if (text.compare(end, 4, " to ") == 0) {
                const int last = number_at(end + 4, end);
                if (last >= 0) {
                    EXPECT_TRUE(sections.contains(last));
                }
            }
        }
    }
    struct Case {
        const char* sentence;  // the words around the reference, as the help has them
        int section;
        const char* holds;  // what the reader is sent there for
    };
    const Case cases[] = {
        {"Section 18 tells what is read and how", 18, "1,000, 12,500.75"},
        {"reads and writes the comma (section 18)", 18, "decimal comma"},
        {"history are kept in your data folder (see 13 to 15)", 13, "favourites"},
        {"history are kept in your data folder (see 13 to 15)", 14, "history.tsv"},
        {"history are kept in your data folder (see 13 to 15)", 15, "CSV file"},
        {"see section 6", 6, "density"},
        {"the currency rates (section 5)", 5, "Currency.txt"},
        {"as the window's log writes it (see 15)", 15, "Keep a log"},
    };
    std::string flat = text;
    std::replace(flat.begin(), flat.end(), '\n', ' ');
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sentence);
        EXPECT_NE(flat.find(c.sentence), std::string::npos) << "the sentence is not in the help";
        EXPECT_NE(sections[c.section].find(c.holds), std::string::npos);
    }
}

}  // namespace
}  // namespace velmora::reference
