// The program's parts put together: the unit table, the shared values, the
// main window and the pieces it reaches through its ports. The Qt program and
// the command-line tool each build one over their own services.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/unit_table.h"
#include "platform/services.h"
#include "reference/currency_rates.h"
#include "reference/form4.h"
#include "reference/frm_density.h"
#include "reference/shared_values.h"
#include "window/form2.h"
#include "window/presenter.h"

namespace velmora::window {

struct ApplicationServices {
    platform::Dialogs& dialogs;
    platform::Launcher& launcher;
    platform::FileSystem& files;
    platform::Screen& screen;
    platform::ProcessControl& process;
};

class Application {
public:
    // user_data_folder, when given, is where updated rates are written; its rates file is
    // then preferred over the data folder's.
    Application(ApplicationServices services, std::string data_folder, std::string user_data_folder = {});
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Runs start-up (Form_Load), then reads the rates in effect into the table: every
    // category converts currencies at the rates the Currencies category shows.
    void start();

    Form2& main() { return *main_; }
    // What the main window shows beyond its designed controls.
    Presenter& presenter() { return *presenter_; }
    reference::frmDensity& prompt() { return *prompt_; }
    // The search window while it is open, else nullptr.
    reference::Form4* search() { return search_ && !search_->closed() ? &*search_ : nullptr; }
    engine::UnitTable& table() { return table_; }
    reference::SharedValues& shared() { return shared_; }
    const std::string& data_folder() const { return data_folder_; }
    const std::string& user_data_folder() const { return user_data_folder_; }
    platform::FileSystem& files() { return services_.files; }
    // The folder whose rates file the program reads and opens: the user's when it holds one.
    std::string rates_folder() const;
    // Reloads the rates into the table, and into the lists when the main window shows the
    // currencies, as picking them again would.
    void reload_rates();
    // The rates the table holds and where they came from.
    const reference::RatesInUse& rates_in_use() const { return rates_in_use_; }

    // For a view: called after the search window is created and before it is destroyed.
    std::function<void(reference::Form4&)> on_search_opened;
    std::function<void(reference::Form4&)> on_search_closing;
    // For a view that can update the rates: offered by the old-rates question ("Update now").
    std::function<void()> on_update_rates;
    // For a view's status line: what a lookup found besides the definition (the term shown for
    // what was typed, the closest terms); the empty text when there is nothing to say.
    std::function<void(const std::string&)> on_status_note;
    // For a view with windows of its own: when set, the Find label opens this instead of the
    // search window, and Help (F1 included) this instead of the question about the help file.
    std::function<void()> on_find_requested;
    std::function<void()> on_help_requested;

    // Opens the search window over the side list (one instance), whatever on_find_requested says.
    void show_search();

private:
    class Ports;

    ApplicationServices services_;
    std::string data_folder_;
    std::string user_data_folder_;
    engine::UnitTable table_;
    reference::SharedValues shared_;
    reference::RatesInUse rates_in_use_;
    std::unique_ptr<Form2> main_;
    std::unique_ptr<Presenter> presenter_;
    std::unique_ptr<reference::frmDensity> prompt_;
    std::optional<reference::Form4> search_;
    std::unique_ptr<Ports> ports_;
};

// The folders the data is looked for in, in order: the program's own folder,
// then the installed share folder beside it (<prefix>/share/velmora for <prefix>/bin).
std::vector<std::string> DataFolderCandidates(const std::string& program_folder);

// The first candidate that holds units.txt; nullopt when none does.
std::optional<std::string> LocateDataFolder(const platform::FileSystem& files, const std::string& program_folder);

// The located data folder, else the program's own folder.
std::string FindDataFolder(const platform::FileSystem& files, const std::string& program_folder);

}  // namespace velmora::window
