// The Qt face of the program: the three windows bound to the application's models, the view's
// own hints, and the main window's activation.
#pragma once

#include <memory>
#include <vector>

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>

#include "app/binder.h"
#include "app/find_dialog.h"
#include "app/help_window.h"
#include "app/resizing.h"
#include "app/status_line.h"
#include "app/value_format_menu.h"
#include "app/view_options.h"
#include "window/application.h"

namespace velmora::app {

class View {
public:
    // Binds before start-up runs, so the windows follow it. The application must outlive the view.
    explicit View(window::Application& app);
    ~View();
    View(const View&) = delete;
    View& operator=(const View&) = delete;

    void show();

    QMainWindow* main_window() const { return main_.get(); }
    // The prompt's window: made when the prompt is first shown (most sessions never show it),
    // or here on asking.
    QWidget* density_window();
    // The search window while it is open, else nullptr.
    QWidget* search_window() const { return search_; }
    // The bindings of the main window, the prompt and the search window (none while it is closed).
    std::vector<const Binder*> binders() const { return {&main_binder_, &density_binder_, &search_binder_}; }
    // The Find dialog and the help window once made (they are made on first use), else nullptr.
    FindDialog* find_dialog() const { return find_; }
    HelpWindow* help_window() const { return help_; }
    // Find anything, over the main window.
    void open_find();
    // The help window, at the section about the focused control.
    void open_help();
    // Help > About; the window while it is open.
    QWidget* open_about();
    QWidget* about_window() const { return about_; }
    StatusLine& status_line() { return *status_; }
    ViewOptions& options() { return *options_; }

private:
    // Re-reads the hints of the conversion shown, on every change that bears on them.
    void watch_hint_sources();
    void add_term_completion();
    void refresh_hints();
    void open_search(reference::Form4& search);
    void close_search();
    void window_focused(QWindow* now);
    void add_help_menu();
    void show_results_once();
    // "Specify additional parameter..." can be chosen while the conversion takes one.
    void refresh_parameter_item();
    void open_side_list_search();

    window::Application& app_;
    std::unique_ptr<QMainWindow> main_;
    QLabel* value_hint_ = nullptr;
    QLabel* compact_value_hint_ = nullptr;
    QPointer<QWidget> density_;
    QPointer<QWidget> search_;
    QPointer<FindDialog> find_;
    QPointer<HelpWindow> help_;
    QPointer<QWidget> about_;
    QPointer<QAction> parameter_;
    Binder main_binder_;
    Binder density_binder_;
    Binder search_binder_;
    std::unique_ptr<StatusLine> status_;
    std::unique_ptr<ViewOptions> options_;
    std::unique_ptr<ValueFormatMenu> value_formats_;
    std::unique_ptr<MainWindowMemory> memory_;
    std::vector<platform::Subscription> hint_watch_;
    platform::Subscription prompt_shown_;
    std::unique_ptr<QObject> context_;
    bool activated_once_ = false;
    bool came_from_own_window_ = false;
};

}  // namespace velmora::app
