// The help window.
#include "app/help_window.h"

#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "window/form2.h"

namespace velmora::app {
namespace {

// "3. TEMPERATURES" followed by a line of dashes.
const QRegularExpression kHeading(QStringLiteral("^(\\d+)\\. (\\S.*)$"));

bool is_heading(const QStringList& lines, int i) {
    return kHeading.match(lines[i]).hasMatch() && i + 1 < lines.size() && lines[i + 1].startsWith(QLatin1String("---"));
}

}  // namespace

QStringList HelpSections(const QString& text) {
    QStringList out;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i)
        if (is_heading(lines, i)) out.push_back(lines[i].trimmed());
    return out;
}

QString HelpHtml(const QString& text) {
    const QStringList lines = text.split(QLatin1Char('\n'));
    QString contents = QStringLiteral("<p><b>Contents</b></p><ul>");
    QString body = QStringLiteral("<pre>");
    for (int i = 0; i < lines.size(); ++i) {
        if (!is_heading(lines, i)) {
            body += lines[i].toHtmlEscaped() + QLatin1Char('\n');
            continue;
        }
        const QRegularExpressionMatch m = kHeading.match(lines[i]);
        const QString anchor = QStringLiteral("section-") + m.captured(1);
        contents += QStringLiteral("<li><a href=\"#%1\">%2. %3</a></li>")
                        .arg(anchor, m.captured(1), m.captured(2).toHtmlEscaped());
        body += QStringLiteral("</pre><h3><a name=\"%1\"></a>%2</h3><pre>").arg(anchor, lines[i].toHtmlEscaped());
        ++i;  // the dashes
    }
    body += QStringLiteral("</pre>");
    return QStringLiteral("<html><body>") + contents + QStringLiteral("</ul>") + body + QStringLiteral("</body></html>");
}

HelpWindow::HelpWindow(const QString& help_file, QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("helpWindow"));
    setWindowTitle(QStringLiteral("Velmora Help"));
    setAccessibleName(QStringLiteral("Help"));
    resize(640, 560);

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

    QFile file(help_file);
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        const QString text = QString::fromUtf8(file.readAll());
        sections_ = HelpSections(text);
        browser_->setHtml(HelpHtml(text));
    } else {
        browser_->setPlainText(QStringLiteral("The help file %1 could not be read.").arg(help_file));
    }

    auto* find_key = new QShortcut(QKeySequence::Find, this);
    connect(find_key, &QShortcut::activated, this, [this] {
        find_->setFocus(Qt::ShortcutFocusReason);
        find_->selectAll();
    });
    connect(find_, &QLineEdit::returnPressed, this, [this] {
        find_next((QGuiApplication::keyboardModifiers() & Qt::ShiftModifier) != 0);
    });
    auto* next = new QShortcut(QKeySequence::FindNext, this);
    connect(next, &QShortcut::activated, this, [this] { find_next(false); });
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
}

void HelpWindow::show_topic(const QString& topic) {
    int section = -1;
    if (!topic.isEmpty()) {
        for (int i = 0; i < sections_.size() && section < 0; ++i)
            if (sections_[i].contains(topic, Qt::CaseInsensitive)) section = i;
    }
    show();
    raise();
    activateWindow();
    if (section >= 0) {
        const QString number = sections_[section].section(QLatin1Char('.'), 0, 0);
        browser_->scrollToAnchor(QStringLiteral("section-") + number);
    } else {
        browser_->verticalScrollBar()->setValue(0);
    }
    browser_->setFocus(Qt::OtherFocusReason);
}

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

namespace velmora::app {
namespace {

// Sections about one category, for the boxes that convert in it.
QString category_topic(const window::Form2& f) {
    const std::string& category = f.Combo5.text();
    if (category == "Currencies") return QStringLiteral("CURRENCIES");
    if (category == "Number formats") return QStringLiteral("NUMBER FORMATS");
    if (category == "Temperature") return QStringLiteral("TEMPERATURES");
    return {};
}

template <class... Controls>
bool is_one_of(const platform::Control* c, const Controls&... candidates) {
    return ((c == &candidates) || ...);
}

}  // namespace

QString HelpTopicFor(const window::Form2& f, const platform::Control* c) {
    if (c == nullptr) return {};
    if (is_one_of(c, f.Label4)) return QStringLiteral("FINDING");
    if (is_one_of(c, f.Label1, f.Label7) && f.Label1.caption().rfind("D", 0) == 0) return QStringLiteral("DENSITY");
    if (is_one_of(c, f.Combo1, f.Option1[0], f.Option1[1]) || (f.dictionary_mode() && is_one_of(c, f.List1, f.Text3)))
        return QStringLiteral("DICTIONARY");
    const QString special = category_topic(f);
    if (is_one_of(c, f.Text2, f.Text4, f.List2, f.List4, f.Combo7, f.Combo8))
        return special.isEmpty() ? QStringLiteral("WRITING UNIT") : special;
    if (is_one_of(c, f.Text1, f.Text5, f.Text3, f.Text6, f.Command1, f.Command4, f.Check1, f.Check2, f.Command5,
                  f.Command3, f.List1, f.Combo2))
        return special.isEmpty() ? QStringLiteral("CONVERTING") : special;
    return {};
}

}  // namespace velmora::app
