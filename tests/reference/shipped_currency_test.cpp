// The rates file that ships with the program: it must load as a full list.
#include "tests/reference/shipped_currency_fields.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>

namespace velmora::reference {
namespace {

using test_support::kHeaderFields;
using test_support::number_field;
using test_support::rate_pairs;
using test_support::RatePair;
using test_support::read_fields;
using test_support::split_fields;

std::string upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

TEST(FieldSplitTest, QuotesBlanksAndLineEnds) {
    struct Case {
        const char* text;
        std::vector<std::string> want;
    };
    const Case cases[] = {
        {"a,b\nc", {"a", "b", "c"}},
        {"\"x, y\",  z  \r\n", {"x, y", "z"}},
        {"a\n\nb\n", {"a", "", "b"}},
        {"US Dollar,0.25\n", {"US Dollar", "0.25"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(split_fields(c.text), c.want);
    }
}

class ShippedCurrencyTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto read = read_fields(test_support::shipped_rates_path());
        ASSERT_TRUE(read.has_value()) << "Currency.txt is missing from the data folder";
        fields_ = *read;
        ASSERT_GT(fields_.size(), kHeaderFields + 1);
        pairs_ = rate_pairs(fields_, rest_);
    }
    std::vector<std::string> fields_;
    std::vector<RatePair> pairs_;
    std::vector<std::string> rest_;
};

TEST_F(ShippedCurrencyTest, CaptionNamesTheRates) {
    EXPECT_FALSE(fields_[kHeaderFields].empty());
    EXPECT_EQ(number_field(fields_[kHeaderFields]), std::nullopt)
        << "the caption slot holds a number: a header field is missing or extra";
}

// Every built-in currency is listed once, nothing is cut off by a stray empty
// field, and each rate reads as a positive number.
TEST_F(ShippedCurrencyTest, AllPairsLoad) {
    EXPECT_EQ(pairs_.size(), 49u);
    EXPECT_TRUE(std::all_of(rest_.begin(), rest_.end(), [](const auto& f) { return f.empty(); }))
        << "fields after the end of the list would be ignored";
    std::set<std::string> seen;
    for (const auto& p : pairs_) {
        SCOPED_TRACE(p.name);
        const auto rate = number_field(p.rate);
        ASSERT_TRUE(rate.has_value()) << '"' << p.rate << '"';
        EXPECT_GT(*rate, 0.0);
        EXPECT_TRUE(seen.insert(upper(p.name)).second) << "listed twice";
    }
}

// The base currency closes the list, as it does in the built-in table.
TEST_F(ShippedCurrencyTest, BaseCurrencyHasRateOne) {
    ASSERT_FALSE(pairs_.empty());
    EXPECT_EQ(pairs_.back().name, "Saudi Riyal");
    EXPECT_EQ(number_field(pairs_.back().rate), 1.0);
}

}  // namespace
}  // namespace velmora::reference
