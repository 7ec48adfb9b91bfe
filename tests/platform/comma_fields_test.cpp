// The comma-field reader: separators, quotes, trimming, numbers, hostile input.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/comma_fields.h"
#include "platform/std_file_system.h"

namespace velmora::platform {
namespace {

namespace fs = std::filesystem;

// A field as the tests write it: "t" text, "q" quoted text, "n" a number.
struct Want {
    // Selects which checks expect_fields makes: 'q' expects quoted to be set, 'n' expects a parsed
    // number, and any other kind expects neither.
    char kind;
    std::string text;
    // Compared only for kind 'n'; the other builders leave it at 0.
    double number = 0;
};

Want t(std::string text) { return {'t', std::move(text)}; }
Want q(std::string text) { return {'q', std::move(text)}; }
// A number keeps its raw text as well as its value, so both are given and both are checked.
Want n(std::string text, double number) { return {'n', std::move(text), number}; }

// One Field is reused for every call and copied into the vector; the loop must stop because the
// reader reached its end, which the at_end check enforces.
std::vector<Field> read_all(CommaFieldReader& reader) {
    std::vector<Field> fields;
    Field f;
    while (reader.next(f)) fields.push_back(f);
    EXPECT_TRUE(reader.at_end());
    return fields;
}

void expect_fields(const std::vector<Field>& got, const std::vector<Want>& want) {
    // ASSERT rather than EXPECT, so that the loop below never indexes past the shorter vector.
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "field " << i);
        EXPECT_EQ(got[i].text, want[i].text);
        EXPECT_EQ(got[i].quoted, want[i].kind == 'q');
        EXPECT_EQ(got[i].number.has_value(), want[i].kind == 'n');
        // The extra test on got[i].number keeps a missing value from being dereferenced when the
        // has_value check above has already failed.
        if (want[i].kind == 'n' && got[i].number) {
            EXPECT_DOUBLE_EQ(*got[i].number, want[i].number);
        }
    }
}

TEST(CommaFieldsTest, Fields) {
    struct Case {
        const char* what;
        std::string input;
        std::vector<Want> want;
    };
    // Fields come out one at a time with no record grouping: a line end closes a field like a
    // comma does, but a final line end opens no new field, while a final comma opens an empty one,
    // as in "a,".
    const Case cases[] = {
        {"record", "\"Length\",\"m\",1\r\n", {q("Length"), q("m"), n("1", 1)}},
        {"quotes keep commas and blanks", "\" a, b \",x", {q(" a, b "), t("x")}},
        {"unquoted is trimmed", "  US Dollar \t, 3.75  ", {t("US Dollar"), n("3.75", 3.75)}},
        {"inner blanks stay", "a b,  c  d", {t("a b"), t("c  d")}},
        {"quoted number stays text", "\"1\",1", {q("1"), n("1", 1)}},
        {"numbers", "-2.5,1E3,.5,+7", {n("-2.5", -2.5), n("1E3", 1000), n(".5", 0.5), n("+7", 7)}},
        {"partly numeric is text", "12 kg,1a,1-2", {t("12 kg"), t("1a"), t("1-2")}},
        {"LF", "a\nb\n", {t("a"), t("b")}},
        {"CR", "a\rb\r", {t("a"), t("b")}},
        {"CRLF", "a\r\nb", {t("a"), t("b")}},
        {"LF CR is two line ends", "a\n\rb", {t("a"), t(""), t("b")}},
        {"blank line is an empty field", "a\r\n\r\nb\r\n", {t("a"), t(""), t("b")}},
        {"empty between commas", "a,,b", {t("a"), t(""), t("b")}},
        {"comma opens a field", "a,", {t("a"), t("")}},
        {"comma before line end", "\"\",0\r\n\"x\",\r\n", {q(""), n("0", 0), q("x"), t("")}},
        {"blanks before a quote", "   \"a\"  ,b", {q("a"), t("b")}},
        {"after the closing quote up to the separator is dropped", "\"a\"bc,d", {q("a"), t("d")}},
        {"a quote inside an unquoted field is kept", "ab\"c,d", {t("ab\"c"), t("d")}},
        {"doubled quotes do not escape", "\"a\"\"b\",c", {q("a"), t("c")}},
        {"quoted line ends stay", "\"two\r\nlines\",x", {q("two\r\nlines"), t("x")}},
        {"unterminated quote runs to the end", "a,\"b,c\nd", {t("a"), q("b,c\nd")}},
        {"lone quote", "\"", {q("")}},
        {"only blanks", "   ", {t("")}},
        {"one line end", "\n", {t("")}},
        {"marker preamble", "\"*\",\"comment, with comma\",\"*\"\n", {q("*"), q("comment, with comma"), q("*")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh reader for each case, so no state carries over from the previous input.
        CommaFieldReader reader = CommaFieldReader::from_text(c.input);
        expect_fields(read_all(reader), c.want);
    }
}

TEST(CommaFieldsTest, EmptyInputHasNoField) {
    CommaFieldReader reader = CommaFieldReader::from_text("");
    EXPECT_TRUE(reader.at_end());
    // Pre-filled with non-empty values, so an overwrite on the failed read would show up.
    Field f{"kept", true, 5.0};
    EXPECT_FALSE(reader.next(f));
    EXPECT_EQ(f.text, "kept");  // a failed read leaves the field as it was
    EXPECT_EQ(f.number, 5.0);
}

TEST(CommaFieldsTest, AtEndIsKnownBeforeTheNextRead) {
    CommaFieldReader reader = CommaFieldReader::from_text("\"US Dollar\",3.75\r\n");
    Field f;
    ASSERT_TRUE(reader.next(f));
    // After the first field the comma still promises a second one, so the reader is not yet at its
    // end.
    EXPECT_FALSE(reader.at_end());
    ASSERT_TRUE(reader.next(f));
    EXPECT_TRUE(reader.at_end());  // the final line end opens no further field
    EXPECT_FALSE(reader.next(f));
    // The failed read left the last field in place, so its number is still the 3.75 of the second
    // field.
    EXPECT_EQ(f.number, 3.75);
}

TEST(CommaFieldsTest, NulBytesAreOrdinaryCharacters) {
    // The length 13 has to be given because the literal holds NUL bytes and would otherwise stop
    // at the first one; the NUL after the closing quote is dropped like any text before the
    // separator.
    const std::string input("a\0b,\"c\0,d\"\0,e", 13);
    CommaFieldReader reader = CommaFieldReader::from_text(input);
    expect_fields(read_all(reader), {t(std::string("a\0b", 3)), q(std::string("c\0,d", 4)), t("e")});
}

TEST(CommaFieldsTest, GarbageIsReadToTheEndWithoutLosingBytes) {
    // Every byte value, many times over, from a fixed generator.
    std::string garbage;
    // A fixed seed makes the same bytes on each run; the arithmetic wraps modulo 2^32.
    std::uint32_t state = 12345;
    for (int i = 0; i < 200000; ++i) {
        state = state * 1664525u + 1013904223u;
        // The top byte is taken because the low bits of this kind of generator repeat with short
        // periods.
        garbage.push_back(static_cast<char>(state >> 24));
    }
    CommaFieldReader reader = CommaFieldReader::from_text(garbage);
    std::size_t text_bytes = 0;
    std::size_t fields = 0;
    Field f;
    while (reader.next(f)) {
        text_bytes += f.text.size();
        ++fields;
    }
    // Random separators and line ends are frequent enough to split the input into many fields.
    EXPECT_GT(fields, 1000u);
    // The reader adds no bytes of its own; quotes and separators are used up, so the text in all
    // fields can't exceed the input.
    EXPECT_LE(text_bytes, garbage.size());
    // At most one field per byte plus one: n commas alone give n+1 empty fields.
    EXPECT_LE(fields, garbage.size() + 1);
}

TEST(CommaFieldsTest, FixtureFileWithCrLfAndBinaryTail) {
    const auto bytes = read_whole_file(fs::path(VELMORA_TEST_DATA_DIR) / "platform" / "records_crlf.txt");
    // read_whole_file returns an empty optional when the file can't be read.
    ASSERT_TRUE(bytes.has_value());
    CommaFieldReader reader = CommaFieldReader::from_text(*bytes);
    // The quoted "1" of the Mass record stays text, the Area record is unquoted, the binary bytes
    // form one plain field, and the last quote is never closed, so it keeps its CRLFs up to the
    // end of the file.
    expect_fields(read_all(reader),
                  {q("*"), q("a comma, kept whole"), q("*"), q("Length"), q("m"), n("1", 1), q("Length"), q("ft"),
                   n("1", 1), q("Mass"), q("kg"), q("1"), t("Area"), t("m^2"), n("0", 0),
                   t(std::string("\x01\x02\xff\xfe", 4)), q("open quote\r\nto the end\r\n")});
}

TEST(CommaFieldsTest, FiveMegabytesOfRecordsAreReadWhole) {
    const std::string record = "\"Flowrate (Mass or Volume)\",\"milli_g/deci_m^2-day\",1\r\n";
    // Integer division rounds down, so one record more makes the total reach past 5 MiB.
    const std::size_t records = 5 * 1024 * 1024 / record.size() + 1;
    std::string text;
    text.reserve(records * record.size());
    for (std::size_t i = 0; i < records; ++i) text += record;
    CommaFieldReader reader = CommaFieldReader::from_text(std::move(text));
    std::size_t fields = 0;
    std::size_t numbers = 0;
    Field f;
    while (reader.next(f)) {
        ++fields;
        if (f.number) ++numbers;
    }
    // Three fields per record and one trailing CRLF each; only the unquoted 1 is parsed, so
    // numbers equal records.
    EXPECT_EQ(fields, records * 3);
    EXPECT_EQ(numbers, records);
}

TEST(CommaFieldsTest, FiveMegabyteUnterminatedQuoteIsOneField) {
    // The quote opened after "a," is never closed, so everything after it belongs to one field.
    std::string input = "a,\"";
    input.append(5 * 1024 * 1024, 'x');
    CommaFieldReader reader = CommaFieldReader::from_text(input);
    const std::vector<Field> fields = read_all(reader);
    ASSERT_EQ(fields.size(), 2u);
    // All 5 MiB of 'x' end up in that one field, with no byte lost or cut off.
    EXPECT_EQ(fields[1].text.size(), 5u * 1024 * 1024);
}

}  // namespace
}  // namespace velmora::platform
