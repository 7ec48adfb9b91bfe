// Help inside the program: help.txt in a window of its own, with links to its sections and a
// search (Ctrl+F, then Enter for the next hit).
#pragma once

#include <QString>
#include <QWidget>

#include "reference/help_text.h"

class QLineEdit;
class QTextBrowser;

namespace velmora::app {

// The help file as HTML: a contents list linking each numbered section to its anchor
// ("section-1"), the text of each kept as written.
QString HelpHtml(const reference::HelpText& help);

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    // Reads help_file now; a missing file shows a sentence naming it.
    HelpWindow(const QString& help_file, QWidget* parent);

    // Shows the window at the first section whose title contains topic (any case); at the
    // top when topic is empty or no title has it.
    void show_topic(const QString& topic);

    QTextBrowser* browser() const { return browser_; }
    QLineEdit* find_box() const { return find_; }

private:
    void find_next(bool backward);

    QTextBrowser* browser_ = nullptr;
    QLineEdit* find_ = nullptr;
    reference::HelpText help_;
    bool placed_ = false;
};

}  // namespace velmora::app
