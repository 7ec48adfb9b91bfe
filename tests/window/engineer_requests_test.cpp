// The same requests through Calculate in the category start-up selects, over the
// shipped data folder: the conversion by dimension is the last step before "Error !".
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/number_text.h"
#include "platform/std_file_system.h"
#include "tests/engine/engineer_requests.h"
#include "tests/window/window_fixture.h"

namespace velmora::test {
namespace {

using requests::Check;

// Runs each shared request, reading and refusal through the main window's Calculate over the
// shipped data folder, starting from the category that Form_Load leaves selected. SetUp builds the
// form with the fixture's dialogs, screen and process fakes and a real file system, loads it, and
// switches to the normal layout before anything is typed. expect types the from and to units into
// Text2 and Text4, calculates the request's value and checks the record Calculate kept. The
// refusal test checks the failure display instead: a scientific zero, a failed result and a
// visible status label.
class EngineerRequestsInTheWindow : public WindowTest {
protected:
    void SetUp() override {
        form = std::make_unique<window::Form2>(table, shared, window::Form2Services{dialogs, screen, process, disk},
                                               VELMORA_SHIPPED_DATA_DIR);
        form->Form_Load();
        normal_layout();
    }
    // The raw result Calculate kept, and whether it is one.
    void expect(const requests::Request& r) {
        SCOPED_TRACE(std::string(r.value) + " " + r.from + " -> " + r.to);
        form->Text2.set_text(r.from);
        form->Text4.set_text(r.to);
        calculate(r.value);
        const window::CalculationRecord& got = form->last_calculation();
        ASSERT_TRUE(got.ok) << got.raw;
        EXPECT_FALSE(form->Label1.visible());
        // Exact requests allow a relative error of 1E-12 of the wanted value and the others 1E-06:
        // for a wanted 0.3048 that is about 3.0E-13 or 3.0E-07 either side.
        const double tolerance = r.check == Check::Exact ? 1E-12 : 1E-06;
        EXPECT_NEAR(engine::LeadingNumber(got.raw), r.want, std::fabs(r.want) * tolerance);
    }
    platform::StdFileSystem disk;
};

TEST_F(EngineerRequestsInTheWindow, GiveWhatTheDefinitionsGive) {
    const std::string category = form->Combo5.text();
    for (const auto& r : requests::kRequests) expect(r);
    for (const auto& r : requests::kReadings) expect(r);
    // Running every request and reading through Calculate leaves the selected category as it was
    // before the first one.
    EXPECT_EQ(form->Combo5.text(), category);
}

TEST_F(EngineerRequestsInTheWindow, RefusalsStillShowError) {
    for (const auto& r : requests::kRefusals) {
        SCOPED_TRACE(std::string(r.from) + " -> " + r.to);
        form->Text2.set_text(r.from);
        form->Text4.set_text(r.to);
        EXPECT_EQ(calculate("1"), "0.000 x E+00");
        EXPECT_FALSE(form->last_result_ok());
        EXPECT_TRUE(form->Label1.visible());
    }
}

}  // namespace
}  // namespace velmora::test
