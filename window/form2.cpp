/*
 * Builds the main window and hands its events to the handlers. The constructor makes the converter
 * with the window as its conversion context, registers Calculate's steps, fills every port with a
 * null one, sets each control's starting caption and state, lays the controls out, and finally
 * connects each event to its handler. Ports plugged later replace the null ones. GetResult and
 * GetResult2 go straight to the converter, which reads Combo5, Text1, Text2 and Text4 back through
 * the context overrides.
 */
#include "window/form2.h"

#include <utility>

#include "engine/result_format.h"
#include "reference/compared_texts.h"

namespace velmora::window {

Form2::Form2(engine::UnitTable& table, reference::SharedValues& shared, Form2Services services, std::string data_folder)
    : table_(table), shared_(shared), services_(services), data_folder_(std::move(data_folder)),
      converter_(table, *this) {
    // The conversions inside Calculate's steps walk alone; Calculate's own request runs every
    // step (Converter::Run).
    converter_.set_scale_step(false);
    // The order matters: plug({}) leaves no port null before any handler could reach one, and
    // wire() runs last, so the states set in design_states() start no handler.
    register_steps();
    plug({});
    design_states();
    lay_out();
    wire();
}

Form2::~Form2() = default;

// Each call sets all five ports. Any pointer left null falls back to the window's own null port,
// so plug({.rates = &r}) sets the rates port and also resets the four other ports to null ones,
// even if they were plugged before.
void Form2::plug(Form2Ports ports) {
    ports_.prompt = ports.prompt ? ports.prompt : &null_prompt_;
    ports_.rates = ports.rates ? ports.rates : &null_rates_;
    ports_.search = ports.search ? ports.search : &null_search_;
    ports_.text_files = ports.text_files ? ports.text_files : &null_text_files_;
    ports_.dictionary = ports.dictionary ? ports.dictionary : &null_dictionary_;
}

void Form2::show_message(std::string_view text) {
    // The record always keeps the message, so the status line can show it even when
    // quiet_messages_ stops the dialog box.
    record_.message = text;
    if (!quiet_messages_) services_.dialogs.show_message(std::string(text), std::string(kAppTitle));
}

void Form2::set_digits(int digits) {
    // A value outside [kMinDigits, kMaxDigits] is not clamped to the nearest bound. It becomes 0,
    // the standard display.
    digits_ = digits < engine::kMinDigits || digits > engine::kMaxDigits ? 0 : digits;
}

std::string Form2::GetResult(engine::Value value, std::string_view from, std::string_view to) {
    // The converter reads the rest of its input through this window's ConversionContext overrides.
    return converter_.GetResult(value, from, to);
}

std::string Form2::GetResult2(engine::Value t1, std::string_view c2, std::string_view cA, double cf,
                              std::string_view cB, std::string_view c4, std::string_view cr) {
    return converter_.GetResult2(t1, c2, cA, cf, cB, c4, cr);
}

// Captions, texts and states of the controls as the window is created.
void Form2::design_states() {
    form.set_caption("Velmora for Engineers");
    Command2.set_caption("compact");
    Combo1.set_visible(false);
    Option1[0].set_caption("Converter");
    Option1[1].set_caption("Dictionary");
    Option1[0].set_value(true);  // no handler is wired yet: nothing runs
    Text1.set_text("1");
    Text2.set_text("Text2");
    Text4.set_text("Text4");
    Text3.set_text("122355");
    Text3.set_fore_color(128);
    Text3.set_font({"MS Sans Serif", 8.25, true, false, false});
    Check1.set_tool_tip("Scientific Format");
    Label3.set_caption("Sci");
    Label3.set_tool_tip("Scientific Format");
    Command5.set_caption("&Swap");
    Command1.set_caption("&Calculate");
    Command1.set_default(true);
    Command1.set_picture("calculate");
    // Label1 and Label7 both start hidden, in the same color, with the shared error caption, so
    // the mirrored status labels match in either layout.
    Label1.set_caption(std::string(reference::kErrorCaption));
    Label1.set_visible(false);
    Label1.set_fore_color(128);
    Label6.set_caption("Normal Mode");
    Label4.set_caption("Find");
    Label4.set_tool_tip("Search the list");
    Text5.set_text("1");
    Combo7.set_text("Combo3");
    Combo8.set_text("Combo3");
    Text6.set_text("122355");
    Text6.set_fore_color(128);
    Check2.set_tool_tip("Scientific Format");
    Label2.set_caption("Sci");
    Label2.set_tool_tip("Scientific Format");
    Command4.set_tool_tip("Calculate");
    Command4.set_picture("calculate");
    Command3.set_tool_tip("Swap");
    Command3.set_picture("swap");
    Label7.set_caption(std::string(reference::kErrorCaption));
    Label7.set_visible(false);
    Label7.set_fore_color(128);
    Label5.set_caption("Compact Mode");

    // The menu captions use "&" to mark their access keys. The shortcuts set here are Ctrl+Q for
    // Exit and F1 and F2 for two items.
    mnuFile.set_caption("&File");
    // Every item has an access key.
    mnuExit.set_caption("E&xit");
    mnuExit.set_shortcut("Ctrl+Q");
    mnuHelp.set_caption("&Help");
    // It opens the same help as the item below it (F1): one entry in the menu is enough.
    mnuHelp.set_visible(false);
    mnuUC.set_caption("&Velmora and Dictionary");
    mnuUC.set_shortcut("F1");
    mnuAC.set_caption("Alloys and Compositions");
    // Its window does not exist: the item stays out of the menu, with no handler and no key,
    // rather than quit the program.
    mnuAC.set_visible(false);
    mnuOptions.set_caption("&Edit");
    mnuCompact.set_caption("&Compact Mode");
    mnuDictionary.set_caption("&Dictionary Mode");
    mnuCompact.set_shortcut("F2");
    line11.set_caption("-");
    mnuSettings.set_caption("Settings");
    mnuSettings.set_visible(false);  // there is no settings window
    mnuCurr.set_caption("Cu&rrencies.txt");
    mnuUnitsList.set_caption("&Units.txt");
    mnuValidUnits.set_caption("&Valid-Units.txt");

    // Only these controls join the form's focus scope, in this order. Command2, the labels, the
    // panels and the lines stay out of it.
    for (platform::Control* c : std::initializer_list<platform::Control*>{
             &Combo5, &Combo1, &Option1[0], &Option1[1], &List1,    &Text1,    &Text2,  &Text4,
             &List2,  &List4,  &Text3,      &Check1,     &Command5, &Command1, &Combo2, &Text5,
             &Combo7, &Combo8, &Text6,      &Check2,     &Command4, &Command3})
        form.focus_scope().add(*c);
}

// Each handler is attached only here. A control changed before wire() runs has no handler to call.
void Form2::wire() {
    Command1.on_click = [this] { Command1_Click(); };
    Command2.on_click = [this] { Command2_Click(); };
    Command3.on_click = [this] { Command3_Click(); };
    Command4.on_click = [this] { Command4_Click(); };
    Command5.on_click = [this] { Command5_Click(); };
    Combo5.on_click = [this] { Combo5_Click(); };
    Combo1.on_click = [this] { Combo1_Click(); };
    Combo2.on_click = [this] { Combo2_Click(); };
    Combo7.on_change = [this] { Combo7_Change(); };
    Combo7.on_click = [this] { Combo7_Click(); };
    Combo8.on_change = [this] { Combo8_Change(); };
    Combo8.on_click = [this] { Combo8_Click(); };
    List1.on_click = [this] { List1_Click(); };
    List2.on_click = [this] { List2_Click(); };
    List4.on_click = [this] { List4_Click(); };
    Check1.on_click = [this] { Check1_Click(); };
    Check2.on_click = [this] { Check2_Click(); };
    Label1.on_click = [this] { Label1_Click(); };
    Label2.on_click = [this] { Label2_Click(); };
    Label3.on_click = [this] { Label3_Click(); };
    Label4.on_click = [this] { Label4_Click(); };
    Label7.on_click = [this] { Label7_Click(); };
    Option1[0].on_click = [this] { Option1_Click(0); };
    Option1[1].on_click = [this] { Option1_Click(1); };
    Text1.on_got_focus = [this] { Text1_GotFocus(); };
    Text2.on_got_focus = [this] { Text2_GotFocus(); };
    Text3.on_got_focus = [this] { Text3_GotFocus(); };
    Text4.on_got_focus = [this] { Text4_GotFocus(); };
    Text5.on_got_focus = [this] { Text5_GotFocus(); };
    Text6.on_got_focus = [this] { Text6_GotFocus(); };
    // A click in either unit box only sets Command1's value. It does not call Command1_Click
    // directly.
    Text2.on_click = [this] { Command1.set_value(true); };
    Text4.on_click = [this] { Command1.set_value(true); };
    Text3.on_change = [this] { Text3_Change(); };
    // The unit lists follow their boxes, whoever wrote them.
    Text2.on_change = [this] { follow_box(List2, Text2); };
    // The flag is set before the highlight moves. A typed unit that no row equals still counts as
    // a chosen to-unit. For example, typing "ft" with no matching row leaves List4's index at -1,
    // but to_unit_chosen() is still true.
    Text4.on_change = [this] {
        to_unit_in_place_ = true;
        follow_box(List4, Text4);
    };
    // Refilling List4's items clears the flag, so after a refill to_unit_chosen() stays false
    // until a row is picked or Text4 changes again. The subscription is kept in to_list_watch_.
    to_list_watch_ = List4.observe([this](platform::Property p) {
        if (p == platform::Property::Items) to_unit_in_place_ = false;
    });
    Text5.on_change = [this] { Text5_Change(); };
    form.on_activate = [this] { Form_Activate(); };
    form.on_unload = [this] { Form_Unload(); };
    mnuExit.on_click = [this] { mnuExit_Click(); };
    mnuHelp.on_click = [this] { mnuHelp_Click(); };
    // Both help items run the same handler. mnuHelp is hidden, so F1 on mnuUC is the only way to
    // reach it.
    mnuUC.on_click = [this] { mnuHelp_Click(); };  // F1 offers the help text
    mnuCompact.on_click = [this] { mnuCompact_Click(); };
    mnuDictionary.on_click = [this] { mnuDictionary_Click(); };
    mnuCurr.on_click = [this] { mnuCurr_Click(); };
    mnuUnitsList.on_click = [this] { mnuUnitsList_Click(); };
    mnuValidUnits.on_click = [this] { mnuValidUnits_Click(); };
}

}  // namespace velmora::window
