// The main window made larger by the user: where its controls go, and its size and place kept
// in the user's settings (organisation "Velmora", application "velmora").
#pragma once

#include <memory>
#include <vector>

#include <QLabel>
#include <QMainWindow>
#include <QPointer>

#include "app/binder.h"
#include "window/form2.h"

namespace velmora::app {

// Widths are stretched in the proportions of the design: every left and right edge of a panel's
// controls moves with the panel's width. The side list and the unit lists (and the tall result
// box of Dictionary mode) take the extra height; the compact layout only widens.
StretchRule MainWindowStretch(const window::Form2& f);

// A rectangle of the view's own in a panel, stretched as the controls there are.
QRect StretchInPanel(const window::Form2& f, bool compact_panel, const QRect& designed, QSize extra);

class MainWindowMemory {
public:
    // hints are the view's own labels on the two panels (normal first), placed with them.
    MainWindowMemory(window::Form2& f, QMainWindow* win, Binder& binder, std::vector<QLabel*> hints);
    ~MainWindowMemory();
    MainWindowMemory(const MainWindowMemory&) = delete;
    MainWindowMemory& operator=(const MainWindowMemory&) = delete;

    // Puts the window where it was last (kept on a screen) at the size it last had in the
    // layout on show; before it is shown.
    void restore();
    // Once shown, with its frame known: a restored window is moved in to show whole.
    void keep_on_screen();
    // Writes the place and both layouts' sizes.
    void save() const;

private:
    class Watch;
    void resized();
    QSize size_for_layout(QSize designed);

    window::Form2& f_;
    QPointer<QMainWindow> win_;
    Binder& binder_;
    std::vector<QLabel*> hints_;
    std::vector<QRect> hint_places_;
    QSize normal_size_;
    QSize compact_size_;
    bool compact_ = true;
    bool restored_place_ = false;
    std::unique_ptr<Watch> watch_;
};

}  // namespace velmora::app
