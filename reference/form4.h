// The search window: finds entries of the main window's side list by part of their name.
#pragma once

#include <array>
#include <functional>

#include "platform/controls.h"

namespace velmora::reference {

// One window for each showing, so each starts empty; once closed it stays closed. It works on
// whatever side_list holds at the moment (categories or dictionary terms).
class Form4 {
public:
    // Placed centred over main_form. side_list must outlive the window.
    Form4(platform::ListBox& side_list, const platform::Form& main_form);
    Form4(const Form4&) = delete;
    Form4& operator=(const Form4&) = delete;

    platform::Form form{"Form4"};
    std::array<platform::Label, 2> Label1{platform::Label{"Label1"}, platform::Label{"Label1"}};
    platform::TextBox Text1{"Text1"};              // the fragment to look for
    platform::CommandButton Command2{"Command2"};  // Find, default button
    platform::CommandButton Command1{"Command1"};  // Close, cancel button
    platform::ListBox List1{"List1"};              // the matches, in side-list order

    // Find: lists every side-list entry containing the fragment, in any letter case.
    void Command2_Click();
    // Opens the selected match: selects the first side-list entry equal to it in any letter
    // case (the first entry when none is), then closes. Nothing happens without a selection.
    void List1_DblClick();
    // Close (also Esc and the window frame).
    void Command1_Click();

    bool closed() const noexcept { return closed_; }
    // Called once when the window closes, as the last thing it does. The owner must not
    // destroy the window from here: close() is still running.
    std::function<void()> on_closed;

private:
    void close();

    platform::ListBox& side_list_;
    bool closed_ = false;
};

}  // namespace velmora::reference
