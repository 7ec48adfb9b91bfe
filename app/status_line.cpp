// The status line and the copy commands.
#include "app/status_line.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>
#include <QStatusBar>

#include "window/status_line.h"

namespace velmora::app {
namespace {

// A sentence longer than the window shows its start and "..."; the tool tip holds all of it.
class StatusText : public QLabel {
public:
    explicit StatusText(QWidget* parent) : QLabel(parent) {
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        setTextInteractionFlags(Qt::NoTextInteraction);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(palette().color(foregroundRole()));
        const QRect r = contentsRect();
        p.drawText(r, static_cast<int>(alignment()), fontMetrics().elidedText(text(), Qt::ElideRight, r.width()));
    }
};

}  // namespace

QLabel* AddStatusLine(QMainWindow* win) {
    QStatusBar* bar = win->statusBar();
    bar->setObjectName(QStringLiteral("statusBar"));
    bar->setSizeGripEnabled(true);  // the window grows
    bar->setAccessibleName(QStringLiteral("Status line"));
    auto* text = new StatusText(bar);
    text->setObjectName(QStringLiteral("statusText"));
    text->setAccessibleName(QStringLiteral("Result in words"));
    text->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    bar->addWidget(text, 1);
    return text;
}

StatusLine::StatusLine(window::Application& app, QLabel* text, Binder& binder)
    : app_(app), text_(text), binder_(binder) {}

void StatusLine::refresh() {
    if (!text_) return;
    const window::CalculationRecord& r = app_.main().last_calculation();
    if (app_.main().converter_mode()) note_.clear();
    const QString sentence = !note_.isEmpty() ? note_
                                              : QString::fromStdString(window::StatusSentence(r, app_.table(), app_.shared()));
    if (text_->text() != sentence) {
        text_->setText(sentence);
        text_->setToolTip(sentence);
        text_->update();
    }
    set_stale(false);
}

void StatusLine::show_note(const QString& note) {
    note_ = note;
    refresh();
}

void StatusLine::grey(QWidget* w, const QPalette& normal) {
    if (w == nullptr) return;
    QPalette pal = normal;
    if (stale_) {
        const QColor dim = w->palette().color(QPalette::Disabled, QPalette::Text);
        for (const auto group : {QPalette::Active, QPalette::Inactive})
            for (const auto role : {QPalette::Text, QPalette::WindowText}) pal.setColor(group, role, dim);
    }
    w->setPalette(pal);
    w->setProperty("stale", stale_);
}

void StatusLine::set_stale(bool stale) {
    if (stale == stale_) return;
    stale_ = stale;
    window::Form2& f = app_.main();
    // The colours the boxes have when fresh: the binder's, kept aside while grey.
    for (const platform::Control* c : {static_cast<const platform::Control*>(&f.Text3),
                                       static_cast<const platform::Control*>(&f.Text6)}) {
        QWidget* w = binder_.widget(*c);
        if (w == nullptr) continue;
        if (stale_) w->setProperty("freshPalette", QVariant::fromValue(w->palette()));
        const QPalette normal = stale_ ? w->palette() : w->property("freshPalette").value<QPalette>();
        grey(w, normal);
    }
    if (text_) {
        if (stale_) text_->setProperty("freshPalette", QVariant::fromValue(text_->palette()));
        const QPalette normal = stale_ ? text_->palette() : text_->property("freshPalette").value<QPalette>();
        grey(text_, normal);
    }
}

void StatusLine::copy_number() {
    const std::string number = window::SpreadsheetNumber(app_.main().last_calculation());
    if (!number.empty()) QGuiApplication::clipboard()->setText(QString::fromStdString(number));
}

void StatusLine::copy_text() {
    const std::string sentence = window::ResultSentence(app_.main().last_calculation(), app_.shared());
    if (!sentence.empty()) QGuiApplication::clipboard()->setText(QString::fromStdString(sentence));
}

}  // namespace velmora::app
