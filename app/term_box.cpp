// Completion and width of the term box.
#include "app/term_box.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>

namespace velmora::app {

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
    QObject::connect(completer, qOverload<const QString&>(&QCompleter::activated), box,
                     [picked = std::move(picked)](const QString& term) { picked(term); });
}

void FitTermList(QComboBox* box) {
    const QFontMetrics metrics(box->view()->font());
    int widest = 0;
    for (int i = 0; i < box->count(); ++i) widest = std::max(widest, metrics.horizontalAdvance(box->itemText(i)));
    const int frame = 2 * box->view()->frameWidth() + box->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 24;
    box->view()->setMinimumWidth(std::max(box->width(), widest + frame));
    if (QCompleter* c = box->lineEdit() != nullptr ? box->lineEdit()->completer() : nullptr)
        c->popup()->setMinimumWidth(widest + frame);
}

}  // namespace velmora::app
