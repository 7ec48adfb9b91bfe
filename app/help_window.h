// Help inside the program: help.txt in a window of its own, with links to its sections and a
// search (Ctrl+F, then Enter for the next hit).
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

class QLineEdit;
class QTextBrowser;

namespace velmora::app {

// help.txt as HTML: a contents list linking each numbered section ("1. CONVERTING A VALUE"
// over a line of dashes) to its anchor ("section-1"), the text kept as written.
QString HelpHtml(const QString& text);

// The numbered sections' headings, in order ("1. CONVERTING A VALUE", ...).
QStringList HelpSections(const QString& text);

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    // Reads help_file now; a missing file shows a sentence naming it.
    HelpWindow(const QString& help_file, QWidget* parent);

    // Shows the window at the first section whose heading contains topic (any case); at the
    // top when topic is empty or no heading has it.
    void show_topic(const QString& topic);

    QTextBrowser* browser() const { return browser_; }
    QLineEdit* find_box() const { return find_; }

private:
    void find_next(bool backward);

    QTextBrowser* browser_ = nullptr;
    QLineEdit* find_ = nullptr;
    QStringList sections_;
};

}  // namespace velmora::app

namespace velmora::window {
class Form2;
}
namespace velmora::platform {
class Control;
}

namespace velmora::app {

// The part of a help heading that names the section about the control, in the mode and
// category on show; empty when no section is about it.
QString HelpTopicFor(const window::Form2& f, const platform::Control* focused);

}  // namespace velmora::app
