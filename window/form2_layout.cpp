// Positions and sizes in twips, and the switch between the two layouts.
#include "window/form2.h"
#include "window/substitution.h"

namespace velmora::window {
namespace {

inline constexpr int kFormFrameWidth = 120;  // borders left and right

}  // namespace

// Every control's place and size at creation. Panels sit at the top left of the client area;
// the controls of a panel are placed relative to it.
void Form2::lay_out() {
    Picture1.set_geometry({0, 0, 5475, 2295});
    Picture2.set_geometry({0, 0, 8055, 4575});
    form.set_geometry({0, 0, 8205 + kFormFrameWidth, 4890 + kFormFrameHeight});
    Command2.set_geometry({120, -300, 1000, 285});
    Combo5.set_geometry({120, -500, 2000, 315});
    Combo1.set_geometry({2220, -500, 3000, 360});

    // Normal layout: the side list on the left; value, from-unit and to-unit
    // across the top with the result under the to-unit; the unit lists below.
    // In Dictionary mode the result box grows over the unit columns (left of
    // Text2, 2.5 times its width, List1's height less 300), so it stays inside.
    Label6.set_geometry({120, 60, 2000, 285});
    Option1[0].set_geometry({2775, 60, 1260, 285});
    Option1[1].set_geometry({4155, 60, 1500, 285});
    Label4.set_geometry({7215, 60, 720, 285});
    Line1[2].set_endpoints(120, 420, 7935, 420);
    List1.set_geometry({120, 540, 2535, 3915});
    Text1.set_geometry({2775, 540, 1260, 315});
    Text2.set_geometry({4155, 540, 1500, 315});
    Text4.set_geometry({5775, 540, 2160, 315});
    Text3.set_geometry({5775, 900, 2160, 315});
    Line1[3].set_endpoints(4155, 1275, 7935, 1275);
    List2.set_geometry({4155, 1335, 1500, 3120});
    List4.set_geometry({5775, 1335, 2160, 3120});
    Command5.set_geometry({2775, 960, 1260, 375});
    Command1.set_geometry({2775, 1455, 1260, 375});
    Check1.set_geometry({2775, 1950, 255, 255});
    Label3.set_geometry({3075, 1950, 600, 255});
    Label1.set_geometry({2775, 2325, 1260, 1200});

    // Compact layout: category on top, value and units in one row, result below.
    Label5.set_geometry({120, 60, 1800, 285});
    Combo2.set_geometry({2040, 60, 3315, 315});
    Line1[0].set_endpoints(120, 450, 5355, 450);
    Text5.set_geometry({120, 570, 1200, 315});
    Combo7.set_geometry({1440, 570, 1680, 315});
    Command3.set_geometry({3180, 570, 360, 315});
    Combo8.set_geometry({3600, 570, 1755, 315});
    Line1[1].set_endpoints(120, 1005, 5355, 1005);
    Text6.set_geometry({120, 1125, 4155, 675});
    Command4.set_geometry({4395, 1125, 960, 375});
    Check2.set_geometry({4395, 1560, 255, 255});
    Label2.set_geometry({4695, 1560, 660, 255});
    Label7.set_geometry({120, 1890, 5235, 285});

    // Tab order follows the reading order of each panel; in the compact one value, from-unit,
    // to-unit and Calculate come first, so typing them and Enter never lands on Swap.
    int tab = 0;
    for (platform::Control* c : std::initializer_list<platform::Control*>{
             &Option1[0], &Option1[1], &List1,  &Text1, &Text2,  &Text4,  &Text3,    &Command5, &Command1, &Check1,
             &List2,      &List4,      &Combo2, &Text5, &Combo7, &Combo8, &Command4, &Text6,    &Check2,   &Command3})
        c->set_tab_index(tab++);
}

// Flips the layout; the hidden panel moves above the client area, out of sight. The inputs
// go with it and the result is calculated again, so the result on show is always that of
// the inputs on show. The compact layout has no Dictionary mode: it opens in Converter mode.
void Form2::Command2_Click() {
    const bool to_compact = !mnuCompact.checked();
    if (to_compact && dictionary_mode()) Option1[0].set_value(true);
    if (to_compact)
        carry_inputs_to_compact();
    else
        carry_inputs_to_normal();
    mnuCompact.set_checked(to_compact);
    // Enter presses the Calculate button of the layout in view.
    Command1.set_default(!mnuCompact.checked());
    Command4.set_default(mnuCompact.checked());
    if (mnuCompact.checked()) {
        Picture1.set_top(0);
        Picture2.set_top(-2 * Picture2.height() - 1000);
        form.set_width(Picture1.width());
        form.set_height(Picture1.height() + kFormFrameHeight);
    } else {
        Picture1.set_top(-2 * Picture1.height() - 1000);
        Picture2.set_top(0);
        form.set_width(Picture2.width());
        form.set_height(Picture2.height() + kFormFrameHeight);
    }
    if (converter_mode()) Command1.set_value(true);
}

void Form2::carry_inputs_to_compact() {
    carrying_ = true;
    for (int i = 0; i < Combo2.list_count(); ++i)
        if (Combo2.item(i) == Combo5.text()) Combo2.set_list_index(i);
    Combo7.clear();
    Combo8.clear();
    for (int i = 0; i < List2.list_count(); ++i) {
        Combo7.add_item(List2.item(i));
        Combo8.add_item(List2.item(i));
    }
    Combo7.set_text(Text2.text());
    Combo8.set_text(Text4.text());
    Text5.set_text(Text1.text());
    carrying_ = false;
}

// The compact boxes as its Calculate reads them: the units through the synonym rule.
void Form2::carry_inputs_to_normal() {
    carrying_ = true;
    Text1.set_text(Text5.text());
    Text2.set_text(ApplyUnitSynonym(Combo7.text()));
    Text4.set_text(ApplyUnitSynonym(Combo8.text()));
    carrying_ = false;
}

void Form2::mnuCompact_Click() { Command2.set_value(true); }

}  // namespace velmora::window
