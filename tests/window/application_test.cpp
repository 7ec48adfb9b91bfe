// The window with its real prompt, rates loader, search window and dictionary.
#include "window/application.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "engine/number_text.h"
#include "reference/rates_update.h"
#include "tests/support/fake_services.h"
#include "tests/window/window_fixture.h"

namespace velmora::test {
namespace {

class ApplicationTest : public ::testing::Test, protected FakeDesktop {
protected:
    // Each test gets a fresh Application over in-memory files holding the small unit file and the
    // shipped Currency.txt under /data.
    void SetUp() override {
        files.add_file("/data/units.txt", std::string(kSmallUnitFile));
        files.add_file("/data/Currency.txt", ShippedFile("Currency.txt"));
        // Every start or open through the launcher fails.
        launcher.succeed = false;  // no corrosion program, no editor
        app = std::make_unique<window::Application>(services(), "/data");
        app->start();
        // mnuCompact is clicked only when compact_layout() is true, so tests begin from the same
        // layout.
        if (app->main().compact_layout()) app->main().mnuCompact.click();
    }
    window::Form2& form() { return app->main(); }
    // Returns the first exact match. A miss records a non-fatal failure and returns -1, so the
    // test carries on and reports it.
    int index_of(const platform::ListControl& list, std::string_view text) {
        for (int i = 0; i < list.list_count(); ++i)
            if (list.item(i) == text) return i;
        ADD_FAILURE() << "no item \"" << text << "\" in " << list.name();
        return -1;
    }
    void pick(std::string_view category, std::string_view from, std::string_view to) {
        // The category is picked first because selecting it fills List2 and List4; the Currencies
        // test shows 49 names listed after it.
        form().List1.set_list_index(index_of(form().List1, category));
        form().List2.set_list_index(index_of(form().List2, from));
        form().List4.set_list_index(index_of(form().List4, to));
    }
    std::string calculate(std::string_view value) {
        form().Text1.set_text(std::string(value));
        form().Command1.press();
        return form().Text3.text();
    }

    std::unique_ptr<window::Application> app;
};

TEST_F(ApplicationTest, ViscosityWithoutDensityStopsAtThePrompt) {
    pick("Viscosity", "m^2/s", "Pa-s");
    // With no density entered, the conversion uses 0 and the result is zero.
    EXPECT_EQ(calculate("1"), "0.000 x E+00");
    EXPECT_TRUE(form().Label1.visible());
    // No density entered: the caption names the 0 in kg/m^3 the conversion used.
    EXPECT_EQ(form().Label1.caption(), "Density:  0  kg/m^3");
    EXPECT_FALSE(app->prompt().form.visible()) << "prepared, never shown";
}

TEST_F(ApplicationTest, PromptOkStoresTheDensityAndRecalculates) {
    pick("Flowrate (Mass or Volume)", "Lit/s", "kg/s");
    calculate("1");
    form().Label1.click();
    ASSERT_TRUE(app->prompt().form.visible());
    // Combo2[0] lists materials; choosing Water sets a density of 1000 kg/m^3.
    auto& materials = app->prompt().Combo2[0];
    materials.set_list_index(index_of(materials, "Water"));
    // The count is taken before OK, to show that OK recalculates.
    const int before = form().calculate_count();
    app->prompt().Command1.press();
    EXPECT_FALSE(app->prompt().form.visible());
    EXPECT_EQ(engine::LeadingNumber(app->shared().gDensity), 1000);
    EXPECT_EQ(app->shared().gParamUnit, "kg/m^3");
    EXPECT_GT(form().calculate_count(), before);
    // 1 L/s of water at 1000 kg/m^3 is 1 kg/s.
    EXPECT_EQ(form().Text3.text(), " 1.000");
    EXPECT_EQ(form().Label1.caption(), "Density:   1000.00  kg/m^3");
    // The compact mirror opens the prompt too.
    form().Label7.click();
    EXPECT_TRUE(app->prompt().form.visible());
}

TEST_F(ApplicationTest, DiameterForTheRotationPath) {
    pick("Velocity (Linear or Angular)", "m/s", "rad/s");
    calculate("1");
    EXPECT_EQ(form().Label1.caption(), "Diameter:  0  m");
    form().Label1.click();
    app->prompt().Text1.set_text("2");
    app->prompt().Combo1.set_text("in");
    app->prompt().Command1.press();
    // 2 in is stored in metres as text: 2 × 0.0254 = .0508.
    EXPECT_EQ(app->shared().gDiameter, " .0508");
    // With a radius of 0.0254 m, 1 m/s becomes 1 / 0.0254 = 39.370 rad/s.
    EXPECT_EQ(form().Text3.text(), " 39.370");
    EXPECT_EQ(form().Label1.caption(), "Diameter:  2  in");
}

TEST_F(ApplicationTest, CurrenciesLoadTheRatesFile) {
    pick("Currencies", "US Dollar", "Saudi Riyal");
    EXPECT_EQ(form().List2.list_count(), 49);
    // The rate comes from the shipped Currency.txt.
    EXPECT_EQ(calculate("1"), " 3.755");
    EXPECT_TRUE(form().Label1.visible());
    EXPECT_EQ(form().Label1.caption(), app->shared().gRatesCaption);
    EXPECT_FALSE(form().Label1.caption().empty());
    // Selecting it again lists the names once.
    form().List1.set_list_index(index_of(form().List1, "Currencies"));
    // Reselecting the category must not append the names a second time.
    EXPECT_EQ(form().List2.list_count(), 49);
}

// Without any rates file the built-in table converts, and the label names it: a result is
// never captioned "Error !".
TEST_F(ApplicationTest, WithoutARatesFileTheLabelNamesTheBuiltInRates) {
    // A separate desktop without Currency.txt, so no rates file exists at all.
    FakeDesktop desktop;
    desktop.files.add_file("/bare/units.txt", std::string(kSmallUnitFile));
    window::Application bare(desktop.services(), "/bare");
    bare.start();
    if (bare.main().compact_layout()) bare.main().mnuCompact.click();
    window::Form2& f = bare.main();
    f.List1.set_list_index(index_of(f.List1, "Currencies"));
    // The currency codes are typed straight into Text2 and Text4 instead of picked from the lists.
    f.Text2.set_text("USD");
    f.Text4.set_text("SAR");
    f.Text1.set_text("1");
    f.Command1.press();
    EXPECT_TRUE(f.last_result_ok());
    EXPECT_TRUE(f.Label1.visible());
    EXPECT_EQ(f.Label1.caption(), "Built-in default rates");
}

// After an update the user's rates file is the one read, and a reload shows it at once.
TEST_F(ApplicationTest, UpdatedRatesInTheUsersFolderAreReadAfterAReload) {
    const std::filesystem::path user_folder = "/home/a/.local/share/velmora";
    // The fixture's app is replaced by one that also knows a user folder.
    app = std::make_unique<window::Application>(services(), "/data", user_folder.string());
    app->start();
    if (app->main().compact_layout()) app->main().mnuCompact.click();
    // Before any update, rates are read from the shipped folder.
    EXPECT_EQ(app->rates_folder(), "/data");
    pick("Currencies", "US Dollar", "Saudi Riyal");
    EXPECT_EQ(calculate("1"), " 3.755") << "the shipped rate";

    // The XML gives only USD at 1.2 per euro, and the user folder is listed first.
    const reference::RatesReport report = reference::UpdateRatesFromXml(
        "<Envelope><Cube><Cube time='2026-12-07'><Cube currency='USD' rate='1.2'/></Cube></Cube></Envelope>",
        {user_folder, "/data"}, app->files());
    ASSERT_TRUE(report.ok) << report.error;
    EXPECT_EQ(app->rates_folder(), user_folder.string());
    app->reload_rates();
    // The caption takes its date from the time attribute, shown as "07 Dec 2026".
    EXPECT_EQ(form().Label1.caption(), "ECB reference rates 07 Dec 2026");
    form().List2.set_list_index(index_of(form().List2, "Euro"));
    form().List4.set_list_index(index_of(form().List4, "US Dollar"));
    // 1 Euro = 1.2 US Dollar, the updated rate.
    EXPECT_EQ(engine::LeadingNumber(calculate("1")), 1.2);

    // Elsewhere than the currencies a reload changes nothing.
    pick("Length", "m", "m");
    app->reload_rates();
    // The category stays Length after the reload.
    EXPECT_EQ(form().Combo5.text(), "Length");
}

TEST_F(ApplicationTest, SearchWindowFindsAndOpens) {
    form().Label4.click();
    reference::Form4* search = app->search();
    ASSERT_NE(search, nullptr);
    // Upper-case text still finds both Velocity entries.
    search->Text1.set_text("VELO");
    search->Command2.press();
    EXPECT_EQ(search->List1.items(), (std::vector<std::string>{"Velocity", "Velocity (Linear or Angular)"}));
    search->List1.set_list_index(0);
    // Choosing a result closes the window and selects that category in the main form.
    search->List1_DblClick();
    EXPECT_EQ(app->search(), nullptr);
    EXPECT_EQ(form().List1.item(form().List1.list_index()), "Velocity");
    EXPECT_EQ(form().Combo5.text(), "Velocity");
}

// Every way out closes the window, the owner hears of it once, and the next showing is a new,
// empty window; the closed one is never destroyed from inside its own close.
TEST_F(ApplicationTest, SearchWindowClosesByAnyWayOutAndReopensEmpty) {
    int opened = 0;
    int closing = 0;
    app->on_search_opened = [&](reference::Form4&) { ++opened; };
    app->on_search_closing = [&](reference::Form4& closed) {
        ++closing;
        // The closing callback runs only after the window already counts as closed.
        EXPECT_TRUE(closed.closed());
    };
    // The three ways out are Close, unloading the form, and double-clicking a found result.
    const std::function<void(reference::Form4&)> ways_out[] = {
        [](reference::Form4& s) { s.Command1.press(); },
        [](reference::Form4& s) { s.form.unload(); },
        [](reference::Form4& s) {
            s.Text1.set_text("length");
            s.Command2.press();
            s.List1.set_list_index(0);
            s.List1_DblClick();
        },
    };
    for (const auto& way_out : ways_out) {
        form().Label4.click();
        reference::Form4* search = app->search();
        ASSERT_NE(search, nullptr);
        EXPECT_EQ(search->Text1.text(), "") << "a new showing starts empty";
        EXPECT_EQ(search->List1.list_count(), 0);
        search->Text1.set_text("typed");
        // A second click while the window is open reuses it instead of opening another.
        form().Label4.click();
        EXPECT_EQ(app->search(), search) << "one window while it is open";
        way_out(*search);
        EXPECT_EQ(app->search(), nullptr);
    }
    EXPECT_EQ(opened, 3);
    EXPECT_EQ(closing, 3);
    // The last way out picked a "length" result, which leaves Length as the category.
    EXPECT_EQ(form().Combo5.text(), "Length");
}

TEST_F(ApplicationTest, DictionaryModeLooksTermsUp) {
    // Option1[1] switches to dictionary mode, in which List1 holds 400 terms, starting with "a".
    form().Option1[1].set_value(true);
    EXPECT_EQ(form().List1.list_count(), 400);
    EXPECT_EQ(form().List1.item(0), "a");
    form().List1.set_list_index(index_of(form().List1, "Cup"));
    EXPECT_EQ(form().Text3.text(), "Cup : A unit of volume. 1 cup = 8 ozf, 236.6 cc");
    form().Combo1.set_text("G");
    // A term typed into Combo1 is looked up with Command1.
    form().Command1.press();
    EXPECT_EQ(form().Text3.text(), "Gravitational constant (G): 6.674E-11 N-m^2/kg^2");
    form().Combo1.set_text("no such term");
    form().Command1.press();
    // An unknown term clears Text3 and shows Label1.
    EXPECT_EQ(form().Text3.text(), "");
    EXPECT_TRUE(form().Label1.visible());
}

TEST_F(ApplicationTest, CorrosionRateConvertsHereWithTheSolidsDensity) {
    // One OK/Yes answer is queued for any question the corrosion path asks.
    dialogs.script({true});
    form().List1.set_list_index(index_of(form().List1, "Corrosion rate"));
    EXPECT_EQ(form().Combo5.text(), "Corrosion rate");
    form().List2.set_list_index(index_of(form().List2, "mdd"));
    // Text2 shows the long form of the picked unit.
    EXPECT_EQ(form().Text2.text(), "milli_g/deci_m^2-day");
    form().List4.set_list_index(index_of(form().List4, "mil/year"));
    calculate("1");
    // rfind with position 0 checks that the caption begins with "Density:".
    EXPECT_EQ(form().Label1.caption().rfind("Density:", 0), 0u);
    EXPECT_EQ(app->prompt().Combo2[0].item(0).empty(), false);  // the solids are listed
}

}  // namespace
}  // namespace velmora::test
