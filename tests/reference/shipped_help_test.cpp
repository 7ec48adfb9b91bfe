// The help file that ships with the program opens in any plain-text editor:
// ASCII only, no tabs, and lines narrow enough for an 80-column window.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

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

}  // namespace
}  // namespace velmora::reference
