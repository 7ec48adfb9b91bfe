// History, recent conversions, favourites, start where I left off, and the all-units table.
#include "window/conversion_memory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/number_text.h"
#include "tests/support/fake_services.h"
#include "tests/window/window_fixture.h"
#include "window/all_units.h"
#include "window/session_state.h"

namespace velmora::test {
namespace {

using reference::SavedConversion;
using window::ConversionMemory;

SavedConversion made(std::string value, std::string from = "m", std::string to = "ft",
                     std::string category = "Length") {
    SavedConversion c;
    c.time = "2026-12-13 10:00:00";
    c.category = std::move(category);
    c.value = std::move(value);
    c.from = std::move(from);
    c.to = std::move(to);
    c.result = " 1";
    return c;
}

// All units runs the request's steps in the one order, as Calculate does: the category's chain
// (1 Poise = 0.1 N-s/m^2) and, where neither the walk nor a chain reaches, the dimensions
// (1 knot = 1852 m/h, so 1 m/s = 3600/1852 knot).
TEST(AllUnitsSteps, ChainsAndDimensionsAnswerAsInCalculate) {
    engine::UnitTable table;
    const window::AllUnitsTable t =
        window::BuildAllUnits(table, {"Velocity (Linear or Angular)", "1", "m/s", {"knot", "m/s"}});
    ASSERT_EQ(t.rows.size(), 2u);
    ASSERT_TRUE(t.rows[0].ok);
    EXPECT_NEAR(engine::LeadingNumber(t.rows[0].full), 3600.0 / 1852, 1e-12);
    const window::AllUnitsTable v = window::BuildAllUnits(table, {"Viscosity", "1", "Poise", {"N-s/m^2"}});
    ASSERT_EQ(v.rows.size(), 1u);
    ASSERT_TRUE(v.rows[0].ok);
    EXPECT_NEAR(engine::LeadingNumber(v.rows[0].full), 0.1, 1e-12);
}

TEST(ConversionMemory, RecentIsNewestFirstDistinctAndCapped) {
    ConversionMemory m;
    long long t = 0;
    // Far apart in time, so no entry counts as typing on the one before.
    for (int i = 0; i < 25; ++i) m.record(made(std::to_string(i) + "0"), t += 100);
    ASSERT_EQ(m.recent().size(), 20u);
    EXPECT_EQ(m.recent().front().value, "240");
    EXPECT_EQ(m.recent().back().value, "50");
    EXPECT_EQ(m.history().size(), 25u);

    // A repeat of an older one moves it to the top, once.
    m.record(made("100"), t += 100);
    EXPECT_EQ(m.recent().front().value, "100");
    EXPECT_EQ(m.recent().size(), 20u);
    EXPECT_EQ(std::count_if(m.recent().begin(), m.recent().end(), [](auto& c) { return c.value == "100"; }), 1);
    // The same units with a density make another conversion.
    SavedConversion dense = made("100");
    dense.parameter_kind = "Density";
    dense.parameter_amount = "1000";
    dense.parameter_unit = "kg/m^3";
    m.record(dense, t += 100);
    EXPECT_EQ(m.recent()[0], dense);
    EXPECT_EQ(m.recent()[1].value, "100");
}

TEST(ConversionMemory, RepeatsAndTypingDoNotFloodTheHistory) {
    ConversionMemory m;
    using R = ConversionMemory::Recorded;
    EXPECT_EQ(m.record(made("1"), 0), R::Added);
    // The window's Activate calculates the same again.
    EXPECT_EQ(m.record(made("1"), 1), R::Nothing);
    // Convert as you type: "12", "125" within moments, then "12" after a backspace.
    EXPECT_EQ(m.record(made("12"), 1), R::Replaced);
    EXPECT_EQ(m.record(made("125"), 2), R::Replaced);
    EXPECT_EQ(m.record(made("12"), 3), R::Replaced);
    ASSERT_EQ(m.history().size(), 1u);
    EXPECT_EQ(m.history().back().value, "12");
    ASSERT_EQ(m.recent().size(), 1u);
    // Later, or with other units, it is a result of its own.
    EXPECT_EQ(m.record(made("125"), 30), R::Added);
    EXPECT_EQ(m.record(made("1250", "m", "km"), 31), R::Added);
    EXPECT_EQ(m.history().size(), 3u);
    // Picking a category shows a unit in itself; then the from-unit and the to-unit are
    // picked in turn: one entry, the last.
    EXPECT_EQ(m.record(made("4", "ft", "FT"), 60), R::Nothing);
    EXPECT_EQ(m.record(made("4", "ft", "m"), 61), R::Added);
    EXPECT_EQ(m.record(made("4", "ft", "in"), 62), R::Replaced);
    EXPECT_EQ(m.history().size(), 4u);
    EXPECT_EQ(m.history().back().to, "in");
    EXPECT_EQ(m.recent().front().to, "in");
    EXPECT_EQ(m.recent()[1].to, "km");
}

// An entry run again from a list within moments of the newest is no second step of it, and
// the typing that follows a run is no step of the entry run: no entry takes another's place.
TEST(ConversionMemory, RunningAnEntryAgainReplacesNoOther) {
    ConversionMemory m;
    using R = ConversionMemory::Recorded;
    const bool chosen = true;
    EXPECT_EQ(m.record(made("5", "km", "m"), 0), R::Added);
    EXPECT_EQ(m.record(made("5", "km", "ft"), 10), R::Added);
    // Recent's second entry, a second after: same value and category, other units.
    EXPECT_EQ(m.record(made("5", "km", "m"), 11, chosen), R::Added);
    ASSERT_EQ(m.recent().size(), 2u);
    EXPECT_EQ(m.recent()[0].to, "m");
    EXPECT_EQ(m.recent()[1].to, "ft");
    // And back to the first.
    EXPECT_EQ(m.record(made("5", "km", "ft"), 12, chosen), R::Added);
    EXPECT_EQ(m.recent()[0].to, "ft");
    EXPECT_EQ(m.recent()[1].to, "m");
    // Typing on right after the run makes a conversion of its own; the entry run stays.
    EXPECT_EQ(m.record(made("50", "km", "ft"), 13), R::Added);
    ASSERT_EQ(m.recent().size(), 3u);
    EXPECT_EQ(m.recent()[1].value, "5");
    EXPECT_EQ(m.recent()[1].to, "ft");
    // Typing on that one coalesces as before.
    EXPECT_EQ(m.record(made("500", "km", "ft"), 14), R::Replaced);
    EXPECT_EQ(m.recent().size(), 3u);
    EXPECT_EQ(m.history().size(), 5u);
}

TEST(ConversionMemory, FavouritesKeepUnitsNotValuesAndReorder) {
    ConversionMemory m;
    EXPECT_TRUE(m.add_favourite(made("5")));
    EXPECT_FALSE(m.add_favourite(made("7")));  // the same units
    EXPECT_TRUE(m.add_favourite(made("1", "psi", "bar", "Pressure")));
    EXPECT_TRUE(m.add_favourite(made("1", "C", "F", "Temperature")));
    EXPECT_EQ(m.favourites()[0].value, "");
    EXPECT_EQ(m.favourites()[0].result, "");
    EXPECT_TRUE(m.move_favourite(2, -1));
    EXPECT_FALSE(m.move_favourite(0, -1));
    EXPECT_EQ(m.favourites()[1].category, "Temperature");
    m.remove_favourite(0);
    ASSERT_EQ(m.favourites().size(), 2u);
    EXPECT_EQ(m.favourites()[0].category, "Temperature");
    EXPECT_EQ(ConversionMemory::favourite_caption(m.favourites()[1]), "Pressure: psi -> bar");
}

TEST(ConversionMemory, ClearingTheHistoryClearsRecentButNotFavourites) {
    ConversionMemory m;
    m.record(made("1"), 0);
    m.add_favourite(made("1"));
    m.clear_history();
    EXPECT_TRUE(m.history().empty());
    EXPECT_TRUE(m.recent().empty());
    EXPECT_EQ(m.favourites().size(), 1u);
}

TEST(ConversionMemory, SearchFindsAnyColumnNewestFirst) {
    ConversionMemory m;
    m.record(made("1", "psi", "bar", "Pressure"), 0);
    m.record(made("2"), 100);
    m.record(made("3", "PSI", "kPa", "Pressure"), 200);
    EXPECT_EQ(m.search_history("psi"), (std::vector<std::size_t>{2, 0}));
    EXPECT_EQ(m.search_history("").size(), 3u);
    // Copy all takes what the search shows, newest first.
    EXPECT_EQ(m.copy_all_text(m.search_history("psi")),
              "Time\tInput\tResult\tDensity or diameter\n"
              "2026-12-13 10:00:00\t3 PSI -> kPa\t1\t\n"
              "2026-12-13 10:00:00\t1 psi -> bar\t1\t\n");
    EXPECT_EQ(m.copy_all_text(m.search_history("")),
              "Time\tInput\tResult\tDensity or diameter\n"
              "2026-12-13 10:00:00\t3 PSI -> kPa\t1\t\n"
              "2026-12-13 10:00:00\t2 m -> ft\t1\t\n"
              "2026-12-13 10:00:00\t1 psi -> bar\t1\t\n");
}

// The whole program over the small unit file and the shipped rates.
class RememberTest : public ::testing::Test, protected FakeDesktop {
protected:
    void SetUp() override {
        files.add_file("/data/units.txt", std::string(kSmallUnitFile));
        files.add_file("/data/Currency.txt", ShippedFile("Currency.txt"));
        launcher.succeed = false;
    }
    std::unique_ptr<window::Application> started() {
        auto a = std::make_unique<window::Application>(services(), "/data");
        a->start();
        return a;
    }
    static int index_of(const platform::ListControl& list, std::string_view text) {
        for (int i = 0; i < list.list_count(); ++i)
            if (list.item(i) == text) return i;
        return -1;
    }
    // Everything the window shows, for comparing two windows.
    static std::vector<std::string> shown(window::Form2& f) {
        return {f.compact_layout() ? "compact" : "normal",
                f.dictionary_mode() ? "dictionary" : "converter",
                f.Combo5.text(),
                f.Combo2.text(),
                f.Text1.text(),
                f.Text2.text(),
                f.Text4.text(),
                f.Text3.text(),
                f.Text5.text(),
                f.Combo7.text(),
                f.Combo8.text(),
                f.Text6.text(),
                f.Label1.caption(),
                f.Label1.visible() ? "label" : "no label",
                std::to_string(f.List1.list_index())};
    }
};

TEST_F(RememberTest, WithoutARestoreTheStartIsTheDescribedOne) {
    // Off: nothing is applied, so two starts are alike whatever the last session held.
    auto a = started();
    auto b = started();
    EXPECT_EQ(shown(a->main()), shown(b->main()));
    EXPECT_TRUE(a->main().compact_layout());
}

TEST_F(RememberTest, ARestoredSessionShowsWhatTheLastOneLeft) {
    struct Case {
        const char* name;
        bool compact;
        const char* category;
        const char* value;
        const char* from;
        const char* to;
    };
    const Case cases[] = {{"normal layout", false, "Length", "3", "mile", "km"},
                          {"compact layout", true, "Temperature", "-40", "C", "F"},
                          {"a number format", false, "Number formats", "255", "Decimal", "Binary"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto before = started();
        window::Form2& f = before->main();
        if (f.compact_layout() != c.compact) f.mnuCompact.click();
        SavedConversion conv = made(c.value, c.from, c.to, c.category);
        window::RunConversion(*before, conv);
        const window::SessionState state = window::CaptureSession(*before);
        EXPECT_EQ(state.conversion.category, c.category);
        const auto settings = window::SessionToSettings(state);
        const auto read = window::SessionFromSettings(settings);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(*read, state);

        auto after = started();
        window::RestoreSession(*after, *read);
        EXPECT_EQ(shown(after->main()), shown(f));
    }
}

TEST_F(RememberTest, DictionaryModeAndItsTermComeBack) {
    auto before = started();
    window::Form2& f = before->main();
    f.Option1[1].set_value(true);
    f.Combo1.set_text("Reynolds number");
    f.Command1.press();
    ASSERT_FALSE(f.Text3.text().empty());
    const window::SessionState state = window::CaptureSession(*before);
    EXPECT_TRUE(state.dictionary);

    auto after = started();
    window::RestoreSession(*after, *window::SessionFromSettings(window::SessionToSettings(state)));
    EXPECT_TRUE(after->main().dictionary_mode());
    EXPECT_EQ(after->main().Text3.text(), f.Text3.text());
    EXPECT_EQ(shown(after->main()), shown(f));
}

TEST_F(RememberTest, TheDensityInUseComesBack) {
    auto before = started();
    window::Form2& f = before->main();
    f.mnuCompact.click();
    f.List1.set_list_index(index_of(f.List1, "Flowrate (Mass or Volume)"));
    f.Text1.set_text("1");
    f.Text2.set_text("kg/s");
    f.Text4.set_text("Lit/s");
    before->prompt().accept("Density", "998.2", "kg/m^3");
    const std::string result = f.Text3.text();
    // 1 kg/s of a fluid of 998.2 kg/m^3 is 1000/998.2 L/s.
    ASSERT_NEAR(engine::LeadingNumber(result), 1000 / 998.2, 1e-3);
    const auto captured = window::CaptureConversion(*before, "t");
    ASSERT_TRUE(captured.has_value());
    EXPECT_EQ(captured->parameter_kind, "Density");

    auto after = started();
    window::RestoreSession(*after, window::CaptureSession(*before));
    EXPECT_EQ(after->main().Text3.text(), result);
    EXPECT_EQ(after->shared().gDensity, before->shared().gDensity);
}

TEST_F(RememberTest, AFavouriteKeepsTheValueOnShow) {
    auto a = started();
    window::Form2& f = a->main();
    f.mnuCompact.click();
    f.Text1.set_text("2");
    SavedConversion fav = made("", "km", "m", "Length");
    window::RunConversion(*a, fav);
    EXPECT_EQ(f.Text1.text(), "2");
    EXPECT_EQ(engine::LeadingNumber(f.Text3.text()), 2000);
}

TEST_F(RememberTest, AllUnitsOfALength) {
    auto a = started();
    window::Form2& f = a->main();
    f.mnuCompact.click();
    window::RunConversion(*a, made("1", "mile", "m", "Length"));
    const window::AllUnitsTable t = window::AllUnitsForWindow(*a);
    ASSERT_EQ(t.rows.size(), 4u);  // m, ft, km, mile in the file's order
    // One international mile is 1609.344 m exactly, and one foot 0.3048 m.
    const struct {
        const char* unit;
        double want;
    } rows[] = {{"m", 1609.344}, {"ft", 1609.344 / 0.3048}, {"km", 1.609344}, {"mile", 1}};
    for (std::size_t i = 0; i < t.rows.size(); ++i) {
        SCOPED_TRACE(rows[i].unit);
        EXPECT_EQ(t.rows[i].unit, rows[i].unit);
        EXPECT_TRUE(t.rows[i].ok);
        EXPECT_NEAR(engine::LeadingNumber(t.rows[i].full), rows[i].want, rows[i].want * 1e-12);
    }
    // The displayed text is the result box's: the same as Calculate shows.
    f.List4.set_list_index(index_of(f.List4, "ft"));
    EXPECT_EQ(t.rows[1].shown, f.Text3.text());
    // With chosen digits the table follows.
    f.set_digits(4);
    EXPECT_EQ(window::AllUnitsForWindow(*a).rows[1].shown, "5280");
}

TEST_F(RememberTest, AllUnitsOfACurrencyAndANumberFormat) {
    auto a = started();
    window::Form2& f = a->main();
    f.mnuCompact.click();
    window::RunConversion(*a, made("1", "US Dollar", "Saudi Riyal", "Currencies"));
    window::AllUnitsTable t = window::AllUnitsForWindow(*a);
    EXPECT_EQ(t.rows.size(), 49u);
    EXPECT_EQ(t.note, "Rates: " + a->shared().gRatesCaption);
    const auto riyal = std::find_if(t.rows.begin(), t.rows.end(), [](auto& r) { return r.unit == "Saudi Riyal"; });
    ASSERT_NE(riyal, t.rows.end());
    EXPECT_EQ(riyal->shown, f.Text3.text());  // the same rate Calculate used

    window::RunConversion(*a, made("255", "Decimal", "Binary", "Number formats"));
    t = window::AllUnitsForWindow(*a);
    ASSERT_EQ(t.rows.size(), 3u);
    EXPECT_EQ(t.rows[0].unit, "Decimal");
    EXPECT_EQ(t.rows[1].shown, "11111111");  // 255 = 2^8 - 1
    EXPECT_EQ(t.rows[2].shown, "CCLV");      // 100 + 100 + 50 + 5
    // Dictionary mode has no value to convert.
    f.Option1[1].set_value(true);
    t = window::AllUnitsForWindow(*a);
    EXPECT_TRUE(t.rows.empty());
    EXPECT_FALSE(t.note.empty());
}

}  // namespace
}  // namespace velmora::test
