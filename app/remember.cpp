// Start where I left off, recent conversions, favourites, history, the log and All units.
#include "app/remember.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QShortcut>

#include "app/program_settings.h"
#include "app/qt_text.h"
#include "app/remember_windows.h"
#include "window/all_units.h"
#include "window/session_state.h"

namespace velmora::app {
namespace {

// A side window opens beside the main window where the screen has room, else over it; never
// larger than the screen, and whole on it.
void place_beside(QWidget* side, const QWidget* main) {
    const QRect frame = main->frameGeometry();
    const QScreen* screen = main->screen();
    QPoint at(frame.right() + 8, frame.top());
    if (screen == nullptr) {
        side->move(at);
        return;
    }
    const QRect room = screen->availableGeometry();
    const QSize border = side->frameGeometry().size() - side->size();
    side->resize(std::min(side->width(), room.width() - border.width()),
                 std::min(side->height(), room.height() * 4 / 5));
    const QSize outer = side->size() + border;
    if (at.x() + outer.width() > room.right() + 1) at = frame.topLeft() + QPoint(40, 40);
    at.setX(std::clamp(at.x(), room.left(), std::max(room.left(), room.right() + 1 - outer.width())));
    at.setY(std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() + 1 - outer.height())));
    side->move(at);
}

const char* const kRestoreKey = "view/startWhereLeftOff";
const char* const kLogKey = "log/path";
const char* const kSessionGroup = "session";
constexpr int kSaveDelayMs = 1500;
// In the order of SavedList.
constexpr reference::SavedList kLists[] = {reference::SavedList::History, reference::SavedList::Recent,
                                           reference::SavedList::Favourites};

// A menu caption shows "&" as a mnemonic; a unit text never means one.
QString menu_text(const std::string& s) { return qs(s).replace(QLatin1Char('&'), QStringLiteral("&&")); }

// The drop-down's mark: a small chevron, drawn so it stays sharp at any scale.
QIcon chevron_icon(const QWidget* w) {
    const qreal ratio = w->devicePixelRatioF();
    QPixmap pm(QSize(16, 16) * ratio);
    pm.setDevicePixelRatio(ratio);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(w->palette().color(QPalette::Text), 1.6);
    p.setPen(pen);
    p.drawPolyline(QPolygonF({QPointF(4, 6), QPointF(8, 10), QPointF(12, 6)}));
    return QIcon(pm);
}

// A text box keeps some Ctrl keys for editing (Ctrl+U clears the line on X11 desktops); in the
// main window the commands' shortcuts win over them.
class CommandKeysFirst : public QObject {
public:
    explicit CommandKeysFirst(QWidget* window) : window_(window) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride) return false;
        auto* w = qobject_cast<QWidget*>(watched);
        if (w == nullptr || w->window() != window_) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() != Qt::ControlModifier) return false;
        const int k = key->key();
        if (k == Qt::Key_U || k == Qt::Key_H || k == Qt::Key_D || (k >= Qt::Key_1 && k <= Qt::Key_9)) {
            event->ignore();
            return true;
        }
        return false;
    }

private:
    QWidget* window_;
};

long long steady_seconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

Remember::Remember(window::Application& app, View& view, platform::FileSystem& files, platform::Dialogs& dialogs,
                   std::filesystem::path data_folder)
    : app_(app), view_(view), files_(files), dialogs_(dialogs), folder_(std::move(data_folder)),
      context_(std::make_unique<QObject>()) {
    window::Form2& f = app_.main();
    previous_on_calculated_ = f.on_calculated;
    f.on_calculated = [this] {
        if (previous_on_calculated_) previous_on_calculated_();
        calculated();
    };
    log_path_ = ProgramSettings().value(QLatin1String(kLogKey)).toString();
    save_timer_.setSingleShot(true);
    save_timer_.setInterval(kSaveDelayMs);
    QObject::connect(&save_timer_, &QTimer::timeout, context_.get(), [this] { save(); });
    add_menus();
    add_drop_downs();
    rebuild_menus();
    keys_ = std::make_unique<CommandKeysFirst>(view_.main_window());
    qApp->installEventFilter(keys_.get());

    // The All units window follows the inputs as they change, not only at Calculate.
    const auto follow = [this](platform::Property p) {
        if (p != platform::Property::Text && p != platform::Property::Value && p != platform::Property::Checked &&
            p != platform::Property::ListIndex)
            return;
        if (all_units_ && all_units_->isVisible()) all_units_->show_table(window::AllUnitsForWindow(app_));
    };
    for (platform::Control* c : std::initializer_list<platform::Control*>{&f.Text1, &f.Text2, &f.Text5, &f.Combo7,
                                                                          &f.Option1[1], &f.mnuCompact, &f.Check1})
        watch_.push_back(c->observe(follow));
}

Remember::~Remember() {
    save_timer_.stop();
    if (keys_) qApp->removeEventFilter(keys_.get());
    save();
    watch_.clear();
    app_.main().on_calculated = previous_on_calculated_;
    delete history_.data();
    delete all_units_.data();
    context_.reset();
}

std::string Remember::now_text() const { return reference::LocalTimeText(files_.now()); }

void Remember::add_menus() {
    QMainWindow* win = view_.main_window();
    if (auto* file = win->findChild<QMenu*>(QStringLiteral("mnuFileMenu"))) {
        file->addSeparator();
        recent_menu_ = file->addMenu(QStringLiteral("&Recent"));
        recent_menu_->setObjectName(QStringLiteral("recentMenu"));
        recent_menu_->setAccessibleName(QStringLiteral("Recent conversions"));
    }
    // Ctrl+1 to Ctrl+9 live on the window, so they work while no menu is open.
    for (int i = 0; i < 9; ++i) {
        auto* a = new QAction(win);
        a->setObjectName(QStringLiteral("recent%1").arg(i + 1));
        a->setShortcut(QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_1 + i)));
        a->setShortcutContext(Qt::WindowShortcut);
        win->addAction(a);
        QObject::connect(a, &QAction::triggered, context_.get(), [this, i] {
            if (static_cast<std::size_t>(i) < memory_.recent().size())
                run(memory_.recent()[static_cast<std::size_t>(i)]);
        });
        recent_actions_.push_back(a);
    }
    if (auto* edit = win->findChild<QMenu*>(QStringLiteral("mnuOptionsMenu"))) {
        edit->addSeparator();
        QAction* fav = edit->addAction(QStringLiteral("&Add to favourites"));
        fav->setObjectName(QStringLiteral("addFavourite"));
        fav->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
        fav->setShortcutContext(Qt::WindowShortcut);
        QObject::connect(fav, &QAction::triggered, context_.get(), [this] { add_favourite(); });
    }
    favourites_menu_ = new QMenu(QStringLiteral("Fav&ourites"), win);
    favourites_menu_->setObjectName(QStringLiteral("favouritesMenu"));
    favourites_menu_->setAccessibleName(QStringLiteral("Favourites"));
    if (auto* help = win->findChild<QMenu*>(QStringLiteral("helpMenu")))
        win->menuBar()->insertMenu(help->menuAction(), favourites_menu_);
    else
        win->menuBar()->addMenu(favourites_menu_);

    if (auto* view = win->findChild<QMenu*>(QStringLiteral("viewMenu"))) {
        view->addSeparator();
        restore_action_ = view->addAction(QStringLiteral("&Start where I left off"));
        restore_action_->setObjectName(QStringLiteral("startWhereLeftOff"));
        restore_action_->setCheckable(true);
        restore_action_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R));
        restore_action_->setShortcutContext(Qt::WindowShortcut);
        restore_action_->setChecked(ProgramSettings().value(QLatin1String(kRestoreKey), true).toBool());
        QObject::connect(restore_action_, &QAction::toggled, context_.get(),
                         [this](bool on) { set_start_where_left_off(on); });
        QAction* history = view->addAction(QStringLiteral("&History"));
        history->setObjectName(QStringLiteral("historyAction"));
        history->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
        history->setShortcutContext(Qt::WindowShortcut);
        QObject::connect(history, &QAction::triggered, context_.get(), [this] { open_history(); });
        QAction* all = view->addAction(QStringLiteral("&All units"));
        all->setObjectName(QStringLiteral("allUnitsAction"));
        all->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_U));
        all->setShortcutContext(Qt::WindowShortcut);
        QObject::connect(all, &QAction::triggered, context_.get(), [this] { open_all_units(); });
        log_action_ = view->addAction(QStringLiteral("Keep a &log..."));
        log_action_->setObjectName(QStringLiteral("keepLog"));
        log_action_->setCheckable(true);
        log_action_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
        log_action_->setShortcutContext(Qt::WindowShortcut);
        log_action_->setChecked(!log_path_.isEmpty());
        log_action_->setToolTip(log_path_);
        QObject::connect(log_action_, &QAction::triggered, context_.get(), [this](bool on) {
            if (!on) {
                set_log_path(QString());
                return;
            }
            // The home folder, not wherever the program happened to be started from.
            const QString path = QFileDialog::getSaveFileName(
                view_.main_window(), QStringLiteral("Keep a log of results"),
                QDir::home().filePath(QStringLiteral("velmora-log.csv")),
                QStringLiteral("CSV files (*.csv);;All files (*)"), nullptr, QFileDialog::DontConfirmOverwrite);
            set_log_path(path);
        });
    }
}

void Remember::add_drop_downs() {
    window::Form2& f = app_.main();
    pick_menu_ = new QMenu(view_.main_window());
    pick_menu_->setObjectName(QStringLiteral("conversionPicker"));
    pick_menu_->setAccessibleName(QStringLiteral("Favourite and recent conversions"));
    for (const platform::TextBox* box : {&f.Text1, &f.Text5}) {
        auto* edit = qobject_cast<QLineEdit*>(view_.binders()[0]->widget(*box));
        if (edit == nullptr) continue;
        QAction* drop = edit->addAction(chevron_icon(edit), QLineEdit::TrailingPosition);
        drop->setObjectName(box == &f.Text1 ? QStringLiteral("conversionDropDown")
                                            : QStringLiteral("compactConversionDropDown"));
        drop->setToolTip(QStringLiteral("Favourite and recent conversions (Alt+Down)"));
        const auto pop = [this, edit] { pick_menu_->popup(edit->mapToGlobal(edit->rect().bottomLeft())); };
        QObject::connect(drop, &QAction::triggered, context_.get(), pop);
        auto* key = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Down), edit, nullptr, nullptr, Qt::WidgetShortcut);
        QObject::connect(key, &QShortcut::activated, context_.get(), pop);
    }
}

void Remember::rebuild_menus() {
    const auto& recent = memory_.recent();
    const auto& favourites = memory_.favourites();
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
            const QString prefix = i < 9 ? QStringLiteral("&%1  ").arg(i + 1) : QString();
            QAction* a = favourites_menu_->addAction(
                prefix + menu_text(window::ConversionMemory::favourite_caption(favourites[i])));
            QObject::connect(a, &QAction::triggered, context_.get(), [this, c = favourites[i]] { run(c); });
        }
        if (favourites.empty())
            favourites_menu_->addAction(QStringLiteral("(none yet: Ctrl+D adds one)"))->setEnabled(false);
        favourites_menu_->addSeparator();
        QAction* organise = favourites_menu_->addAction(QStringLiteral("&Organise favourites..."));
        organise->setObjectName(QStringLiteral("organiseFavourites"));
        organise->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D));
        organise->setShortcutContext(Qt::WindowShortcut);
        organise->setEnabled(!favourites.empty());
        QObject::connect(organise, &QAction::triggered, context_.get(), [this] { organise_favourites(); });
    }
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

void Remember::restore_session() {
    if (!start_where_left_off()) return;
    QSettings s = ProgramSettings();
    s.beginGroup(QLatin1String(kSessionGroup));
    std::vector<std::pair<std::string, std::string>> values;
    for (const QString& key : s.childKeys())
        values.emplace_back(key.toStdString(), s.value(key).toString().toStdString());
    s.endGroup();
    // A first start opens on a conversion that shows the program, not on "1 Units = 1 Units".
    window::RestoreSession(app_, window::SessionFromSettings(values).value_or(window::FirstSession()));
}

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
    loaded_ = true;
    on_show_ = window::CaptureConversion(app_, std::string());
    rebuild_menus();
    // A log kept from an earlier run goes on: the user is told so, not left to guess.
    if (!log_path_.isEmpty())
        view_.status_line().show_note(QStringLiteral("Results are still logged to ") + log_path_ +
                                      QStringLiteral(" (View > Keep a log to stop)"));
    report(reports);
}

void Remember::load_history() {
    if (history_loaded_) return;
    history_loaded_ = true;
    std::string reports;
    std::vector<reference::SavedConversion> items;
    load_one(reference::SavedList::History, items, reports);
    // What this session recorded comes after what earlier ones left.
    const bool changed = memory_.history_changed;
    history_written_ = items;
    memory_.prepend_history(std::move(items));
    memory_.history_changed = memory_.history_changed || changed;
    report(reports);
}

void Remember::load_one(reference::SavedList list, std::vector<reference::SavedConversion>& items,
                        std::string& reports) {
    if (folder_.empty()) return;
    reference::SavedListLoad load = reference::LoadSavedList(files_, folder_, list, reference::FileStamp(files_.now()));
    const std::size_t i = static_cast<std::size_t>(list);
    may_write_[i] = load.may_write;
    if (!load.report.empty()) {
        reports += (reports.empty() ? "" : "\n\n") + load.report;
        // The damaged file is kept aside; the whole lines are written back at the next save.
        if (load.may_write) {
            bool* changed[] = {&memory_.history_changed, &memory_.recent_changed, &memory_.favourites_changed};
            *changed[i] = true;
        }
    }
    items = std::move(load.items);
}

void Remember::report(const std::string& reports) {
    if (reports.empty()) return;
    save_timer_.start();
    dialogs_.show_message(reports, "Velmora");
}

void Remember::save() {
    flush_log();
    if (start_where_left_off()) {
        QSettings s = ProgramSettings();
        s.remove(QLatin1String(kSessionGroup));
        s.beginGroup(QLatin1String(kSessionGroup));
        for (const auto& [key, value] : window::SessionToSettings(window::CaptureSession(app_)))
            s.setValue(qs(key), qs(value));
        s.endGroup();
    }
    if (!loaded_ || folder_.empty()) return;
    if (memory_.history_changed) load_history();
    bool* changed[] = {&memory_.history_changed, &memory_.recent_changed, &memory_.favourites_changed};
    const std::vector<reference::SavedConversion>* items[] = {&memory_.history(), &memory_.recent(),
                                                              &memory_.favourites()};
    for (std::size_t i = 0; i < std::size(kLists); ++i) {
        if (!*changed[i] || !may_write_[i]) continue;
        std::string error;
        bool saved = false;
        if (kLists[i] == reference::SavedList::History) {
            // Other windows and velmora-cli write the same file: theirs are merged in, not lost.
            std::vector<reference::SavedConversion> merged;
            saved = reference::SaveHistory(files_, folder_, memory_.history(), history_written_, !history_cleared_,
                                           merged, error);
            if (saved) {
                history_cleared_ = false;
                history_written_ = merged;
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

bool Remember::start_where_left_off() const { return restore_action_ == nullptr || restore_action_->isChecked(); }

void Remember::set_start_where_left_off(bool on) {
    if (restore_action_ != nullptr && restore_action_->isChecked() != on) restore_action_->setChecked(on);
    view_.status_line().show_note(on ? QStringLiteral("The next start opens where you leave off")
                                     : QStringLiteral("The next start shows the first conversion"));
    QSettings s = ProgramSettings();
    s.setValue(QLatin1String(kRestoreKey), on);
    // Off: the next start is the described one, so no last session is kept.
    if (!on) s.remove(QLatin1String(kSessionGroup));
}

void Remember::set_log_path(const QString& path) {
    const QString was = std::exchange(log_path_, path);
    QSettings s = ProgramSettings();
    if (path.isEmpty())
        s.remove(QLatin1String(kLogKey));
    else
        s.setValue(QLatin1String(kLogKey), path);
    if (log_action_ != nullptr) {
        log_action_->setChecked(!path.isEmpty());
        log_action_->setToolTip(path);
    }
    if (!path.isEmpty())
        view_.status_line().show_note(QStringLiteral("Results are logged to ") + path);
    else if (!was.isEmpty())
        view_.status_line().show_note(QStringLiteral("Results are no longer logged to ") + was);
}

void Remember::calculated() {
    if (all_units_ && all_units_->isVisible()) all_units_->show_table(window::AllUnitsForWindow(app_));
    if (!loaded_ || running_) return;
    const auto c = window::CaptureConversion(app_, now_text());
    if (!c) return;
    if (on_show_) {
        if (window::SameConversion(*on_show_, *c) && on_show_->result == c->result) return;
        on_show_.reset();
    }
    const auto recorded = memory_.record(*c, steady_seconds(), ran_);
    if (recorded == window::ConversionMemory::Recorded::Nothing) return;
    // A result typed on goes to the log once the typing has settled: the one it replaces was
    // never a result the user kept.
    if (recorded == window::ConversionMemory::Recorded::Added) flush_log();
    pending_log_ = *c;
    changed();
}

void Remember::flush_log() {
    if (!pending_log_) return;
    const reference::SavedConversion c = *pending_log_;
    pending_log_.reset();
    if (log_path_.isEmpty()) return;
    std::string error;
    if (!reference::AppendToLog(files_, std::filesystem::path(log_path_.toStdString()), c, error)) {
        set_log_path(QString());
        dialogs_.show_message("The log could not be written (" + error + "); logging has stopped.", "Velmora");
    }
}

void Remember::changed() {
    rebuild_menus();
    if (history_ && history_->isVisible()) history_->refresh();
    save_timer_.start();
}

void Remember::run(reference::SavedConversion c) {
    // The picks on the way calculate too; only where they end is a result.
    running_ = true;
    window::RunConversion(app_, c);
    running_ = false;
    ran_ = true;
    calculated();
    ran_ = false;
}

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

void Remember::organise_favourites() {
    FavouritesDialog dialog(memory_, view_.main_window());
    dialog.on_changed = [this] { changed(); };
    dialog.exec();
}

void Remember::clear_history() {
    if (!dialogs_.ask_yes_no("Clear the history and the recent conversions? Favourites are kept.", "Velmora")) return;
    // Whatever the file held goes too: there is nothing left to read from it.
    history_loaded_ = true;
    history_cleared_ = true;
    memory_.clear_history();
    changed();
    save();
}

void Remember::open_history() {
    load_history();
    if (!history_) {
        history_ = new HistoryWindow(memory_, view_.main_window());
        history_->on_rerun = [this](const reference::SavedConversion& c) { run(c); };
        history_->on_clear = [this] { clear_history(); };
    }
    history_->refresh();
    if (!history_->isVisible()) {
        history_->show();
        FitColumns(history_, history_->history_table());
        place_beside(history_, view_.main_window());
    }
    history_->raise();
    history_->activateWindow();
}

void Remember::open_all_units() {
    if (!all_units_) {
        all_units_ = new AllUnitsWindow(view_.main_window());
        all_units_->on_pick = [this](const std::string& unit) {
            window::Form2& f = app_.main();
            // As a pick in the to list, so its handler calculates.
            platform::ListControl& list = f.compact_layout() ? static_cast<platform::ListControl&>(f.Combo8)
                                                             : static_cast<platform::ListControl&>(f.List4);
            for (int i = 0; i < list.list_count(); ++i) {
                if (list.item(i) == unit) {
                    list.set_list_index(i);
                    return;
                }
            }
        };
    }
    all_units_->show_table(window::AllUnitsForWindow(app_));
    if (!all_units_->isVisible()) {
        all_units_->show();
        FitColumns(all_units_, all_units_->unit_rows());
        place_beside(all_units_, view_.main_window());
    }
    all_units_->raise();
    all_units_->activateWindow();
}

QWidget* Remember::history_window() const { return history_; }
QWidget* Remember::all_units_window() const { return all_units_; }

}  // namespace velmora::app
