// The desktop program driven through its real widgets, found by their design names.
#pragma once

#include <memory>

#include <QObject>

#include "tests/app/app_fixture.h"

namespace velmora::test {

// Qt Test runs each private slot as one test; the comments above each group name the file that
// implements those slots.
class AppTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init before each test slot and cleanup after it, so every test gets its own
    // fixture in fx_.
    void init();
    void cleanup();

    // main_window_test.cpp
    void start_up_shows_the_compact_layout_with_the_categories();
    void f2_switches_to_the_normal_layout_and_back();
    void picking_length_km_m_shows_1000();
    void typing_a_value_and_pressing_calculate();
    void a_long_figure_stays_whole_on_the_result_line();
    void style_icons_read_when_painted_are_the_styles_own();
    void a_wire_gauge_converts_and_the_status_label_states_its_basis();
    void the_diameter_prompt_offers_pipe_sizes();
    void the_compact_layout_converts_through_its_own_boxes();
    void one_user_action_runs_each_handler_once();
    void model_changes_reach_the_widgets_without_echo();
    void enter_presses_the_default_button();
    void closing_the_main_window_ends_the_program();
    void the_busy_pointer_follows_the_window();

    // dictionary_test.cpp
    void the_dictionary_option_lists_the_terms_and_defines_a_picked_one();
    void a_typed_term_is_defined_by_enter_in_the_term_box();

    // side_windows_test.cpp
    void the_status_label_opens_the_density_prompt_and_ok_recalculates();
    void the_density_prompt_refuses_the_frame_close_and_escape_cancels();
    void the_search_window_finds_and_a_double_click_selects();
    void coming_back_from_a_small_window_recalculates();

    // hints_test.cpp
    void the_status_tip_says_why_a_conversion_failed();
    void the_result_tip_shows_the_factor_and_its_inverse();
    void a_value_with_trailing_characters_shows_what_was_read();
    void ctrl_c_copies_the_result_without_its_leading_blank();

    // desktop_test.cpp
    void menu_items_without_a_window_are_hidden_and_f1_opens_help();
    void the_value_box_offers_the_standard_edit_menu();
    void every_widget_has_an_accessible_name();
    void tab_order_follows_the_reading_order();
    void qt_services_reach_the_desktop();
    void scaled_window_keeps_its_logical_geometry();

private:
    // A fresh fixture per test, held by pointer so that init and cleanup can create it and release
    // it.
    std::unique_ptr<AppFixture> fx_;
};

}  // namespace velmora::test
