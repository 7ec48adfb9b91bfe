// The three windows, built over their models: the main window, the density and diameter
// prompt, and the search window. Each widget's object name is its control's design name.
#pragma once

#include <QLabel>
#include <QMainWindow>
#include <QWidget>

#include "app/binder.h"
#include "reference/form4.h"
#include "reference/frm_density.h"
#include "window/form2.h"
#include "window/presenter.h"

namespace velmora::app {

class FittedLabel;

struct MainWindowParts {
    QMainWindow* window = nullptr;
    // How the value box was read, when it holds more than a number (normal and compact panels).
    QLabel* value_hint = nullptr;
    QLabel* compact_value_hint = nullptr;
    // The sentence in the status bar.
    FittedLabel* status_text = nullptr;
};

// The main window, not yet shown; binder holds its bindings, those of the presenter's notes
// included.
MainWindowParts BuildMainWindow(window::Form2& form, window::Presenter& presenter, Binder& binder);

// The prompt, over parent; shown and hidden by its model.
// Its "Pipe size..." reads the pipe table of data_folder.
// Its names for assistive tools follow the kind it asks for while watch is kept.
QWidget* BuildDensityWindow(reference::frmDensity& prompt, Binder& binder, QWidget* parent,
                            const std::string& data_folder, std::vector<platform::Subscription>& watch);

// The search window, over parent; shown at once. A double-click in its list opens the match.
QWidget* BuildSearchWindow(reference::Form4& search, Binder& binder, QWidget* parent);

}  // namespace velmora::app
