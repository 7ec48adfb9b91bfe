// What the window logic asks of the desktop: questions, programs, files, screen, process.
// The Qt program supplies real ones; tests supply recording fakes.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::platform {

enum class MessageIcon { None, Information };

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // true when the user answers OK.
    virtual bool ask_ok_cancel(const std::string& text, const std::string& title, MessageIcon icon) = 0;
    // true when the user answers Yes.
    virtual bool ask_yes_no(const std::string& text, const std::string& title) = 0;
    // A message with an OK button only.
    virtual void show_message(const std::string& text, const std::string& title) = 0;
    // A message offering these buttons; the index of the one pressed, or -1 when the box was
    // closed otherwise. Where there are no such boxes, the message alone is shown.
    virtual int ask_choice(const std::string& text, const std::string& title, const std::vector<std::string>& buttons) {
        (void)buttons;
        show_message(text, title);
        return -1;
    }
    // Puts text on the desktop's clipboard; false where there is none.
    virtual bool copy_text(const std::string& text) {
        (void)text;
        return false;
    }
};

enum class WindowStyle { Normal, Maximized };

class Launcher {
public:
    virtual ~Launcher() = default;
    // Starts program with these arguments, each passed as it is (no shell ever reads them),
    // and returns without waiting. true when the program was started.
    virtual bool start(const std::string& program, const std::vector<std::string>& arguments, WindowStyle style) = 0;
    // The desktop's "open" action on a document or program path. true when it was handed on.
    virtual bool open(const std::string& target) = 0;
};

class FileSystem {
public:
    using Clock = std::chrono::system_clock;

    virtual ~FileSystem() = default;
    // Whether path names a regular file (or a link to one).
    virtual bool exists(const std::filesystem::path& path) const = 0;
    // nullopt when the file is missing or its time cannot be read.
    virtual std::optional<Clock::time_point> modification_time(const std::filesystem::path& path) const = 0;
    virtual Clock::time_point now() const = 0;
    // The whole file as bytes; nullopt when it cannot be read.
    virtual std::optional<std::string> read_file(const std::filesystem::path& path) const = 0;
    // Why path cannot be read, as "cannot read PATH: REASON", after read_file gave nullopt.
    virtual std::string read_failure(const std::filesystem::path& path) const { return "cannot read " + path.string(); }
    // The file in folder whose name equals name without regard to letter case
    // ("Currency.txt" finds "currency.txt"). An exact match wins; otherwise the first match
    // in name order. nullopt when there is none.
    virtual std::optional<std::filesystem::path> find_ignoring_case(const std::filesystem::path& folder,
                                                                    std::string_view name) const = 0;

    // Makes folder and any missing parent; true when it stands afterwards. false, with error
    // saying why, when it cannot be made (a file in its way, no permission).
    virtual bool create_folders(const std::filesystem::path& folder, std::string& error) = 0;

    struct Replacement {
        std::filesystem::path path;
        std::string bytes;
    };
    // Writes every replacement to a new file beside its path first and only then renames
    // each over its path, in order, so a reader sees a whole old file or a whole new one,
    // and a write that fails (a full disk) changes nothing. false, with error saying why, on
    // a failure; no temporary file is left. A file replaced keeps its permission bits; one
    // its owner cannot write is refused.
    virtual bool replace_files(std::span<const Replacement> replacements, std::string& error) = 0;

    // What append_locked adds, given whether the file is empty and its first bytes (at most 127).
    using AppendText = std::function<std::string(bool empty, std::string_view head)>;
    // Appends to the file at path, made when missing, while holding an exclusive advisory lock
    // on the file itself, so writers in several processes neither cut into each other's lines
    // nor both begin the file. false, with error ("cannot open PATH for appending", "cannot
    // write to PATH"), when it cannot be opened or written whole.
    virtual bool append_locked(const std::filesystem::path& path, const AppendText& text, std::string& error) = 0;
};

class Screen {
public:
    virtual ~Screen() = default;
    virtual int width_twips() const = 0;
    virtual int height_twips() const = 0;
};

class ProcessControl {
public:
    virtual ~ProcessControl() = default;
    // Ends the process at once, without closing other windows first.
    virtual void end_process() = 0;
};

}  // namespace velmora::platform
