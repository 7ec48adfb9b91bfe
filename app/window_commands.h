// The one way to add a command to the main window's menus. Every command has a name of its
// own (its object name): Find lists the named commands, and tests and the accessibility walk
// find a command by it. A shortcut works anywhere in the window, with or without the menu open.
#pragma once

#include <functional>

#include <QKeySequence>
#include <QString>

class QAction;
class QMainWindow;
class QMenu;
class QObject;

namespace velmora::app {

// The menu bar's menus that take commands: File and Edit are the designed ones
// (app/main_window.cpp), View and Help the program's own (app/view_options.cpp, app/view.cpp).
enum class WindowMenu { File, Edit, View, Help };

// The object name a window menu is made with.
QString WindowMenuName(WindowMenu menu);
// The menu of win; nullptr while it is not made.
QMenu* FindWindowMenu(const QMainWindow* win, WindowMenu menu);

struct WindowCommand {
    QString text;             // the caption, "&History"
    QString name;             // the object name, "historyAction"
    QKeySequence shortcut{};  // window-wide when given
    bool checkable = false;
};

// Adds command to menu (a window menu or a submenu of one), at the end or before `before`,
// and runs run when it is triggered, for as long as context lives; a checkable command with
// no run is connected by its caller (toggled). Returns the action.
QAction* AddCommand(QMenu* menu, const WindowCommand& command, QObject* context, std::function<void()> run,
                    QAction* before = nullptr);

}  // namespace velmora::app
