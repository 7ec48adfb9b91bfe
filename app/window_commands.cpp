// The window's menus and the commands added to them.
#include "app/window_commands.h"

#include <utility>

#include <QAction>
#include <QMainWindow>
#include <QMenu>

namespace velmora::app {

// The Edit menu's object name is "mnuOptionsMenu", so callers find it through this function rather
// than by its caption; an empty name comes back only for a value outside the four enumerators.
QString WindowMenuName(WindowMenu menu) {
    switch (menu) {
        case WindowMenu::File: return QStringLiteral("mnuFileMenu");
        case WindowMenu::Edit: return QStringLiteral("mnuOptionsMenu");
        case WindowMenu::View: return QStringLiteral("viewMenu");
        case WindowMenu::Help: return QStringLiteral("helpMenu");
    }
    return {};
}

// findChild searches all descendants of win by object name, so a menu nested anywhere under the
// window is found; a null win gives nullptr.
QMenu* FindWindowMenu(const QMainWindow* win, WindowMenu menu) {
    return win == nullptr ? nullptr : win->findChild<QMenu*>(WindowMenuName(menu));
}

QAction* AddCommand(QMenu* menu, const WindowCommand& command, QObject* context, std::function<void()> run,
                    QAction* before) {
    // The action is parented to the menu, so it is deleted with the menu.
    auto* a = new QAction(command.text, menu);
    a->setObjectName(command.name);
    if (!command.shortcut.isEmpty()) {
        a->setShortcut(command.shortcut);
        // WindowShortcut makes the key work whenever the window is active, not only while the menu
        // is open.
        a->setShortcutContext(Qt::WindowShortcut);
    }
    a->setCheckable(command.checkable);
    menu->insertAction(before, a);
    // The lambda owns run, and the connection ends when context is destroyed; an empty run makes
    // no connection at all.
    if (run) QObject::connect(a, &QAction::triggered, context, [run = std::move(run)] { run(); });
    return a;
}

}  // namespace velmora::app
