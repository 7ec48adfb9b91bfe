// The Find dialog over window::FindIndex.
#include "app/find_dialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/qt_text.h"

namespace velmora::app {
namespace {

// Rows store indexes, not pointers. Heading rows carry neither role, so hit_of and open_item pass
// them by.
constexpr int kHitRole = Qt::UserRole + 1;      // the hit's position in hits_, on hit rows only
constexpr int kCommandRole = Qt::UserRole + 2;  // the command's position in commands_

// The commands of the menus under bar (submenus included), each once: those with a name of
// their own, enabled, and not a recent conversion (those are found through their menu).
void collect_commands(const QList<QAction*>& actions, QList<QAction*>& out) {
    // A submenu's own action is never collected; only its children are. A disabled submenu is
    // skipped whole, children included. The contains check keeps an action that appears in two
    // menus once.
    for (QAction* a : actions) {
        if (a->isSeparator() || !a->isEnabled()) continue;
        if (QMenu* sub = a->menu()) {
            collect_commands(sub->actions(), out);
            continue;
        }
        if (a->objectName().isEmpty() || a->objectName().startsWith(QLatin1String("recent")) || out.contains(a))
            continue;
        out.push_back(a);
    }
}

// Removes the mnemonic markers, so "&Open" matches and shows as "Open".
QString command_text(const QAction* a) {
    QString text = a->text();
    text.remove(QLatin1Char('&'));
    return text;
}

// Units show their category beside them, since one unit text can appear in several categories.
// Other kinds show the text alone.
QString hit_text(const window::FindHit& hit) {
    if (hit.kind != window::FindKind::Unit) return qs(hit.text);
    return QStringLiteral("%1  (%2)").arg(qs(hit.text), qs(hit.category));
}

}  // namespace

// Only the widgets are built here. The index is built on the first start(), when the main window's
// lists are in place.
FindDialog::FindDialog(window::Application& app, QWidget* parent) : QDialog(parent), app_(app) {
    setObjectName(QStringLiteral("findDialog"));
    setWindowTitle(QStringLiteral("Find"));
    setAccessibleName(QStringLiteral("Find"));
    setModal(false);

    prompt_ = new QLabel(this);
    prompt_->setObjectName(QStringLiteral("findPrompt"));
    prompt_->setAccessibleName(QStringLiteral("Find what"));
    query_ = new QLineEdit(this);
    query_->setObjectName(QStringLiteral("findQuery"));
    query_->setAccessibleName(QStringLiteral("Find what"));
    query_->setClearButtonEnabled(true);
    prompt_->setBuddy(query_);

    results_ = new QTreeWidget(this);
    results_->setObjectName(QStringLiteral("findResults"));
    results_->setAccessibleName(QStringLiteral("Found"));
    results_->setHeaderHidden(true);
    results_->setRootIsDecorated(false);
    results_->setItemsExpandable(false);
    results_->setMinimumSize(360, 260);

    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("findMessage"));
    message_->setAccessibleName(QStringLiteral("Find status"));
    message_->setWordWrap(true);
    message_->hide();

    QDialogButtonBox* buttons = add_buttons();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt_);
    layout->addWidget(query_);
    layout->addWidget(results_, 1);
    layout->addWidget(message_);
    layout->addWidget(buttons);

    // Every change to the text rebuilds the whole tree, along with hits_ and commands_.
    connect(query_, &QLineEdit::textChanged, this, [this] { search(); });
    connect(results_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) { open_item(item); });
    // Up and Down in the box move through the hits; Enter opens the highlighted one.
    query_->installEventFilter(this);
}

// Open (the default), Search the side list and Close, connected.
QDialogButtonBox* FindDialog::add_buttons() {
    auto* buttons = new QDialogButtonBox(this);
    open_ = buttons->addButton(QStringLiteral("&Open"), QDialogButtonBox::AcceptRole);
    open_->setObjectName(QStringLiteral("findOpen"));
    open_->setDefault(true);
    QPushButton* side = buttons->addButton(QStringLiteral("&Search the side list..."), QDialogButtonBox::ActionRole);
    side->setObjectName(QStringLiteral("findSideList"));
    side->setToolTip(QStringLiteral("The search window over the side list alone"));
    QPushButton* close = buttons->addButton(QDialogButtonBox::Close);
    close->setObjectName(QStringLiteral("findClose"));

    // Accessible names come from the captions without '&' and "...", so "&Search the side list..."
    // is read as "Search the side list".
    for (QPushButton* b : {open_, side, close})
        b->setAccessibleName(b->text().remove(QLatin1Char('&')).remove(QStringLiteral("...")));
    connect(open_, &QPushButton::clicked, this, [this] { open_current(); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // The dialog hides before emitting, so the receiver finds it already closed.
    connect(side, &QPushButton::clicked, this, [this] {
        hide();
        emit side_list_search_requested();
    });
    return buttons;
}

// The index is built once and reused afterwards, which is why opening a hit can find it gone from
// the lists.
void FindDialog::start() {
    window::Form2& f = app_.main();
    if (!index_) index_ = window::FindIndex::Build(f, app_.table());
    prompt_->setText(f.dictionary_mode() ? QStringLiteral("&Part of a term, a category or a unit:")
                                         : QStringLiteral("&Part of a category, a unit or a term:"));
    // clear() fires textChanged only when the box held text. The explicit search() covers the box
    // that was already empty, so stale rows never remain.
    query_->clear();
    search();
    show();
    raise();
    activateWindow();
    query_->setFocus(Qt::OtherFocusReason);
}

// The tree, hits_ and the message are reset together, so no row can keep an index into an older
// hits_.
void FindDialog::search() {
    results_->clear();
    hits_.clear();
    message_->hide();
    const QString text = query_->text();
    if (text.trimmed().isEmpty() || !index_) {
        open_->setEnabled(false);
        return;
    }
    // The mode decides which kind of group Search puts first.
    const window::FindKind first = app_.main().dictionary_mode() ? window::FindKind::Term : window::FindKind::Category;
    const std::vector<window::FindGroup> groups = index_->Search(text.toStdString(), first);
    // hits_ is filled in group order, and the loop below numbers rows in that same order. Each
    // row's kHitRole value is therefore its position in hits_.
    for (const window::FindGroup& g : groups) hits_.insert(hits_.end(), g.hits.begin(), g.hits.end());
    QTreeWidgetItem* first_hit = nullptr;
    int at = 0;
    for (const window::FindGroup& g : groups) {
        auto* heading = new QTreeWidgetItem(
            results_, {QStringLiteral("%1 (%2)").arg(qs(window::FindGroupTitle(g.kind))).arg(g.hits.size())});
        // Headings are enabled but not selectable, so the current item is always a hit or a
        // command row.
        heading->setFlags(Qt::ItemIsEnabled);
        QFont bold = heading->font(0);
        bold.setBold(true);
        heading->setFont(0, bold);
        for (const window::FindHit& hit : g.hits) {
            auto* row = new QTreeWidgetItem(heading, {hit_text(hit)});
            row->setData(0, kHitRole, at++);
            if (first_hit == nullptr) first_hit = row;
        }
    }
    // The menus' commands, by their captions: "history" finds View > History and its key.
    commands_.clear();
    // Commands are searched only when the parent is a QMainWindow; with any other parent,
    // commands_ stays empty.
    if (auto* win = qobject_cast<QMainWindow*>(parentWidget())) {
        QList<QAction*> all;
        collect_commands(win->menuBar()->actions(), all);
        const QString wanted = text.trimmed();
        for (QAction* a : all)
            if (command_text(a).contains(wanted, Qt::CaseInsensitive)) commands_.push_back(a);
    }
    if (!commands_.isEmpty()) {
        auto* heading = new QTreeWidgetItem(results_, {QStringLiteral("Commands (%1)").arg(commands_.size())});
        heading->setFlags(Qt::ItemIsEnabled);
        QFont bold = heading->font(0);
        bold.setBold(true);
        heading->setFont(0, bold);
        for (int i = 0; i < commands_.size(); ++i) {
            const QAction* a = commands_[i];
            QString caption = command_text(a);
            if (!a->shortcut().isEmpty())
                caption += QStringLiteral("  (%1)").arg(a->shortcut().toString(QKeySequence::NativeText));
            auto* row = new QTreeWidgetItem(heading, {caption});
            row->setData(0, kCommandRole, i);
            if (first_hit == nullptr) first_hit = row;
        }
    }
    results_->expandAll();
    // Open is enabled only when at least one row exists. The first row becomes current, so Open or
    // Enter acts on the top hit, and a command only when there are no hits.
    open_->setEnabled(first_hit != nullptr);
    if (first_hit != nullptr) {
        results_->setCurrentItem(first_hit);
        return;
    }
    message_->setText(QStringLiteral("Nothing found for \"%1\".").arg(text.trimmed()));
    message_->show();
}

// Returns null for a null item, a heading, a command row, or an index outside hits_.
const window::FindHit* FindDialog::hit_of(const QTreeWidgetItem* item) const {
    if (item == nullptr) return nullptr;
    const QVariant at = item->data(0, kHitRole);
    if (!at.isValid() || at.toInt() < 0 || at.toInt() >= static_cast<int>(hits_.size())) return nullptr;
    return &hits_[static_cast<std::size_t>(at.toInt())];
}

void FindDialog::open_item(QTreeWidgetItem* item) {
    if (item != nullptr && item->data(0, kCommandRole).isValid()) {
        const int at = item->data(0, kCommandRole).toInt();
        // QPointer turns null if the action is destroyed while the dialog closes, so trigger runs
        // only on a living action. The dialog is accepted first, so it is closed when the command
        // runs.
        QPointer<QAction> command = at >= 0 && at < commands_.size() ? commands_[at] : nullptr;
        accept();
        if (command) command->trigger();
        return;
    }
    const window::FindHit* hit = hit_of(item);
    if (hit == nullptr) return;
    const window::FindHit chosen = *hit;  // the lists may change while it opens
    // If opening fails, the dialog stays open with the message shown, and the user can pick
    // another hit.
    if (!window::OpenFindHit(app_.main(), chosen)) {
        message_->setText(QStringLiteral("\"%1\" is no longer in the lists.").arg(qs(chosen.text)));
        message_->show();
        return;
    }
    accept();
}

void FindDialog::open_current() { open_item(results_->currentItem()); }

// Only the navigation keys are forwarded to the tree and consumed, so the box's cursor stays put.
// Enter is not handled here; it reaches the default Open button.
bool FindDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == query_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Down || key == Qt::Key_Up || key == Qt::Key_PageDown || key == Qt::Key_PageUp) {
            QCoreApplication::sendEvent(results_, event);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace velmora::app
