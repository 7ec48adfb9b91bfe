// What the desktop program remembers of the work: the menus for it, the results recorded
// as they come, and the save of everything at once. Each feature has its own file:
// remember_session.cpp, remember_lists.cpp, remember_history.cpp, remember_log.cpp,
// remember_all_units.cpp.
#include "app/remember.h"

#include <chrono>
#include <utility>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>

#include "app/program_settings.h"
#include "app/remember_settings.h"
#include "app/remember_windows.h"
#include "app/window_commands.h"
#include "window/all_units.h"
#include "window/session_state.h"

namespace velmora::app {
namespace {

constexpr int kSaveDelayMs = 1500;

// A text box keeps some Ctrl keys for editing (Ctrl+U clears the line on X11 desktops); in the
// main window the commands' shortcuts win over them.
class CommandKeysFirst : public QObject {
public:
    explicit CommandKeysFirst(QWidget* window) : window_(window) {}
    // Ignoring the ShortcutOverride and returning true stops the focused text box from claiming
    // the key, so the window's shortcut fires instead. Only plain Ctrl, with no Shift or Alt,
    // combined with U, H, D or 1 to 9 is taken. Every other key keeps the box's own meaning.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride) return false;
        auto* w = qobject_cast<QWidget*>(watched);
        // Widgets in other top-level windows, such as the side windows or dialogs, keep their
        // keys.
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

// Seconds on a clock that never steps back, handed to ConversionMemory::record. Changes to the
// wall clock do not affect it.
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
    // Chains onto any existing on_calculated handler, calling it first; the destructor puts the
    // old handler back.
    previous_on_calculated_ = f.on_calculated;
    f.on_calculated = [this] {
        if (previous_on_calculated_) previous_on_calculated_();
        calculated();
    };
    // An empty stored value means no log is kept.
    log_path_ = ProgramSettings().value(QLatin1String(kLogKey)).toString();
    save_timer_.setSingleShot(true);
    save_timer_.setInterval(kSaveDelayMs);
    // Slots are tied to context_ because Remember is not a QObject. Resetting context_ last in the
    // destructor cuts every one of these connections.
    QObject::connect(&save_timer_, &QTimer::timeout, context_.get(), [this] { save(); });
    add_menus();
    add_drop_downs();
    rebuild_menus();
    keys_ = std::make_unique<CommandKeysFirst>(view_.main_window());
    // Installed on the whole application, so it sees ShortcutOverride for every widget, not only
    // the window.
    qApp->installEventFilter(keys_.get());

    // The All units window follows the inputs as they change, not only at Calculate.
    const auto follow = [this](platform::Property p) {
        // Only changes that can alter the table count. Even then, the whole table is rebuilt, and
        // only while the window is visible.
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
    // The timer is stopped first so the save below is the last one. The subscriptions go before
    // on_calculated is restored.
    save_timer_.stop();
    if (keys_) qApp->removeEventFilter(keys_.get());
    save();
    watch_.clear();
    app_.main().on_calculated = previous_on_calculated_;
    // The side windows are children of the main window, which may outlive this object, so they are
    // deleted explicitly while their callbacks can still reach it.
    delete history_.data();
    delete all_units_.data();
    context_.reset();
}

std::string Remember::now_text() const { return reference::LocalTimeText(files_.now()); }

void Remember::add_menus() {
    QMainWindow* win = view_.main_window();
    if (QMenu* file = FindWindowMenu(win, WindowMenu::File)) {
        file->addSeparator();
        recent_menu_ = file->addMenu(QStringLiteral("&Recent"));
        recent_menu_->setObjectName(QStringLiteral("recentMenu"));
        recent_menu_->setAccessibleName(QStringLiteral("Recent conversions"));
    }
    // Ctrl+1 to Ctrl+9 live on the window, so they work while no menu is open.
    for (int i = 0; i < 9; ++i) {
        auto* a = new QAction(win);
        a->setObjectName(QStringLiteral("recent%1").arg(i + 1));
        // Qt::Key_1 + i gives Ctrl+1 when i is 0, up to Ctrl+9 when i is 8.
        a->setShortcut(QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_1 + i)));
        a->setShortcutContext(Qt::WindowShortcut);
        win->addAction(a);
        // Keys beyond the current list do nothing; for example, Ctrl+5 with three recent
        // conversions. run gets a copy because recording reorders the list.
        QObject::connect(a, &QAction::triggered, context_.get(), [this, i] {
            if (static_cast<std::size_t>(i) < memory_.recent().size())
                run(memory_.recent()[static_cast<std::size_t>(i)]);
        });
        recent_actions_.push_back(a);
    }
    if (QMenu* edit = FindWindowMenu(win, WindowMenu::Edit)) {
        edit->addSeparator();
        AddCommand(
            edit,
            {QStringLiteral("&Add to favourites"), QStringLiteral("addFavourite"), QKeySequence(Qt::CTRL | Qt::Key_D)},
            context_.get(), [this] { add_favourite(); });
    }
    favourites_menu_ = new QMenu(QStringLiteral("Fav&ourites"), win);
    favourites_menu_->setObjectName(QStringLiteral("favouritesMenu"));
    favourites_menu_->setAccessibleName(QStringLiteral("Favourites"));
    // Favourites goes just before Help, or at the end of the menu bar when there is no Help menu.
    if (QMenu* help = FindWindowMenu(win, WindowMenu::Help))
        win->menuBar()->insertMenu(help->menuAction(), favourites_menu_);
    else
        win->menuBar()->addMenu(favourites_menu_);

    if (QMenu* view = FindWindowMenu(win, WindowMenu::View)) {
        view->addSeparator();
        restore_action_ = AddCommand(view,
                                     {QStringLiteral("&Start where I left off"), QStringLiteral("startWhereLeftOff"),
                                      QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R), true},
                                     context_.get(), nullptr);
        // On when the setting has never been stored.
        restore_action_->setChecked(ProgramSettings().value(QLatin1String(kRestoreKey), true).toBool());
        QObject::connect(restore_action_, &QAction::toggled, context_.get(),
                         [this](bool on) { set_start_where_left_off(on); });
        AddCommand(view,
                   {QStringLiteral("&History"), QStringLiteral("historyAction"), QKeySequence(Qt::CTRL | Qt::Key_H)},
                   context_.get(), [this] { open_history(); });
        AddCommand(view,
                   {QStringLiteral("&All units"), QStringLiteral("allUnitsAction"), QKeySequence(Qt::CTRL | Qt::Key_U)},
                   context_.get(), [this] { open_all_units(); });
        log_action_ = AddCommand(
            view,
            {QStringLiteral("Keep a &log..."), QStringLiteral("keepLog"), QKeySequence(Qt::CTRL | Qt::Key_L), true},
            context_.get(), nullptr);
        log_action_->setChecked(!log_path_.isEmpty());
        log_action_->setToolTip(log_path_);
        // triggered carries the new checked state. Cancelling the file dialog yields an empty
        // path, which reaches set_log_path just as unchecking does. No overwrite question is asked
        // for an existing file.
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

void Remember::save() {
    // The pending log line is written first, then the session, then the lists.
    flush_log();
    save_session();
    save_lists();
}

void Remember::calculated() {
    // The All units table follows every calculation, including the intermediate ones while run
    // puts a conversion in place.
    if (all_units_ && all_units_->isVisible()) all_units_->show_table(window::AllUnitsForWindow(app_));
    // Nothing is recorded before load_lists has set loaded_, or while run's intermediate picks
    // calculate.
    if (!loaded_ || running_) return;
    const auto c = window::CaptureConversion(app_, now_text());
    if (!c) return;
    if (on_show_) {
        // A recalculation of the conversion on show, with the same result, is skipped once. Any
        // other result drops on_show_ for good.
        if (window::SameConversion(*on_show_, *c) && on_show_->result == c->result) return;
        on_show_.reset();
    }
    // ran_ tells the memory this result comes from a remembered conversion. Nothing means no list
    // changed, so there is nothing to log or save.
    const auto recorded = memory_.record(*c, steady_seconds(), ran_);
    if (recorded == window::ConversionMemory::Recorded::Nothing) return;
    // A result typed on goes to the log once the typing has settled: the one it replaces was
    // never a result the user kept.
    if (recorded == window::ConversionMemory::Recorded::Added) flush_log();
    // Only the newest result waits. A later Replaced result overwrites it without writing the
    // older one.
    pending_log_ = *c;
    changed();
}

void Remember::changed() {
    rebuild_menus();
    if (history_ && history_->isVisible()) history_->refresh();
    // Restarting the timer pushes the save back by kSaveDelayMs.
    save_timer_.start();
}

void Remember::run(reference::SavedConversion c) {
    // The picks on the way calculate too; only where they end is a result.
    running_ = true;
    // RunConversion's intermediate picks trigger calculated, which returns early while running_ is
    // set.
    window::RunConversion(app_, c);
    running_ = false;
    // ran_ is true only for the one calculated call that records the final result.
    ran_ = true;
    calculated();
    ran_ = false;
}

}  // namespace velmora::app
