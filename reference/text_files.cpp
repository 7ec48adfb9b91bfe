// Text files in the editor, the help question and the document launcher.
#include "reference/text_files.h"

#include <cstdlib>
#include <filesystem>

namespace velmora::reference {
namespace {

// A file in the folder whose name differs only in letter case is used, so "HELP.TXT" on disk
// serves "help.txt"; with no match the folder is joined with the name exactly as given.
std::string file_path(platform::FileSystem& files, const std::string& data_folder, std::string_view name) {
    if (auto found = files.find_ignoring_case(data_folder, name)) return found->string();
    return (std::filesystem::path(data_folder) / std::filesystem::path(name)).string();
}

// The command's first word becomes the program, its other words stay as leading arguments, and the
// path is appended last as one argument: VISUAL="code --wait" starts "code" with "--wait" and the
// path.
bool start_editor(platform::Launcher& launcher, const char* variable, const std::string& path,
                  platform::WindowStyle style) {
    std::vector<std::string> command = EditorCommand(variable);
    // An unset or blank variable gives no words, so the caller falls through to the next choice.
    if (command.empty()) return false;
    const std::string program = command.front();
    command.erase(command.begin());
    command.push_back(path);
    return launcher.start(program, command, style);
}

}  // namespace

// Splits at spaces and tabs only, with no quoting, so a word holding a blank becomes two words.
// Runs of blanks make no empty words: "  vim   -n " gives {"vim", "-n"}.
std::vector<std::string> EditorCommand(const char* variable) {
    std::vector<std::string> words;
    const char* value = std::getenv(variable);
    if (value == nullptr) return words;
    const std::string_view text(value);
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
        const std::size_t start = i;
        while (i < text.size() && text[i] != ' ' && text[i] != '\t') ++i;
        if (i > start) words.emplace_back(text.substr(start, i - start));
    }
    return words;
}

bool open_in_editor(platform::Dialogs& dialogs, platform::Launcher& launcher, platform::FileSystem& files,
                    const std::string& data_folder, std::string_view name, platform::WindowStyle style) {
    const std::string path = file_path(files, data_folder, name);
    // The three tries are tried in order and stop at the first that reports a start: the desktop's
    // open action, then $VISUAL, then $EDITOR.
    if (launcher.open(path) || start_editor(launcher, "VISUAL", path, style) ||
        start_editor(launcher, "EDITOR", path, style))
        return true;
    // Without an editor the user still gets at the file: its path to paste elsewhere, or the
    // folder in the desktop's file manager.
    const std::string text = "No text editor could be started to open the file\n" + path +
                             "\n\nCopy the file's path, or open the folder that holds it?";
    // The choices are numbered in the order given; "Close", or any other return, does nothing.
    switch (dialogs.ask_choice(text, std::string(kMessageTitle), {"Copy path", "Open folder", "Close"})) {
        case 0: dialogs.copy_text(path); break;
        // Opens the folder holding the file; whether that works is not checked, and the function
        // still returns false.
        case 1: launcher.open(std::filesystem::path(path).parent_path().string()); break;
        default: break;
    }
    return false;
}

void open_rates_file(platform::Dialogs& dialogs, platform::Launcher& launcher, platform::FileSystem& files,
                     const std::string& data_folder) {
    open_in_editor(dialogs, launcher, files, data_folder, kRatesFileName, platform::WindowStyle::Maximized);
}

void open_units_file(platform::Dialogs& dialogs, platform::Launcher& launcher, platform::FileSystem& files,
                     const std::string& data_folder) {
    open_in_editor(dialogs, launcher, files, data_folder, kUnitsFileName, platform::WindowStyle::Maximized);
}

void open_valid_units_file(platform::Dialogs& dialogs, platform::Launcher& launcher, platform::FileSystem& files,
                           const std::string& data_folder) {
    open_in_editor(dialogs, launcher, files, data_folder, kValidUnitsFileName, platform::WindowStyle::Maximized);
}

void ask_and_open_help(platform::Dialogs& dialogs, platform::Launcher& launcher, platform::FileSystem& files,
                       const std::string& data_folder) {
    if (!dialogs.ask_ok_cancel(std::string(kHelpQuestion), std::string(kMessageTitle), platform::MessageIcon::None))
        return;
    open_in_editor(dialogs, launcher, files, data_folder, kHelpFileName, platform::WindowStyle::Normal);
}

bool open_corrosion_program(platform::Launcher& launcher) {
    // Started by name with no arguments, and not waited for; the launcher's result is returned.
    return launcher.start(std::string(kCorrosionProgram), {}, platform::WindowStyle::Normal);
}

bool LaunchDocument(platform::Launcher& launcher, const std::string& target, const std::string& parameters) {
    // Empty parameters hand the target to the desktop's open action; otherwise the whole
    // parameters text is passed as a single argument, never split at blanks.
    if (parameters.empty()) return launcher.open(target);
    return launcher.start(target, {parameters}, platform::WindowStyle::Normal);
}

}  // namespace velmora::reference
