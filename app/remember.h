// What the desktop program remembers of the work: start where I left off, recent conversions,
// favourites, the history with its side window, the CSV log and the All units window. The
// lists live in the user's data folder, the choices and the last session in velmora.conf.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QTimer>

#include "app/view.h"
#include "platform/services.h"
#include "window/application.h"
#include "window/conversion_memory.h"

namespace velmora::app {

class HistoryWindow;
class AllUnitsWindow;

class Remember {
public:
    // data_folder is the user's data folder (empty: nothing is stored, the lists live for the
    // run). Adds the menus and the drop-downs; view and app must outlive this object.
    Remember(window::Application& app, View& view, platform::FileSystem& files, platform::Dialogs& dialogs,
             std::filesystem::path data_folder);
    ~Remember();
    Remember(const Remember&) = delete;
    Remember& operator=(const Remember&) = delete;

    // Before the window shows: when "Start where I left off" is on, the last session's state.
    void restore_session();
    // Once the window shows: reads the recent conversions and favourites (the history when first
    // needed); reports a damaged file. Results are recorded from then on.
    void load_lists();
    // Writes what changed (the lists, at once) and the session.
    void save();

    bool start_where_left_off() const;
    void set_start_where_left_off(bool on);
    // The CSV log being kept, or empty.
    QString log_path() const { return log_path_; }
    void set_log_path(const QString& path);

    window::ConversionMemory& memory() { return memory_; }
    void open_history();
    void open_all_units();
    void organise_favourites();
    void add_favourite();
    // Takes a copy: running it records a result, which reorders the lists it may come from.
    void run(reference::SavedConversion c);
    void clear_history();  // after asking
    QWidget* history_window() const;
    QWidget* all_units_window() const;
    // The drop-downs beside the value boxes: favourites, then recent conversions.
    QMenu* pick_menu() const { return pick_menu_; }

private:
    void calculated();
    void flush_log();
    void load_history();
    void load_one(reference::SavedList list, std::vector<reference::SavedConversion>& items, std::string& reports);
    void report(const std::string& reports);
    void save_session();
    void save_lists();
    void rebuild_menus();
    void changed();
    void add_menus();
    void add_drop_downs();
    std::string now_text() const;

    window::Application& app_;
    View& view_;
    platform::FileSystem& files_;
    platform::Dialogs& dialogs_;
    std::filesystem::path folder_;
    window::ConversionMemory memory_;
    bool loaded_ = false;
    bool history_loaded_ = false;
    // The history as this window last read or wrote it, and whether it was cleared since: a
    // save merges in what others added, without bringing back what this window let go.
    std::vector<reference::SavedConversion> history_written_;
    bool history_cleared_ = false;
    bool running_ = false;  // a remembered conversion is being put into the window
    bool ran_ = false;      // the result to record is that of a remembered conversion
    // The conversion on show when the lists loaded: the window's Activate calculates it again,
    // which is no new work of the user's.
    std::optional<reference::SavedConversion> on_show_;
    bool may_write_[3] = {true, true, true};
    QString log_path_;
    // The newest result, written to the log when the next one is added or at the next save.
    std::optional<reference::SavedConversion> pending_log_;
    QAction* restore_action_ = nullptr;
    QAction* log_action_ = nullptr;
    QMenu* recent_menu_ = nullptr;
    QMenu* favourites_menu_ = nullptr;
    QMenu* pick_menu_ = nullptr;
    std::vector<QAction*> recent_actions_;
    QTimer save_timer_;
    QPointer<HistoryWindow> history_;
    QPointer<AllUnitsWindow> all_units_;
    std::vector<platform::Subscription> watch_;
    std::function<void()> previous_on_calculated_;
    std::unique_ptr<QObject> keys_;
    std::unique_ptr<QObject> context_;
};

}  // namespace velmora::app
