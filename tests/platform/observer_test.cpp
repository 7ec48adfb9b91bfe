// The observer hook: every property change is reported once, unchanged values are not,
// and subscriptions are safe in every order of destruction.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/controls.h"
#include "tests/support/fake_services.h"

namespace velmora::platform {
namespace {

using test::PropertyLog;

// One control of each kind, so each row can act on the one it needs.
struct Panel {
    // The list starts with one item, so clearing it in the "items" row is a real change.
    Panel() { list.add_item("Length"); }
    TextBox text{"Text1"};
    ListBox list{"List1"};
    // Editable style, so set_text can change the combo's text directly.
    ComboBox combo{"Combo7", ComboStyle::Editable};
    Label label{"Label1"};
    CheckBox check{"Check1"};
    OptionButton option{"Option1", 0};
    CommandButton button{"Command1"};
    Line line{"Line1", 2};
    PictureBox picture{"Picture1"};
    MenuItem menu{"mnuCompact"};
    Form form{"Form2"};
};

// One table row: which control to watch, one change to make on the panel, and the single Property
// the change must report.
struct Row {
    const char* what;
    // Returns a member of the Panel passed in, so the log watches the same control that change()
    // acts on.
    std::function<Control&(Panel&)> control;
    std::function<void(Panel&)> change;
    Property want;
};

// Built once, on first use, and shared by every run of the test loop.
const std::vector<Row>& rows() {
    // The first call of each change must report, so each sets a value other than the control's
    // starting one; different setters can report the same kind, as set_top and set_width both
    // report Geometry.
    static const std::vector<Row> table = {
        {"visible", [](Panel& p) -> Control& { return p.label; }, [](Panel& p) { p.label.set_visible(false); },
         Property::Visible},
        {"enabled", [](Panel& p) -> Control& { return p.button; }, [](Panel& p) { p.button.set_enabled(false); },
         Property::Enabled},
        {"left", [](Panel& p) -> Control& { return p.picture; }, [](Panel& p) { p.picture.set_top(-5590); },
         Property::Geometry},
        {"width", [](Panel& p) -> Control& { return p.form; }, [](Panel& p) { p.form.set_width(5475); },
         Property::Geometry},
        {"tool tip", [](Panel& p) -> Control& { return p.check; },
         [](Panel& p) { p.check.set_tool_tip("Scientific Format"); }, Property::ToolTip},
        {"underline", [](Panel& p) -> Control& { return p.label; }, [](Panel& p) { p.label.set_font_underline(true); },
         Property::Font},
        {"font", [](Panel& p) -> Control& { return p.text; },
         [](Panel& p) { p.text.set_font({.name = "Courier New", .size = 10}); }, Property::Font},
        {"fore colour", [](Panel& p) -> Control& { return p.text; }, [](Panel& p) { p.text.set_fore_color(128); },
         Property::ForeColor},
        {"back colour", [](Panel& p) -> Control& { return p.text; },
         [](Panel& p) { p.text.set_back_color(rgb(255, 255, 255)); }, Property::BackColor},
        {"tab index", [](Panel& p) -> Control& { return p.text; }, [](Panel& p) { p.text.set_tab_index(3); },
         Property::TabIndex},
        {"focus", [](Panel& p) -> Control& { return p.text; }, [](Panel& p) { p.text.set_focus(); }, Property::Focus},
        {"text", [](Panel& p) -> Control& { return p.text; }, [](Panel& p) { p.text.set_text("1"); }, Property::Text},
        {"locked", [](Panel& p) -> Control& { return p.text; }, [](Panel& p) { p.text.set_locked(true); },
         Property::Locked},
        {"combo text", [](Panel& p) -> Control& { return p.combo; }, [](Panel& p) { p.combo.set_text("kg-m/s"); },
         Property::Text},
        {"items", [](Panel& p) -> Control& { return p.list; }, [](Panel& p) { p.list.clear(); }, Property::Items},
        {"caption", [](Panel& p) -> Control& { return p.label; }, [](Panel& p) { p.label.set_caption("Error !"); },
         Property::Caption},
        {"button caption", [](Panel& p) -> Control& { return p.button; },
         [](Panel& p) { p.button.set_caption("&Define"); }, Property::Caption},
        {"form caption", [](Panel& p) -> Control& { return p.form; }, [](Panel& p) { p.form.set_caption("Velmora"); },
         Property::Caption},
        {"check value", [](Panel& p) -> Control& { return p.check; },
         [](Panel& p) { p.check.set_value(CheckBox::Checked); }, Property::Value},
        {"option value", [](Panel& p) -> Control& { return p.option; }, [](Panel& p) { p.option.set_value(true); },
         Property::Value},
        {"menu check", [](Panel& p) -> Control& { return p.menu; }, [](Panel& p) { p.menu.set_checked(true); },
         Property::Checked},
        {"menu shortcut", [](Panel& p) -> Control& { return p.menu; }, [](Panel& p) { p.menu.set_shortcut("F2"); },
         Property::Shortcut},
        {"picture", [](Panel& p) -> Control& { return p.picture; }, [](Panel& p) { p.picture.set_picture("vmbg.jpg"); },
         Property::Picture},
        {"button picture", [](Panel& p) -> Control& { return p.button; },
         [](Panel& p) { p.button.set_picture("calc.png"); }, Property::Picture},
        {"default", [](Panel& p) -> Control& { return p.button; }, [](Panel& p) { p.button.set_default(true); },
         Property::DefaultButton},
        {"cancel", [](Panel& p) -> Control& { return p.button; }, [](Panel& p) { p.button.set_cancel(true); },
         Property::CancelButton},
        {"pointer", [](Panel& p) -> Control& { return p.form; },
         [](Panel& p) { p.form.set_mouse_pointer(MousePointer::Busy); }, Property::MousePointer},
        {"line", [](Panel& p) -> Control& { return p.line; }, [](Panel& p) { p.line.set_endpoints(0, 10, 500, 10); },
         Property::Endpoints},
    };
    return table;
}

TEST(ObserverTest, EachChangeIsReportedOnceAndARepeatNotAtAll) {
    for (const Row& row : rows()) {
        SCOPED_TRACE(row.what);
        // A new Panel for each row, so an earlier row's change cannot turn a later change into a
        // repeat.
        Panel panel;
        // PropertyLog records, in order, each Property the watched control reports.
        PropertyLog log(row.control(panel));
        row.change(panel);
        EXPECT_EQ(log.changes, std::vector<Property>{row.want});
        // The same change again: the value is already set, so nothing new may be logged.
        row.change(panel);
        EXPECT_EQ(log.changes, std::vector<Property>{row.want});
    }
}

// Drop-down list style, where the text follows the selected item.
TEST(ObserverTest, SelectingReportsIndexAndComboText) {
    ComboBox combo("Combo5", ComboStyle::DropDownList);
    combo.add_item("Length");
    PropertyLog log(combo);
    combo.set_list_index(0);
    // Selecting reports two changes, the index first and then the text.
    EXPECT_EQ(log.changes, (std::vector<Property>{Property::ListIndex, Property::Text}));
    combo.set_list_index(0);  // Click again, but nothing changed
    // Still two: selecting the same index again reports neither.
    EXPECT_EQ(log.changes.size(), 2u);
}

TEST(ObserverTest, ObserverSeesTheNewValueBeforeTheHandlerRuns) {
    TextBox box("Text3");
    std::vector<std::string> order;
    // The observer is called only while its Subscription is alive, so sub is held to the end of
    // the test.
    const Subscription sub = box.observe([&](Property) { order.push_back("view " + box.text()); });
    // on_change is a separate handler that runs after the observers.
    box.on_change = [&] { order.push_back("handler " + box.text()); };
    box.set_text("36");
    // Both entries read "36": the text is stored before anyone is told of the change.
    EXPECT_EQ(order, (std::vector<std::string>{"view 36", "handler 36"}));
}

TEST(ObserverTest, ResetAndDestroyedSubscriptionsStopReporting) {
    Label label("Label1");
    int calls = 0;
    // kept will be reset later in the test; dropped is destroyed at once.
    Subscription kept = label.observe([&](Property) { ++calls; });
    {
        // Destroyed at the end of the block, before any change, so its +100 must never show up.
        const Subscription dropped = label.observe([&](Property) { calls += 100; });
    }
    label.set_caption("a");
    // 1 means only kept was called; 101 would mean the destroyed subscription still reported.
    EXPECT_EQ(calls, 1);
    kept.reset();
    // After reset() the subscription no longer counts as active.
    EXPECT_FALSE(kept.active());
    label.set_caption("b");
    EXPECT_EQ(calls, 1);
}

TEST(ObserverTest, SubscriptionMayOutliveItsControl) {
    // Default-constructed, so it holds no registration until it is assigned.
    Subscription sub;
    {
        Label label("Label7");
        sub = label.observe([](Property) {});
        EXPECT_TRUE(sub.active());
    }
    // Destroying the control makes the subscription inactive without anyone touching it.
    EXPECT_FALSE(sub.active());
    // reset() on a subscription whose control is gone must do nothing.
    sub.reset();  // nothing left to unregister from
}

TEST(ObserverTest, ObserverMayUnsubscribeItselfAndOthersDuringANotification) {
    Label label("Label1");
    std::vector<std::string> calls;
    Subscription first;
    Subscription second;
    // first resets both subscriptions from inside the notification it is handling.
    first = label.observe([&](Property) {
        calls.push_back("first");
        first.reset();
        second.reset();
    });
    // second registers after first, so when first runs, second is still waiting its turn.
    second = label.observe([&](Property) { calls.push_back("second"); });
    label.set_caption("a");
    label.set_caption("b");
    // second is never called, not even for "a": a removal takes effect within the notification
    // already being sent.
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
}

TEST(ObserverTest, ObserverAddedDuringANotificationHearsOnlyLaterChanges) {
    Label label("Label1");
    std::vector<Subscription> added;
    // Counts calls to the observers added during a notification.
    int late_calls = 0;
    const Subscription adder = label.observe([&](Property) {
        // Enough new entries to force the list to grow while it is being walked.
        for (int i = 0; i < 20; ++i) added.push_back(label.observe([&](Property) { ++late_calls; }));
    });
    label.set_caption("a");
    // None of the twenty ran for "a", the change during which they were added.
    EXPECT_EQ(late_calls, 0);
    label.set_caption("b");
    // All twenty ran once for "b"; adder ran again and added twenty more, which again did not hear
    // "b".
    EXPECT_EQ(late_calls, 20);
}

TEST(ObserverTest, ObserverMayDestroyTheControlItWatches) {
    auto label = std::make_unique<Label>("Label1");
    // The observer destroys the label from inside the label's own notification.
    Subscription sub = label->observe([&](Property) { label.reset(); });
    // set_caption must return without touching the label after the observer destroyed it.
    label->set_caption("gone");
    // The observer ran and reset the pointer.
    EXPECT_EQ(label, nullptr);
    // The label's end left sub inactive.
    EXPECT_FALSE(sub.active());
}

}  // namespace
}  // namespace velmora::platform
