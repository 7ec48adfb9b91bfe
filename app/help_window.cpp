// The help window.
#include "app/help_window.h"

#include "app/accessibility.h"
#include "app/qt_text.h"

#include <algorithm>

#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace velmora::app {
namespace {

// Gives "section-3" for section number "3". The contents links, the headings and show_topic all
// use this one form, so they stay in step.
QString anchor_of(const reference::HelpSection& section) { return QStringLiteral("section-") + qs(section.number); }

}  // namespace

// Builds the page as the heading, the intro, a contents list linking to each section, and then
// each section under its anchor. Titles and bodies are HTML-escaped; bodies keep their line breaks
// inside pre.
QString HelpHtml(const reference::HelpText& help) {
    QString html = QStringLiteral("<html><body><h2>%1</h2><pre>%2</pre><p><b>Contents</b></p><ul>")
                       .arg(qs(help.heading).toHtmlEscaped(), qs(help.intro).toHtmlEscaped());
    for (const reference::HelpSection& s : help.sections)
        html += QStringLiteral("<li><a href=\"#%1\">%2. %3</a></li>")
                    .arg(anchor_of(s), qs(s.number), qs(s.title).toHtmlEscaped());
    html += QStringLiteral("</ul>");
    for (const reference::HelpSection& s : help.sections)
        html += QStringLiteral("<h3><a name=\"%1\"></a>%2. %3</h3><pre>%4</pre>")
                    .arg(anchor_of(s), qs(s.number), qs(s.title).toHtmlEscaped(), qs(s.body).toHtmlEscaped());
    return html + QStringLiteral("</body></html>");
}

HelpWindow::HelpWindow(const QString& help_file, QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("helpWindow"));
    setWindowTitle(QStringLiteral("Velmora Help"));
    setAccessibleName(QStringLiteral("Help"));
    ReportAsDialog(this);
    // The usual size where the screen has room for it.
    const QScreen* screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
    // The size is capped at 9/10 of the screen's available area. On a 800x600 area this gives
    // 640x540; on a larger area it stays 640x560.
    resize(screen != nullptr ? QSize(640, 560).boundedTo(screen->availableGeometry().size() * 9 / 10)
                             : QSize(640, 560));

    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("helpText"));
    browser_->setAccessibleName(QStringLiteral("Help text"));
    browser_->setOpenExternalLinks(false);
    browser_->setOpenLinks(true);

    auto* find_label = new QLabel(QStringLiteral("&Find:"), this);
    find_label->setObjectName(QStringLiteral("helpFindLabel"));
    find_label->setAccessibleName(QStringLiteral("Find in help"));
    find_ = new QLineEdit(this);
    find_->setObjectName(QStringLiteral("helpFind"));
    find_->setAccessibleName(QStringLiteral("Find in help"));
    find_->setPlaceholderText(QStringLiteral("Enter: next, Shift+Enter: previous"));
    find_->setClearButtonEnabled(true);
    find_label->setBuddy(find_);
    auto* find_row = new QHBoxLayout;
    find_row->addWidget(find_label);
    find_row->addWidget(find_, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(browser_, 1);
    layout->addLayout(find_row);

    // If the file cannot be read, help_ stays as default-constructed and the browser shows the
    // reason instead.
    QFile file(help_file);
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        help_ = reference::ParseHelpText(file.readAll().toStdString());
        browser_->setHtml(HelpHtml(help_));
    } else {
        browser_->setPlainText(QStringLiteral("The help file %1 could not be read.").arg(help_file));
    }

    auto* find_key = new QShortcut(QKeySequence::Find, this);
    connect(find_key, &QShortcut::activated, this, [this] {
        find_->setFocus(Qt::ShortcutFocusReason);
        find_->selectAll();
    });
    // Shift is read from the keyboard state when Enter is pressed, so Shift+Enter searches
    // backward.
    connect(find_, &QLineEdit::returnPressed, this,
            [this] { find_next((QGuiApplication::keyboardModifiers() & Qt::ShiftModifier) != 0); });
    auto* next = new QShortcut(QKeySequence::FindNext, this);
    connect(next, &QShortcut::activated, this, [this] { find_next(false); });
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
}

void HelpWindow::show_topic(const QString& topic) {
    // An empty topic gives -1, which scrolls to the top.
    const int section = topic.isEmpty() ? -1 : reference::FindHelpSection(help_, topic.toStdString());
    // First shown over the middle of the main window, whole on its screen.
    if (!placed_ && parentWidget() != nullptr && screen() != nullptr) {
        placed_ = true;
        const QRect room = screen()->availableGeometry();
        QRect r(QPoint(), size());
        r.moveCenter(parentWidget()->window()->frameGeometry().center());
        // The std::max keeps each upper bound at least the lower one, as std::clamp requires. A
        // window larger than the screen therefore goes to the left or top edge.
        move(std::clamp(r.left(), room.left(), std::max(room.left(), room.right() - r.width())),
             std::clamp(r.top(), room.top(), std::max(room.top(), room.bottom() - r.height())));
    }
    show();
    raise();
    activateWindow();
    if (section >= 0) {
        browser_->scrollToAnchor(anchor_of(help_.sections[static_cast<std::size_t>(section)]));
    } else {
        browser_->verticalScrollBar()->setValue(0);
    }
    browser_->setFocus(Qt::OtherFocusReason);
}

// Searches from the browser's cursor. On a miss it wraps once, starting from the start or the end,
// and stops if the text is still not found.
void HelpWindow::find_next(bool backward) {
    const QString text = find_->text();
    if (text.isEmpty()) return;
    QTextDocument::FindFlags flags;
    if (backward) flags |= QTextDocument::FindBackward;
    if (browser_->find(text, flags)) return;
    // Round again from the other end.
    QTextCursor start = browser_->textCursor();
    start.movePosition(backward ? QTextCursor::End : QTextCursor::Start);
    browser_->setTextCursor(start);
    browser_->find(text, flags);
}

}  // namespace velmora::app
