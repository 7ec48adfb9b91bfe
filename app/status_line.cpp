// The status line and the copy commands.
#include "app/status_line.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QStatusBar>

#include "app/widgets.h"

namespace velmora::app {

// Makes the one stretching label of the bar. StatusLine's constructor binds it to the presenter
// and adds the closest-terms label beside it.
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
    text->set_cut(FittedLabel::Cut::LeadIn);
    // Stretch factor 1 gives this label the bar's spare width, so permanent widgets such as the
    // closest terms sit at its right end.
    bar->addWidget(text, 1);
    return text;
}

StatusLine::StatusLine(window::Application& app, FittedLabel* text, Binder& binder) : app_(app) {
    window::Presenter& p = app_.presenter();
    binder.bind(p.StatusText, text);
    binder.leave_geometry_to_layout(p.StatusText);
    binder.name_by_caption(p.StatusText, QStringLiteral("Result in words"));
    text->setWordWrap(false);

    // The closest terms of a lookup that found none, each a link that looks it up.
    auto* terms = new QLabel(text->parentWidget());
    terms->setObjectName(QStringLiteral("statusTerms"));
    terms->setAccessibleName(QStringLiteral("Closest terms"));
    terms->setTextFormat(Qt::RichText);
    terms->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    terms->hide();
    // The terms label joins the bar only when the text's parent is a status bar; otherwise it
    // stays a hidden child of that parent.
    if (auto* bar = qobject_cast<QStatusBar*>(text->parentWidget())) bar->addPermanentWidget(terms);
    // Each link's href is the suggestion's index, so the third term's link "2" picks suggestion 2.
    QObject::connect(terms, &QLabel::linkActivated, binder.context(),
                     [this](const QString& link) { app_.presenter().pick_suggestion(link.toULongLong()); });
    terms_ = terms;
    // The presenter calls this on each change of its suggestions; the destructor clears it.
    p.on_suggestions_changed = [this] { show_suggestions(); };
}

// Cleared so the presenter can never call show_suggestions on a StatusLine already destroyed.
StatusLine::~StatusLine() { app_.presenter().on_suggestions_changed = nullptr; }

void StatusLine::show_suggestions() {
    // terms_ is a QPointer, so it becomes null once the label is deleted with the bar.
    if (!terms_) return;
    const std::vector<std::string>& s = app_.presenter().suggestions();
    QString links;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (i > 0) links += QStringLiteral(", ");
        // Terms are HTML-escaped, so a term holding "<" or "&" shows as written.
        links += QStringLiteral("<a href=\"%1\">%2</a>").arg(i).arg(QString::fromStdString(s[i]).toHtmlEscaped());
    }
    terms_->setText(links.isEmpty() ? QString() : QStringLiteral("Look up: ") + links);
    // No suggestions hides the label, so it takes no room in the bar.
    terms_->setVisible(!links.isEmpty());
}

void StatusLine::show_note(const QString& note) {
    // The dictionary's notes belong to its lookups; elsewhere a note confirms a command.
    if (app_.main().dictionary_mode())
        app_.presenter().show_note(note.toStdString());
    else
        app_.presenter().show_report(note.toStdString());
}

void StatusLine::copy_number() {
    // An empty optional leaves the clipboard as it was.
    if (const auto number = app_.presenter().copy_number())
        QGuiApplication::clipboard()->setText(QString::fromStdString(*number));
}

void StatusLine::copy_text() {
    if (const auto sentence = app_.presenter().copy_text())
        QGuiApplication::clipboard()->setText(QString::fromStdString(*sentence));
}

}  // namespace velmora::app
