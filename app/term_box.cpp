// Completion and width of the term box.
#include "app/term_box.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <QAbstractItemView>
#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>

namespace velmora::app {
namespace {

// Enter in the open list with no term highlighted defines what was typed, as Enter in the
// box does; the list closes either way. Without it the first Enter only closed the list.
class EnterDefines : public QObject {
public:
    EnterDefines(QCompleter* completer, QLineEdit* edit, std::function<void(const QString&)> picked)
        : QObject(completer), completer_(completer), edit_(edit), picked_(std::move(picked)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
        if (completer_->popup()->currentIndex().isValid()) return false;
        completer_->popup()->hide();
        picked_(edit_->text());
        return true;
    }

private:
    QCompleter* completer_;
    QLineEdit* edit_;
    std::function<void(const QString&)> picked_;
};

}  // namespace

void AddTermCompletion(QComboBox* box, std::function<void(const QString&)> picked) {
    QLineEdit* edit = box->lineEdit();
    if (edit == nullptr) return;
    auto* completer = new QCompleter(box->model(), box);
    completer->setObjectName(QStringLiteral("termCompleter"));
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setFilterMode(Qt::MatchContains);
    completer->setCompletionMode(QCompleter::PopupCompletion);
    completer->setMaxVisibleItems(12);
    completer->popup()->setAccessibleName(QStringLiteral("Matching terms"));
    // Set on the line edit, not the box: the box would otherwise pick an item by itself.
    edit->setCompleter(completer);
    completer->popup()->installEventFilter(new EnterDefines(completer, edit, picked));
    QObject::connect(completer, qOverload<const QString&>(&QCompleter::activated), box,
                     [picked = std::move(picked)](const QString& term) { picked(term); });
}

void FitTermList(QComboBox* box) {
    // Only the texts longest in characters are measured: start-up stays quick with a thousand
    // terms, and a proportional face does not make a much shorter text the widest.
    std::vector<QString> longest;
    for (int i = 0; i < box->count(); ++i) longest.push_back(box->itemText(i));
    constexpr std::size_t kMeasured = 40;
    if (longest.size() > kMeasured) {
        std::nth_element(longest.begin(), longest.begin() + kMeasured, longest.end(),
                         [](const QString& a, const QString& b) { return a.size() > b.size(); });
        longest.resize(kMeasured);
    }
    const QFontMetrics metrics(box->view()->font());
    int widest = 0;
    for (const QString& text : longest) widest = std::max(widest, metrics.horizontalAdvance(text));
    const int frame = 2 * box->view()->frameWidth() + box->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 24;
    box->view()->setMinimumWidth(std::max(box->width(), widest + frame));
    if (QCompleter* c = box->lineEdit() != nullptr ? box->lineEdit()->completer() : nullptr)
        c->popup()->setMinimumWidth(widest + frame);
}

}  // namespace velmora::app
