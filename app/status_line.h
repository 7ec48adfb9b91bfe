// The status bar under the main window: one sentence about the result on show, greyed with
// the result boxes while the inputs differ from those that produced it; and the copy
// commands that share its texts.
#pragma once

#include <QLabel>
#include <QMainWindow>
#include <QObject>
#include <QPalette>
#include <QPointer>

#include "app/binder.h"
#include "window/application.h"

namespace velmora::app {

// Puts the status bar under win with the label the sentence goes into; returns the label.
QLabel* AddStatusLine(QMainWindow* win);

class StatusLine {
public:
    // text is the label AddStatusLine made; binder holds the main window's bindings.
    StatusLine(window::Application& app, QLabel* text, Binder& binder);

    // Re-reads the sentence from the last Calculate.
    void refresh();
    // A sentence of the dictionary lookup (the term shown, the closest terms): it stands in
    // place of the sentence about the definition until the next lookup or conversion.
    void show_note(const QString& note);
    // Greys the sentence and both result boxes, or gives them their colours back.
    void set_stale(bool stale);
    bool stale() const { return stale_; }

    // Ctrl+Shift+C: the result at full precision in a form spreadsheets read.
    void copy_number();
    // Edit > Copy as text: "1 m = 3.28083989501312 ft".
    void copy_text();

private:
    void grey(QWidget* w, const QPalette& normal);

    window::Application& app_;
    QPointer<QLabel> text_;
    Binder& binder_;
    bool stale_ = false;
    QString note_;
};

}  // namespace velmora::app
