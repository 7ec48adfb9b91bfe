// The status bar under the main window, holding the presenter's status sentence, and the copy
// commands that put the presenter's texts on the clipboard.
#pragma once

#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QString>

#include "app/binder.h"
#include "window/application.h"

namespace velmora::app {

class FittedLabel;

// Puts the status bar under win with the label the sentence goes into; returns the label.
FittedLabel* AddStatusLine(QMainWindow* win);

class StatusLine {
public:
    // text is the label AddStatusLine made, bound here to the presenter's status text in
    // binder, which holds the main window's bindings.
    StatusLine(window::Application& app, FittedLabel* text, Binder& binder);
    ~StatusLine();
    StatusLine(const StatusLine&) = delete;
    StatusLine& operator=(const StatusLine&) = delete;

    // A sentence of the dictionary lookup (the term shown, the closest terms).
    void show_note(const QString& note);
    bool stale() const { return app_.presenter().stale(); }

    // Ctrl+Shift+C: the result at full precision in a form spreadsheets read; nothing when
    // the result is stale or a failure, and the status line says which.
    void copy_number();
    // Edit > Copy as text: "1 m = 3.28083989501312 ft", on the same terms.
    void copy_text();

private:
    void show_suggestions();

    window::Application& app_;
    QPointer<QLabel> terms_;
};

}  // namespace velmora::app
