// Find anything: the grouped, ranked search over the shipped data, and opening its hits.
#include "window/find_anything.h"

#include <gtest/gtest.h>

#include "engine/number_text.h"
#include "tests/support/fake_services.h"
#include "tests/window/window_fixture.h"
#include "window/application.h"

namespace velmora::test {
namespace {

using window::FindGroup;
using window::FindHit;
using window::FindKind;
using window::MatchRank;

// Tests the find-anything index built from the main window and the application's loaded table:
// Search groups hits by kind (category, unit, term) and ranks them exact, then prefix, then
// contains, and OpenFindHit applies a chosen hit to the window. SetUp stages the shipped units and
// currency files into the fake file system under /data, starts the application, switches to the
// normal layout and only then builds the index. The group and first_hit helpers pick a group out
// of a search and its leading hit, recording a missing group as a test failure. Each test then
// searches and opens hits against the same window.
class FindAnythingTest : public ::testing::Test, protected FakeDesktop {
protected:
    void SetUp() override {
        files.add_file("/data/units.txt", ShippedFile("units.txt"));
        files.add_file("/data/Currency.txt", ShippedFile("Currency.txt"));
        // Launching anything outside the window fails in these tests.
        launcher.succeed = false;
        app = std::make_unique<window::Application>(services(), "/data");
        app->start();
        if (form().compact_layout()) form().mnuCompact.click();
        // Built once per test from the form and the table, after start and the layout switch.
        index = window::FindIndex::Build(form(), app->table());
    }
    window::Form2& form() { return app->main(); }
    const FindGroup* group(const std::vector<FindGroup>& groups, FindKind kind) {
        for (const FindGroup& g : groups)
            if (g.kind == kind) return &g;
        // No group of that kind in the search; callers read this as "-".
        return nullptr;
    }
    FindHit first_hit(std::string_view query, FindKind kind) {
        const auto groups = index.Search(query);
        const FindGroup* g = group(groups, kind);
        if (g == nullptr) {
            ADD_FAILURE() << "no " << window::FindGroupTitle(kind) << " for " << query;
            // An empty hit lets the test run on after the recorded failure.
            return {};
        }
        // The first hit of a group is its best-ranked one.
        return g->hits.front();
    }

    std::unique_ptr<window::Application> app;
    window::FindIndex index;
};

// Which groups a query finds and what leads each: "-" for a group without hits.
struct QueryCase {
    const char* query;
    const char* category;
    const char* unit;
    const char* unit_category;
    const char* term;
};

// Case and surrounding spaces do not change what is found: "psi", "PSI" and " psi " give the same
// row. One query can lead several groups: "ang" leads Angle among categories and the unit ang,
// which belongs to Length. A unit column of "-" goes with an empty unit category, which is then
// not checked.
constexpr QueryCase kQueries[] = {
    {"psi", "-", "psi", "Pressure", "psi"},
    {"PSI", "-", "psi", "Pressure", "psi"},
    {" psi ", "-", "psi", "Pressure", "psi"},
    {"reyn", "-", "reyn", "Viscosity", "Reyn"},
    {"tesla", "-", "tesla", "Magnetic flux density", "Tesla"},
    {"reynolds", "-", "-", "", "Reynolds number"},
    {"length", "Length", "-", "", "Compton wavelength of electron"},
    {"ang", "Angle", "ang", "Length", "ang"},
    {"xyz", "-", "-", "", "-"},
    // The scales: their categories, units and dictionary entries
    {"awg", "-", "AWG", "Wire gauge", "AWG"},
    {"gauge", "Gauge pressure", "-", "", "Gauge pressure"},
    {"dbm", "-", "dBm", "Signal level", "dBm"},
    {"brix", "-", "Brix", "Density scales", "Brix"},
    {"scfm", "-", "SCFM", "Standard gas flow", "SCFM"},
    {"psig", "-", "psig", "Gauge pressure", "psig"},
};

TEST_F(FindAnythingTest, QueriesFindTheirGroupsAndFirstHits) {
    for (const QueryCase& c : kQueries) {
        SCOPED_TRACE(c.query);
        const auto groups = index.Search(c.query);
        const FindGroup* categories = group(groups, FindKind::Category);
        const FindGroup* units = group(groups, FindKind::Unit);
        const FindGroup* terms = group(groups, FindKind::Term);
        // Only the leading hit of each group is compared, against "-" when the group is absent.
        EXPECT_EQ(categories ? categories->hits.front().text : "-", c.category);
        EXPECT_EQ(units ? units->hits.front().text : "-", c.unit);
        if (units) {
            EXPECT_EQ(units->hits.front().category, c.unit_category);
        }
        EXPECT_EQ(terms ? terms->hits.front().text : "-", c.term);
        // Search never returns an empty group, which first_hit relies on when it takes front().
        for (const FindGroup& g : groups) EXPECT_FALSE(g.hits.empty());
    }
}

TEST_F(FindAnythingTest, HitsAreRankedExactThenPrefixThenContains) {
    const auto groups = index.Search("reyn");
    const FindGroup* terms = group(groups, FindKind::Term);
    ASSERT_NE(terms, nullptr);
    std::vector<std::string> texts;
    for (const FindHit& h : terms->hits) texts.push_back(h.text);
    // The exact "Reyn" comes first, then the two names that start with "reyn"; the query is lower
    // case, so matching ignores case while hits keep their written form.
    EXPECT_EQ(texts, (std::vector<std::string>{"Reyn", "Reynolds number", "Reynolds number (magnetic)"}));
    EXPECT_EQ(terms->hits[0].rank, MatchRank::Exact);
    EXPECT_EQ(terms->hits[1].rank, MatchRank::Prefix);

    // "Angle" starts with "ang"; "Velocity (Linear or Angular)" only contains it.
    const auto ang = index.Search("ang");
    const FindGroup* categories = group(ang, FindKind::Category);
    ASSERT_NE(categories, nullptr);
    ASSERT_GE(categories->hits.size(), 2u);
    // Ranks never fall down the list, so the prefix hit Angle comes before the contains hit for
    // Velocity (Linear or Angular).
    for (std::size_t i = 1; i < categories->hits.size(); ++i)
        EXPECT_LE(categories->hits[i - 1].rank, categories->hits[i].rank);
    bool angular = false;
    for (const FindHit& h : categories->hits) angular |= h.text == "Velocity (Linear or Angular)";
    EXPECT_TRUE(angular);
}

TEST_F(FindAnythingTest, EmptyQueryFindsNothingAndTheLeadingGroupComesFirst) {
    EXPECT_TRUE(index.Search("").empty());
    EXPECT_TRUE(index.Search("   ").empty());
    // The second argument names the group to put first; psi has hits in the term group, so that
    // group leads.
    const auto groups = index.Search("psi", FindKind::Term);
    ASSERT_FALSE(groups.empty());
    EXPECT_EQ(groups.front().kind, FindKind::Term);
}

TEST_F(FindAnythingTest, TheExactUnitLeadsAndUnitsAreWrittenAsTheUnitFileWritesThem) {
    const auto groups = index.Search("pa");
    ASSERT_FALSE(groups.empty());
    // An exact unit match puts the unit group first, and the hit is written "Pa" as the unit file
    // writes it though the query is lower case.
    EXPECT_EQ(groups.front().kind, FindKind::Unit);
    EXPECT_EQ(groups.front().hits.front().text, "Pa");
    const auto kilo = index.Search("kpa");
    const FindGroup* units = group(kilo, FindKind::Unit);
    ASSERT_NE(units, nullptr);
    EXPECT_EQ(units->hits.front().text, "kPa");
}

TEST_F(FindAnythingTest, TableNamesStandInTheCategoryOfTheirGroup) {
    // Every unit hit carries a category the side list holds.
    const auto groups = index.Search("e");
    const FindGroup* units = group(groups, FindKind::Unit);
    ASSERT_NE(units, nullptr);
    for (const FindHit& h : units->hits) {
        SCOPED_TRACE(h.text);
        const auto& items = form().List1.items();
        EXPECT_NE(std::find(items.begin(), items.end(), h.category), items.end());
    }
}

TEST_F(FindAnythingTest, OpeningACategoryPicksItInTheSideList) {
    // Opening a category hit selects it both in Combo5 and in the side list.
    ASSERT_TRUE(window::OpenFindHit(form(), first_hit("length", FindKind::Category)));
    EXPECT_EQ(form().Combo5.text(), "Length");
    EXPECT_EQ(form().List1.item(form().List1.list_index()), "Length");
}

TEST_F(FindAnythingTest, OpeningAUnitPicksItsCategoryAndFillsFromThenTo) {
    const int before = form().calculate_count();
    // With no category of the hit picked yet, opening a unit selects its category, puts the unit
    // into the from box and runs Calculate.
    ASSERT_TRUE(window::OpenFindHit(form(), first_hit("psi", FindKind::Unit)));
    EXPECT_EQ(form().Combo5.text(), "Pressure");
    EXPECT_EQ(form().Text2.text(), "psi");
    EXPECT_GT(form().calculate_count(), before);

    // The category is picked already: the next unit of it goes into the to box.
    const FindHit bar = first_hit("bar", FindKind::Unit);
    ASSERT_EQ(bar.category, "Pressure");
    ASSERT_TRUE(window::OpenFindHit(form(), bar));
    EXPECT_EQ(form().Text2.text(), "psi");
    // The from box keeps psi; the second unit of the same category goes into the to box.
    EXPECT_EQ(form().Text4.text(), bar.text);
    // After the second hit the value box holds 1 and the result box is no longer empty.
    EXPECT_EQ(form().Text1.text(), "1");
    EXPECT_NE(form().Text3.text(), "");
}

// "ft;in" and "feet and inches" find the list form, which goes into the to box.
TEST_F(FindAnythingTest, ListsOfUnitsAreFoundByFormAndByName) {
    // ft;in is the list form of a unit; its name "feet and inches" reaches the same hit, as "hours
    // and minutes" and "stones" reach theirs.
    const FindHit by_form = first_hit("ft;in", FindKind::Unit);
    EXPECT_EQ(by_form.text, "ft;in");
    EXPECT_EQ(by_form.category, "Length");
    const FindHit by_name = first_hit("feet and inches", FindKind::Unit);
    EXPECT_EQ(by_name.text, "ft;in");
    EXPECT_EQ(first_hit("hours and minutes", FindKind::Unit).text, "h;min");
    EXPECT_EQ(first_hit("stones", FindKind::Unit).text, "st;lb");

    // Opening the hit found by name picks Length and puts the list form into the to box.
    ASSERT_TRUE(window::OpenFindHit(form(), by_name));
    EXPECT_EQ(form().Combo5.text(), "Length");
    EXPECT_EQ(form().Text4.text(), "ft;in");
}

TEST_F(FindAnythingTest, OpeningATermSwitchesToDictionaryModeAndShowsIt) {
    ASSERT_TRUE(window::OpenFindHit(form(), first_hit("reynolds", FindKind::Term)));
    EXPECT_TRUE(form().dictionary_mode());
    EXPECT_EQ(form().Combo1.text(), "Reynolds number");
    // The term's definition is shown in the result box, so its text names the term.
    EXPECT_NE(form().Text3.text().find("Reynolds"), std::string::npos);

    // And a category brings Converter mode back.
    ASSERT_TRUE(window::OpenFindHit(form(), first_hit("length", FindKind::Category)));
    // Opening a category hit after a term returns the window to Converter mode.
    EXPECT_TRUE(form().converter_mode());
    EXPECT_EQ(form().Combo5.text(), "Length");
}

TEST_F(FindAnythingTest, OpeningATermFromTheCompactLayoutShowsTheNormalOne) {
    form().mnuCompact.click();
    ASSERT_TRUE(form().compact_layout());
    ASSERT_TRUE(window::OpenFindHit(form(), first_hit("tesla", FindKind::Term)));
    // Opening a term from the compact layout switches to the normal layout, where the term box
    // shows it.
    EXPECT_FALSE(form().compact_layout());
    EXPECT_EQ(form().Combo1.text(), "Tesla");
}

// The currencies are found by their ISO 4217 codes and names, and a hit converts in Currencies
// at the rates of the rates file: 1 SAR = 0.2666... USD = 0.2975... EUR there.
TEST_F(FindAnythingTest, CurrenciesAreFoundByCodeAndConvertFromThere) {
    // Currency codes match whatever their case, so each one is an Exact hit in Currencies.
    for (const char* code : {"usd", "USD", "eur", "dem", "chf"}) {
        SCOPED_TRACE(code);
        const FindHit hit = first_hit(code, FindKind::Unit);
        EXPECT_EQ(hit.category, "Currencies");
        EXPECT_EQ(hit.rank, MatchRank::Exact);
    }
    EXPECT_EQ(first_hit("pound sterling", FindKind::Unit).category, "Currencies");

    // As with units, the first currency opened fills the from box and the second the to box.
    ASSERT_TRUE(window::OpenFindHit(form(), first_hit("usd", FindKind::Unit)));
    EXPECT_EQ(form().Combo5.text(), "Currencies");
    EXPECT_EQ(form().Text2.text(), "USD");
    ASSERT_TRUE(window::OpenFindHit(form(), first_hit("dem", FindKind::Unit)));
    EXPECT_EQ(form().Text4.text(), "DEM");
    // 1 USD in DEM: 3.755 SAR per USD, 3.3607 SAR per EUR, 1.95583 DEM per EUR.
    form().Text1.set_text("1");
    form().Command1.press();
    // Both rates go through SAR: 1 USD = 3.755 SAR = 3.755 / 3.3607 ≈ 1.11733 EUR, times 1.95583
    // DEM per EUR ≈ 2.1853 DEM; 1e-3 allows for the digits shown.
    EXPECT_NEAR(engine::LeadingNumber(form().Text3.text()), 3.755 / 3.3607 * 1.95583, 1e-3);
}

TEST_F(FindAnythingTest, AHitNoLongerListedIsRefused) {
    // A hit whose category is not in the side list opens nothing and returns false.
    EXPECT_FALSE(window::OpenFindHit(form(), FindHit{FindKind::Category, MatchRank::Exact, "No such category", {}}));
}

}  // namespace
}  // namespace velmora::test
