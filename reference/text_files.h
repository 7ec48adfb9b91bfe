// Opening the program's text files in the desktop's plain-text editor, and the help question.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/services.h"

namespace velmora::reference {

// The title of the program's own message boxes.
inline constexpr std::string_view kMessageTitle = "Velmora";

inline constexpr std::string_view kRatesFileName = "Currency.txt";
inline constexpr std::string_view kUnitsFileName = "units.txt";
inline constexpr std::string_view kValidUnitsFileName = "validunits.txt";
inline constexpr std::string_view kHelpFileName = "help.txt";
inline constexpr std::string_view kHelpQuestion = "Would you like to view the HELP.TXT file";

// The editor command held in $VISUAL or $EDITOR, split at blanks into the program and its
// leading arguments; empty when the variable is unset or blank.
std::vector<std::string> EditorCommand(const char* variable);

// Opens the file name in data_folder (its name matched without regard to letter case; a
// missing file is handed on as it is spelled) with the desktop's "open" action, else with
// $VISUAL, else with $EDITOR. Programs are started directly, never through a shell, with the
// path as one argument. When nothing can be started, a message box names the file and offers
// to copy its path or to open its folder. Returns whether something was started.
bool open_in_editor(platform::Dialogs& dialogs, platform::Launcher& launcher, platform::FileSystem& files,
                    const std::string& data_folder, std::string_view name, platform::WindowStyle style);

// The file menu's three commands: the rates, unit list and valid-units files, maximized.
void open_rates_file(platform::Dialogs& dialogs, platform::Launcher& launcher, platform::FileSystem& files,
                     const std::string& data_folder);
void open_units_file(platform::Dialogs& dialogs, platform::Launcher& launcher, platform::FileSystem& files,
                     const std::string& data_folder);
void open_valid_units_file(platform::Dialogs& dialogs, platform::Launcher& launcher, platform::FileSystem& files,
                           const std::string& data_folder);

// Help: asks whether to view the help file and on OK opens it, normal size.
void ask_and_open_help(platform::Dialogs& dialogs, platform::Launcher& launcher, platform::FileSystem& files,
                       const std::string& data_folder);

// The separate corrosion-rate program, looked up in PATH.
inline constexpr std::string_view kCorrosionProgram = "tarnwick";

// Starts the corrosion-rate program without waiting; false when it cannot be started.
bool open_corrosion_program(platform::Launcher& launcher);

// Opens a document or address with the desktop's "open" action; with parameters, starts
// target as a program given them as one argument. true when it was handed on. The current
// folder is never changed: targets are whole paths or addresses.
bool LaunchDocument(platform::Launcher& launcher, const std::string& target, const std::string& parameters = {});

}  // namespace velmora::reference
