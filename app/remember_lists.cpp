// Recent conversions and favourites: their menus, the drop-downs beside the value boxes, and
// the lists read from and written to the user's data folder.
#include "app/remember.h"

#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <QLineEdit>
#include <QMainWindow>
#include <QPainter>
#include <QShortcut>

#include "app/qt_text.h"
#include "app/remember_windows.h"
#include "reference/saved_conversions.h"
#include "window/session_state.h"

namespace velmora::app {
namespace {

// In the order of SavedList.
constexpr reference::SavedList kLists[] = {reference::SavedList::History, reference::SavedList::Recent,
                                           reference::SavedList::Favourites};

// A menu caption shows "&" as a mnemonic; a unit text never means one.
QString menu_text(const std::string& s) { return qs(s).replace(QLatin1Char('&'), QStringLiteral("&&")); }

// The drop-down's mark: a small chevron, drawn so it stays sharp at any scale.
QIcon chevron_icon(const QWidget* w) {
    // The pixmap is allocated in device pixels (16×16 times the ratio, so 32×32 at a ratio of 2)
    // and tagged with that ratio, so Qt shows it at 16 logical pixels while the drawing below
    // keeps logical coordinates.
    const qreal ratio = w->devicePixelRatioF();
    QPixmap pm(QSize(16, 16) * ratio);
    pm.setDevicePixelRatio(ratio);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The pen takes the widget's own text colour, so the chevron matches the palette of the box it
    // sits in.
    QPen pen(w->palette().color(QPalette::Text), 1.6);
    p.setPen(pen);
    // The V runs from (4,6) down to (8,10) and back up to (12,6), centred across the 16-pixel
    // square.
    p.drawPolyline(QPolygonF({QPointF(4, 6), QPointF(8, 10), QPointF(12, 6)}));
    return QIcon(pm);
}

}  // namespace

// One shared menu serves both value boxes. It stays empty until rebuild_menus fills it, and
// rebuild_menus clears pick_menu_ without a null check, so this must run first. A box whose widget
// in the first binder is not a QLineEdit gets no drop-down.
void Remember::add_drop_downs() {
    window::Form2& f = app_.main();
    // Parented to the main window, so Qt deletes the menu with it.
    pick_menu_ = new QMenu(view_.main_window());
    pick_menu_->setObjectName(QStringLiteral("conversionPicker"));
    pick_menu_->setAccessibleName(QStringLiteral("Favourite and recent conversions"));
    for (const platform::TextBox* box : {&f.Text1, &f.Text5}) {
        auto* edit = qobject_cast<QLineEdit*>(view_.binders()[0]->widget(*box));
        if (edit == nullptr) continue;
        QAction* drop = edit->addAction(chevron_icon(edit), QLineEdit::TrailingPosition);
        // Text1 is named conversionDropDown and Text5 compactConversionDropDown, so each action
        // can be found by name.
        drop->setObjectName(box == &f.Text1 ? QStringLiteral("conversionDropDown")
                                            : QStringLiteral("compactConversionDropDown"));
        drop->setToolTip(QStringLiteral("Favourite and recent conversions (Alt+Down)"));
        // The menu pops up at the box's bottom-left corner, mapped to screen coordinates, so it
        // drops straight below whichever box asked for it.
        const auto pop = [this, edit] { pick_menu_->popup(edit->mapToGlobal(edit->rect().bottomLeft())); };
        // With context_ as the context object, the connection ends when context_ is destroyed,
        // before the lambda's this could dangle.
        QObject::connect(drop, &QAction::triggered, context_.get(), pop);
        // Qt::WidgetShortcut: Alt+Down fires only while this box has focus, so the two boxes'
        // shortcuts never compete.
        auto* key = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Down), edit, nullptr, nullptr, Qt::WidgetShortcut);
        QObject::connect(key, &QShortcut::activated, context_.get(), pop);
    }
}

// Rebuilds every menu from memory_ on each call. Actions made here by addAction belong to their
// menu, so the clear() at the next rebuild deletes them together with their connections.
// recent_actions_ is a fixed pool reused rather than rebuilt.
void Remember::rebuild_menus() {
    const auto& recent = memory_.recent();
    const auto& favourites = memory_.favourites();
    // Pool slots past the list's length are blanked and disabled, not removed. With 2 recent
    // entries, slots 0 and 1 read "&1  …" and "&2  …" and any further slots are empty and greyed.
    for (std::size_t i = 0; i < recent_actions_.size(); ++i) {
        QAction* a = recent_actions_[i];
        const bool used = i < recent.size();
        a->setEnabled(used);
        a->setText(used ? QStringLiteral("&%1  ").arg(i + 1) +
                              menu_text(window::ConversionMemory::recent_caption(recent[i]))
                        : QString());
    }
    if (recent_menu_ != nullptr) {
        recent_menu_->clear();
        // The keys follow the order, not the entries: say which way it runs.
        if (!recent.empty()) recent_menu_->addSection(QStringLiteral("Newest first: Ctrl+1 runs the newest"));
        for (std::size_t i = 0; i < recent.size(); ++i) {
            // Entries beyond the pool get a plain action without a digit, whose lambda runs its
            // own copy of the entry.
            if (i < recent_actions_.size()) {
                recent_menu_->addAction(recent_actions_[i]);
            } else {
                QAction* a = recent_menu_->addAction(menu_text(window::ConversionMemory::recent_caption(recent[i])));
                QObject::connect(a, &QAction::triggered, context_.get(), [this, c = recent[i]] { run(c); });
            }
        }
        if (recent.empty()) recent_menu_->addAction(QStringLiteral("(none yet)"))->setEnabled(false);
    }
    if (favourites_menu_ != nullptr) {
        favourites_menu_->clear();
        for (std::size_t i = 0; i < favourites.size(); ++i) {
            // Only the first nine favourites get a digit mnemonic (&1 to &9). The tenth and later
            // ones show no prefix.
            const QString prefix = i < 9 ? QStringLiteral("&%1  ").arg(i + 1) : QString();
            QAction* a = favourites_menu_->addAction(
                prefix + menu_text(window::ConversionMemory::favourite_caption(favourites[i])));
            QObject::connect(a, &QAction::triggered, context_.get(), [this, c = favourites[i]] { run(c); });
        }
        if (favourites.empty())
            favourites_menu_->addAction(QStringLiteral("(none yet: Ctrl+D adds one)"))->setEnabled(false);
        // The organise action is made afresh each time because clear() removed the old one.
        // Disabling it with no favourites also stops its Ctrl+Shift+D shortcut.
        favourites_menu_->addSeparator();
        QAction* organise = favourites_menu_->addAction(QStringLiteral("&Organise favourites..."));
        organise->setObjectName(QStringLiteral("organiseFavourites"));
        organise->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D));
        organise->setShortcutContext(Qt::WindowShortcut);
        organise->setEnabled(!favourites.empty());
        QObject::connect(organise, &QAction::triggered, context_.get(), [this] { organise_favourites(); });
    }
    // The drop-down lists favourites first, then recent entries, each under its own section only
    // when that list is not empty. With both lists empty it holds a single disabled line.
    pick_menu_->clear();
    if (!favourites.empty()) pick_menu_->addSection(QStringLiteral("Favourites"));
    for (const auto& c : favourites) {
        QAction* a = pick_menu_->addAction(menu_text(window::ConversionMemory::favourite_caption(c)));
        QObject::connect(a, &QAction::triggered, context_.get(), [this, c] { run(c); });
    }
    if (!recent.empty()) pick_menu_->addSection(QStringLiteral("Recent"));
    for (const auto& c : recent) {
        QAction* a = pick_menu_->addAction(menu_text(window::ConversionMemory::recent_caption(c)));
        QObject::connect(a, &QAction::triggered, context_.get(), [this, c] { run(c); });
    }
    if (favourites.empty() && recent.empty())
        pick_menu_->addAction(QStringLiteral("No recent or favourite conversions yet"))->setEnabled(false);
}

// Runs once: loaded_ makes later calls return at once. Only Recent and Favourites are read here,
// and their problems are gathered so the user sees a single message.
void Remember::load_lists() {
    if (loaded_) return;
    std::string reports;
    // The history waits until it is needed (its window, or a result to add to its file): a
    // long one would cost the start-up its memory for nothing.
    for (const reference::SavedList list : {reference::SavedList::Recent, reference::SavedList::Favourites}) {
        std::vector<reference::SavedConversion> items;
        load_one(list, items, reports);
        if (list == reference::SavedList::Recent)
            memory_.set_recent(std::move(items));
        else
            memory_.set_favourites(std::move(items));
    }
    // save_lists writes nothing until loaded_ is set, so a list is never written before it has
    // been read.
    loaded_ = true;
    on_show_ = window::CaptureConversion(app_, std::string());
    rebuild_menus();
    // A log kept from an earlier run goes on: the user is told so, not left to guess.
    if (!log_path_.isEmpty())
        view_.status_line().show_note(QStringLiteral("Results are still logged to ") + log_path_ +
                                      QStringLiteral(" (View > Keep a log to stop)"));
    report(reports);
}

void Remember::load_one(reference::SavedList list, std::vector<reference::SavedConversion>& items,
                        std::string& reports) {
    if (folder_.empty()) return;
    reference::SavedListLoad load = reference::LoadSavedList(files_, folder_, list, reference::FileStamp(files_.now()));
    // The list's enumerator indexes may_write_ and the changed array below, in the order History,
    // Recent, Favourites used by kLists.
    const std::size_t i = static_cast<std::size_t>(list);
    may_write_[i] = load.may_write;
    if (!load.report.empty()) {
        // Reports from several files are joined with a blank line between them.
        reports += (reports.empty() ? "" : "\n\n") + load.report;
        // The damaged file is kept aside; the whole lines are written back at the next save.
        if (load.may_write) {
            bool* changed[] = {&memory_.history_changed, &memory_.recent_changed, &memory_.favourites_changed};
            *changed[i] = true;
        }
    }
    items = std::move(load.items);
}

// With nothing to report, neither the timer nor a dialog is started. Otherwise save_timer_ is
// started before the message is shown.
void Remember::report(const std::string& reports) {
    if (reports.empty()) return;
    save_timer_.start();
    dialogs_.show_message(reports, "Velmora");
}

// Writes each list whose changed flag is set and which may still be written. The history is merged
// with what others wrote, while the other two lists are written as they stand.
void Remember::save_lists() {
    if (!loaded_ || folder_.empty()) return;
    // The history is only read when needed, so a changed history is loaded before it is written.
    if (memory_.history_changed) load_history();
    bool* changed[] = {&memory_.history_changed, &memory_.recent_changed, &memory_.favourites_changed};
    const std::vector<reference::SavedConversion>* items[] = {&memory_.history(), &memory_.recent(),
                                                              &memory_.favourites()};
    for (std::size_t i = 0; i < std::size(kLists); ++i) {
        // A list that failed to save has may_write_ cleared and is skipped for the rest of the
        // run.
        if (!*changed[i] || !may_write_[i]) continue;
        std::string error;
        bool saved = false;
        if (kLists[i] == reference::SavedList::History) {
            // Other windows and velmora-cli write the same file: theirs are merged in, not lost.
            std::vector<reference::SavedConversion> merged;
            // history_written_ is what this process last wrote. !history_cleared_ says whether no
            // clear happened since then.
            saved = reference::SaveHistory(files_, folder_, memory_.history(), history_written_, !history_cleared_,
                                           merged, error);
            if (saved) {
                history_cleared_ = false;
                // The merged list becomes the base for the next merge.
                history_written_ = merged;
                // When other writers added entries, the merged list differs from memory. Memory
                // takes it, and an open history window shows it at once.
                if (merged != memory_.history()) {
                    memory_.set_history(std::move(merged));
                    if (history_ && history_->isVisible()) history_->refresh();
                }
            }
        } else {
            saved = reference::SaveSavedList(files_, folder_, kLists[i], *items[i], error);
        }
        if (saved) {
            *changed[i] = false;
        } else {
            may_write_[i] = false;  // one report, not one per result
            view_.status_line().show_note(
                QStringLiteral("Could not save %1: %2")
                    .arg(qs(std::string(reference::SavedListFileName(kLists[i]))), qs(error)));
        }
    }
}

// Captures the conversion on show. If that yields nothing, it falls back to the session's
// conversion. Nothing is added in dictionary mode or when there is no category, and a duplicate
// only gets the "already" note, with no changed().
void Remember::add_favourite() {
    std::optional<reference::SavedConversion> c = window::CaptureConversion(app_, now_text());
    if (!c) c = window::CaptureSession(app_).conversion;
    if (c->category.empty() || app_.main().dictionary_mode()) return;
    const bool added = memory_.add_favourite(*c);
    view_.status_line().show_note(
        (added ? QStringLiteral("Added to favourites: ") : QStringLiteral("Already a favourite: ")) +
        qs(window::ConversionMemory::favourite_caption(*c)));
    if (added) changed();
}

// The dialog runs modally, and each move or remove inside it calls changed() at once rather than
// at close.
void Remember::organise_favourites() {
    FavouritesDialog dialog(memory_, view_.main_window());
    dialog.on_changed = [this] { changed(); };
    dialog.exec();
}

}  // namespace velmora::app
