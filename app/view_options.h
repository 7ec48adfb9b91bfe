// The View menu and the copy commands of the Edit menu: convert as you type, the precision
// of results, and copying the result as a number or as a sentence. Both choices are kept in
// the user's settings (organisation "Velmora", application "velmora").
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <QAction>
#include <QMainWindow>
#include <QTimer>

#include "app/binder.h"
#include "app/status_line.h"
#include "window/application.h"

namespace velmora::app {

class ViewOptions {
public:
    // The pause after an edit before the result follows it.
    static constexpr int kDefaultDelayMs = 250;

    // Adds the menus to win and applies the remembered choices to the main window's model;
    // binder holds the main window's bindings. All must outlive this object.
    ViewOptions(window::Application& app, QMainWindow* win, Binder& binder, StatusLine& status);
    ~ViewOptions();
    ViewOptions(const ViewOptions&) = delete;
    ViewOptions& operator=(const ViewOptions&) = delete;

    bool convert_as_you_type() const;
    void set_convert_as_you_type(bool on);
    // 0: as designed; else 1 to 15 significant digits. Recalculates at once.
    void set_digits(int digits);
    void set_delay(int ms) { timer_.setInterval(ms); }

    // After every Calculate: the inputs on show now produced the result on show.
    void calculated();

private:
    void pause_over();

    window::Application& app_;
    Binder& binder_;
    StatusLine& status_;
    QTimer timer_;
    QAction* live_ = nullptr;
    std::vector<QAction*> digit_actions_;
    std::unique_ptr<QObject> context_;
};

}  // namespace velmora::app
