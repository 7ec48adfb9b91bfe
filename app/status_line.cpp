// The status line and the copy commands.
#include "app/status_line.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QStatusBar>

#include "app/widgets.h"

namespace velmora::app {

FittedLabel* AddStatusLine(QMainWindow* win) {
    QStatusBar* bar = win->statusBar();
    bar->setObjectName(QStringLiteral("statusBar"));
    bar->setSizeGripEnabled(true);  // the window grows
    bar->setAccessibleName(QStringLiteral("Status line"));
    auto* text = new FittedLabel(bar);
    text->setObjectName(QStringLiteral("statusText"));
    // A sentence longer than the window shows its start and "...": it never widens the window.
    text->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    text->setTextInteractionFlags(Qt::NoTextInteraction);
    text->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    bar->addWidget(text, 1);
    return text;
}

StatusLine::StatusLine(window::Application& app, FittedLabel* text, Binder& binder) : app_(app) {
    window::Presenter& p = app_.presenter();
    binder.bind(p.StatusText, text);
    binder.leave_geometry_to_layout(p.StatusText);
    binder.set_accessible_name(p.StatusText, QStringLiteral("Result in words"));
    text->setWordWrap(false);
}

void StatusLine::show_note(const QString& note) { app_.presenter().show_note(note.toStdString()); }

void StatusLine::copy_number() {
    if (const auto number = app_.presenter().copy_number())
        QGuiApplication::clipboard()->setText(QString::fromStdString(*number));
}

void StatusLine::copy_text() {
    if (const auto sentence = app_.presenter().copy_text())
        QGuiApplication::clipboard()->setText(QString::fromStdString(*sentence));
}

}  // namespace velmora::app
